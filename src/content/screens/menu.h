#pragma once

#include "content/kit/builder.h"
#include "content/kit/widgets.h"

namespace game {
class CrewManager;
}

namespace content {

/// The menu scene as the features that add to it see it.
struct MenuParts {
    Builder scene;
    /// The layer of the canvas for pages, and the one above it for pop-ups.
    Object& pages;
    Object& popUps;
    /// The page with the title and the main buttons.
    Object& home;
    Object& loadingScreen;
    int homeButtons = 0;

    /// The next button of the home page.
    Button& addHomeButton(const std::string& key, widgets::Emphasis emphasis = widgets::Emphasis::Plain);
    /// A closed dialog whose back button closes it.
    widgets::Dialog addPage(const std::string& name, const std::string& titleKey, Vec2 size) const;
    /// Gives a connection manager, on a root object of its own, what every kind of game needs.
    void equip(CrewManager& manager) const;
};

/// Makes what lasts for the whole run, and goes on to the menu.
void buildBoot(Builder& scene);
void buildMenu(Builder& scene);

} // namespace content
