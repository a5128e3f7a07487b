/*
 * Pushes events through SDL's own queue and checks what Window::poll makes of them in Input and in
 * the runtime. deliver stands for a frame: it ends the last one, pushes an event and polls, so old
 * strokes and lifted touches are gone before the new state is read. The left button is a touch
 * while the pointer is free and a key while it is captured.
 */
#include "engine/platform/window.h"
#include "engine/scene/input.h"
#include "rig/pictures.h"
#include "rig/test_runtime.h"

#include <SDL2/SDL.h>

namespace rig {
namespace {

struct WindowEvents : testing::Test {
    Window& window = offscreenWindow();
    TestRuntime phone;
    Input& input = phone.shared<Input>();

    /// What the next frame would see after this event.
    void deliver(SDL_Event event = {.type = SDL_USEREVENT}) {
        input.endFrame();
        SDL_PushEvent(&event);
        window.poll(phone);
    }
    void leftButton(Uint32 type) {
        deliver({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});
    }
};

TEST_F(WindowEvents, NothingStaysHeldWhenTheMouseIsCapturedOrFreed) {
    leftButton(SDL_MOUSEBUTTONDOWN);
    ASSERT_EQ(input.touches.size(), 1u);
    // The middle of the pixel, counted from the bottom of 720 rows: 720 - 20.5 = 699.5.
    EXPECT_EQ(input.touches[0].position, Vec2(10.5f, 699.5f));
    EXPECT_FALSE(input.isDown(Key::MouseLeft));

    input.capturesPointer = true;
    // The event itself says nothing; it lets poll notice the switch. The held touch must end here,
    // since the button now counts as a key.
    deliver();
    ASSERT_EQ(input.touches.size(), 1u);
    EXPECT_EQ(input.touches[0].phase, Touch::Phase::Up);
    leftButton(SDL_MOUSEBUTTONUP);
    leftButton(SDL_MOUSEBUTTONDOWN);
    EXPECT_TRUE(input.isDown(Key::MouseLeft));
    EXPECT_TRUE(input.touches.empty());

    input.capturesPointer = false;
    leftButton(SDL_MOUSEBUTTONUP);
    EXPECT_FALSE(input.isDown(Key::MouseLeft));
    EXPECT_TRUE(input.touches.empty());
}

TEST_F(WindowEvents, FingersCountFromTheBottomLeft) {
    // SDL gives fractions from the top left: 0.5 * 1280 = 640 and (1 - 0.25) * 720 = 540.
    deliver({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 0.25f}});
    ASSERT_EQ(input.touches.size(), 1u);
    EXPECT_EQ(input.touches[0].finger, 7);
    EXPECT_EQ(input.touches[0].position, Vec2(640, 540));
}

TEST_F(WindowEvents, KeysGoByTheirPlace) {
    for (const auto& [place, key] :
         {std::pair{SDL_SCANCODE_Z, Key::Z}, {SDL_SCANCODE_9, Key::Digit9}, {SDL_SCANCODE_0, Key::Digit0}}) {
        // sym says Q for all three, so the key can come only from the scancode. SDL numbers 0
        // after 9, not before 1.
        deliver({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = place, .sym = SDLK_q}}});
        EXPECT_THAT(input.strokes, testing::ElementsAre(key));
    }
}

TEST_F(WindowEvents, ClosingTheWindowQuits) {
    deliver({.type = SDL_QUIT});
    EXPECT_TRUE(phone.wantsToQuit());
}

} // namespace
} // namespace rig
