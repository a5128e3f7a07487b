#pragma once

#include "engine/scene/input.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// Translates a window's events into `Input`.
class InputFeed {
public:
    explicit InputFeed(SDL_Window* window);

    /// In pixels.
    Vec2 screenSize() const;
    /// Captures or frees the mouse, and starts or ends text input, as `input` asks.
    void follow(Input& input);
    void take(const SDL_Event& event, Input& input);

private:
    Vec2 toPixels(int x, int y) const;
    void takeButton(const SDL_Event& event, Input& input);
    void takeFinger(const SDL_Event& event, Touch::Phase phase, Input& input);
    void releaseMouse(Input& input);

    SDL_Window* window_;
    bool captured_ = false;
    bool typing_ = false;
    bool mouseFingerDown_ = false;
    Vec2 mousePosition_;
};

} // namespace engine
