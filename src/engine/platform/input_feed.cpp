/*
 * Turns SDL's events into keys, touches, text and pointer motion in `Input`. `follow` applies the
 * modes the game asks for, and `take` then reads each event by those modes: a captured mouse gives
 * motion and button keys, while a free one acts as a finger under its left button. Positions are
 * in drawable pixels with the origin at the bottom left. The last mouse position is remembered so
 * that a touch can be ended when no event says where.
 */
#include "engine/platform/input_feed.h"

#include <SDL.h>

#include <climits>
#include <optional>
#include <utility>

namespace engine {
namespace {

// Digit0 stands here because SDL places it after 9, outside the run that `keyAt` computes. Keys
// that exist twice on a keyboard share one entry in `Key`.
constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
    {SDL_SCANCODE_0, Key::Digit0},      {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},       {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},  {SDL_SCANCODE_LCTRL, Key::Control},
    {SDL_SCANCODE_RCTRL, Key::Control}, {SDL_SCANCODE_LALT, Key::Alt},
    {SDL_SCANCODE_RALT, Key::Alt},
};

// Used only while the mouse is captured; otherwise the left button makes touches.
constexpr std::pair<int, Key> kMouseKeys[] = {
    {SDL_BUTTON_LEFT, Key::MouseLeft},
    {SDL_BUTTON_RIGHT, Key::MouseRight},
    {SDL_BUTTON_MIDDLE, Key::MouseMiddle},
};

/// By its place on the keyboard, so that the walking keys lie together in every layout.
std::optional<Key> keyAt(SDL_Scancode code) {
    // Needs the letters in `Key` to follow each other as SDL's do: the scancode of C is 2 past
    // that of A, so it gives Key::A + 2.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key(int(Key::A) + code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return Key(int(Key::Digit1) + code - SDL_SCANCODE_1);
    for (const auto& [named, key] : kNamedKeys)
        if (named == code) return key;
    return std::nullopt;
}

void setKey(Input& input, Key key, bool down) {
    down ? input.press(key) : input.release(key);
}

} // namespace

InputFeed::InputFeed(SDL_Window* window) : window_(window) {
    // On a desktop SDL may start with text input switched on, while `typing_` starts out false.
    SDL_StopTextInput();
}

Vec2 InputFeed::screenSize() const {
    int width = 0, height = 0;
    // On a high-density display this is larger than the window size in which SDL gives mouse
    // positions.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return Vec2(width, height);
}

void InputFeed::follow(Input& input) {
    if (std::exchange(captured_, input.capturesPointer) != captured_) {
        // A button pressed in one mode would have its release read in the other, and the key or
        // touch would stay down.
        releaseMouse(input);
        SDL_SetRelativeMouseMode(captured_ ? SDL_TRUE : SDL_FALSE);
    }
    if (std::exchange(typing_, input.isTyping) != typing_)
        typing_ ? SDL_StartTextInput() : SDL_StopTextInput();
}

void InputFeed::take(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto key = keyAt(event.key.keysym.scancode)) setKey(input, *key, event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT: input.typedText += event.text.text; break;
    case SDL_MOUSEMOTION:
        if (captured_) {
            // SDL counts y downwards, `Input` upwards. Motion adds up, since several events may
            // come in one frame.
            input.mouseMotion += Vec2(event.motion.xrel, -event.motion.yrel);
            break;
        }
        input.pointerPosition = mousePosition_ = toPixels(event.motion.x, event.motion.y);
        if (mouseFingerDown_)
            input.touches.push_back({Input::kMouseFinger, Touch::Phase::Move, mousePosition_});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: takeButton(event, input); break;
    case SDL_MOUSEWHEEL: input.wheel += event.wheel.preciseY; break;
    case SDL_FINGERDOWN: takeFinger(event, Touch::Phase::Down, input); break;
    case SDL_FINGERMOTION: takeFinger(event, Touch::Phase::Move, input); break;
    case SDL_FINGERUP: takeFinger(event, Touch::Phase::Up, input); break;
    case SDL_WINDOWEVENT:
        // SDL releases the keys itself.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseMouse(input);
        break;
    }
}

Vec2 InputFeed::toPixels(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    // Takes the centre of the window's point, flips y and scales. In an 800 by 600 window with
    // 1600 by 1200 pixels, the top left point (0, 0) becomes (0.5, 599.5) and then (1, 1199).
    return Vec2(x + 0.5f, height - y - 0.5f) * screenSize() / Vec2(width, height);
}

void InputFeed::takeButton(const SDL_Event& event, Input& input) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (captured_) {
        for (const auto& [button, key] : kMouseKeys)
            if (button == event.button.button) setKey(input, key, down);
    } else if (event.button.button == SDL_BUTTON_LEFT && std::exchange(mouseFingerDown_, down) != down) {
        input.pointerPosition = mousePosition_ = toPixels(event.button.x, event.button.y);
        input.touches.push_back(
            {Input::kMouseFinger, down ? Touch::Phase::Down : Touch::Phase::Up, mousePosition_});
    }
}

void InputFeed::takeFinger(const SDL_Event& event, Touch::Phase phase, Input& input) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad reports fingers too, at places that are not on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    // SDL gives fingers as shares of the window from the top left: (0.25, 0.25) on 1920 by 1080
    // pixels becomes (480, 810).
    input.pointerPosition = Vec2(finger.x, 1 - finger.y) * screenSize();
    // SDL's finger ids have 64 bits; the mask keeps the low 31, so the result is never negative.
    input.touches.push_back({int(finger.fingerId & INT_MAX), phase, input.pointerPosition});
}

// Lets go of whatever the mouse may hold, in either mode. The touch ends at the last known
// position.
void InputFeed::releaseMouse(Input& input) {
    for (const auto& [button, key] : kMouseKeys) input.release(key);
    if (std::exchange(mouseFingerDown_, false))
        input.touches.push_back({Input::kMouseFinger, Touch::Phase::Up, mousePosition_});
}

} // namespace engine
