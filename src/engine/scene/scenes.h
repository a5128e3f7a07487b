#pragma once

#include "engine/core/signal.h"
#include "engine/scene/template.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

/// The scenes that can be loaded, and which of them is. A scene is a template whose children become roots.
class Scenes {
public:
    explicit Scenes(Runtime& runtime) : runtime_(runtime) {}

    void define(int index, Template scene);
    bool isDefined(int index) const;
    /// By index; those that are not defined are empty.
    const std::vector<Template>& definitions() const { return definitions_; }
    /// -1 when no scene has that name.
    int indexOf(std::string_view name) const;

    /// -1 and empty before the first load.
    int activeIndex() const { return activeIndex_; }
    std::string_view activeName() const;

    /// At the start of the next frame, replaces everything that is not kept across loads.
    void load(int index);
    void load(std::string_view name);
    /// Adds a scene to the active one, at once. It is unloaded with it.
    void loadAdditive(int index);
    /// Does nothing unless that scene was added.
    void unloadAdditive(std::string_view name);
    /// Active or added.
    bool isLoaded(std::string_view name) const;

    /// `load` without the wait. Only for systems, outside any callback.
    void loadNow(int index);
    void loadRequested();

    /// A scene is built, below this holder, and is about to come to life.
    Signal<Object&> built;
    /// The new active scene's components are created and enabled, and not started yet. Gives its index.
    Signal<int> loaded;

private:
    struct Added {
        std::string_view name;
        std::vector<Ref<Object>> roots;
    };

    Template definition(int index) const;
    /// Returns its roots.
    std::vector<Ref<Object>> bringIn(Template scene);

    Runtime& runtime_;
    std::vector<Template> definitions_;
    std::vector<Added> added_;
    int activeIndex_ = -1;
    std::optional<int> requested_;
};

} // namespace engine
