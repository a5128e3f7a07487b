#pragma once

#include "engine/core/math.h"
#include "engine/scene/system.h"

#include <string>
#include <vector>

namespace engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down, Shift, Control, Alt,
    /// Mouse buttons are keys while the pointer is captured.
    MouseLeft, MouseRight, MouseMiddle,
};
// clang-format on

/// A finger, or the free mouse with its left button. Positions are window pixels from the bottom left.
struct Touch {
    enum class Phase { Down, Move, Up };

    int finger;
    Phase phase;
    Vec2 position;
};

/// What the player did since the last frame. The window, or a test, fills it; the frame's end clears it.
class Input : public System {
public:
    static constexpr int kMouseFinger = -1;

    /// The window's size in pixels.
    Vec2 screenSize{1280, 720};

    std::vector<Touch> touches;
    /// Where the free mouse, or the last finger, is.
    Vec2 pointerPosition;
    /// How far the captured mouse moved, in pixels; +y is away from the player.
    Vec2 mouseMotion;
    /// Notches of the wheel; positive is away from the player.
    float wheel = 0;
    /// UTF-8.
    std::string typedText;
    /// Every stroke in order, with auto-repeat: for editing text.
    std::vector<Key> strokes;

    /// Set by the game: the window should hide the mouse and report its motion.
    bool capturesPointer = false;
    /// Set by the interface: a text field has the keyboard, so keys must not act as controls.
    bool isTyping = false;

    void press(Key key);
    void release(Key key);
    bool isDown(Key key) const { return down_ & bit(key); }
    bool wasPressed(Key key) const { return pressed_ & bit(key); }

    void endFrame() override;

private:
    static constexpr std::uint64_t bit(Key key) { return std::uint64_t{1} << int(key); }

    std::uint64_t down_ = 0, pressed_ = 0;
};

} // namespace engine
