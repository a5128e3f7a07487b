/*
 * Declares the SDL implementation of the handset services for a game in a desktop window.
 */
#pragma once

#include "engine/scene/handset.h"

struct SDL_Window;

namespace engine {

class DesktopHandset : public Handset {
public:
    explicit DesktopHandset(SDL_Window* window) : window_(window) {}

    std::string clipboard() override;
    void setClipboard(const std::string& text) override;
    void openLink(const std::string& address) override;
    std::string language() override;
    CalendarTime localTime() override;
    int refreshRate() override;

private:
    // Borrowed, not owned; it must still be open when `refreshRate` is called.
    SDL_Window* window_;
};

} // namespace engine
