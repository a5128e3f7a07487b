/*
 * Follows touches, keys and the mouse through the on-screen controls to the values that FP_Input
 * gives out. The fixture builds the controls on a hud below the player, hands them over through
 * `mobileInputs` and lets frames run before a test begins. Tests then move numbered fingers, whose
 * slides add up from where each finger is, and read the player.
 */
#include "content/kit/widgets.h"
#include "game/player/fast_turn.h"
#include "game/player/touch_controls.h"
#include "rig/fingers.h"

namespace {
using namespace rig;
using namespace game;
using namespace content::widgets;

// The members are built in the order they stand, and each needs ones above it: the hud needs the
// runtime, and the player needs the hud's parent.
struct TouchControls : testing::Test {
    TestRuntime runtime;
    Fingers fingers{runtime};
    Input& input = runtime.shared<Input>();
    Object& hud = overlay(runtime.world().create("player"), "hud").object();
    FP_Input& player = hud.parent()->add<FP_Input>();
    Inputs& controls = player.mobileInputs;

    TouchControls() {
        controls.lookPad = group(hud, "look", stretch(640, 0, 0, 0)).object().add<FP_Lookpad>();
        controls.moveJoystick = joystick(hud, "move", at(align::bottomLeft, {40, 40}, {200, 200}));
        controls.jumpButton = touchButton(hud, "jump", at(align::bottomLeft, {300, 90}, {100, 100}), nullptr);
        controls.jumpButton->isOnDragOver = true;
        controls.crouchButton = touchButton(hud, "crouch", at(align::bottomRight, {}, {100, 100}), nullptr);
        controls.crouchButton->object().add<KeyBinding>(Key::C);
        controls.shotButton = touchButton(hud, "fire", at(align::topRight, {}, {100, 100}), nullptr);
        runtime.frames();
    }
};

TEST_F(TouchControls, TwoFingersWalkAndLookAtOnce) {
    fingers.press("move", 0).press("look", 1).slide({30, 40}, 0).slide({12, -5}, 1);
    EXPECT_THAT(player.MoveInput(), IsNear({0.46f, 0, 0.62f}, 0.01f));
    EXPECT_EQ(player.LookInput(), Vec2(12, -5));

    // (30, 40) and (100, -40) put the finger at (130, 0) from where it pressed; the input is cut
    // to length 1. The look is back at zero because the other finger did not move this time.
    fingers.slide({100, -40}, 0);
    EXPECT_THAT(player.MoveInput(), IsNear({1, 0, 0}));
    EXPECT_EQ(player.LookInput(), Vec2());

    fingers.lift(0);
    // Walking ends with the touch, but the movement fades: 0.7 is left at first, and nothing a
    // second later.
    runtime.frames();
    EXPECT_FALSE(player.isWalking());
    EXPECT_THAT(player.MoveInput(), IsNear({0.7f, 0, 0}));
    runtime.wait(1);
    EXPECT_EQ(player.MoveInput(), Vec3());
}

TEST_F(TouchControls, TheLookPadFollowsOnlyItsFirstFinger) {
    // The mouse counts as a finger and comes first here; lifting the second finger must not take
    // the pad from it.
    fingers.press("look", Input::kMouseFinger).press("look", 1).slide({50, 0}, 1);
    EXPECT_EQ(player.LookInput(), Vec2());
    fingers.lift(1).slide({0, 7}, Input::kMouseFinger);
    EXPECT_EQ(player.LookInput(), Vec2(0, 7));
}

TEST_F(TouchControls, ButtonsToggleSlideOverAndTurnTheView) {
    // The comma makes the gesture happen before the control is read.
    EXPECT_TRUE((fingers.tap("crouch"), player.Crouch()));
    EXPECT_FALSE((fingers.tap("crouch"), player.Crouch()));

    // The joystick's middle is at (140, 140), so 210 to the right is (350, 140), the middle of the
    // jump button, which takes a finger that slides onto it.
    EXPECT_TRUE((fingers.press("move").slide({210, 0}), player.Jump()));
    EXPECT_FALSE((fingers.slide({-210, 0}), player.Jump()));

    fingers.press("fire", 1).slide({-20, 0}, 1);
    EXPECT_FLOAT_EQ(player.ShotInput().x, -20);
    EXPECT_EQ(player.LookInput(), Vec2());
}

TEST_F(TouchControls, KeysAndTheMouseWorkTheSameControls) {
    input.capturesPointer = true;
    input.press(Key::W);
    fingers.strike(Key::C);
    input.press(Key::A);
    input.mouseMotion = {4, 2};
    runtime.frames();
    // Two keys at once still give length 1, hence 0.707 along each axis.
    EXPECT_THAT(player.MoveInput(), IsNear({-0.707f, 0, 0.707f}));
    EXPECT_EQ(player.LookInput(), Vec2(4, 2));
    EXPECT_TRUE(player.Crouch());

    textInput(hud, "chat", row(0)).focus();
    // W and A are still held, but a focused text field takes the keys: walking stops, and this C
    // does not toggle the crouch off.
    fingers.strike(Key::C);
    EXPECT_FALSE(player.isWalking());
    EXPECT_TRUE(player.Crouch());
}

TEST_F(TouchControls, ADisabledJoystickTakesNeitherFingersNorKeys) {
    controls.moveJoystick->Enable(false);
    input.press(Key::W);
    fingers.press("move").slide({30, 0});
    EXPECT_EQ(player.MoveInput(), Vec3());
}

TEST_F(TouchControls, AFastTurnSwingsRoundAndThenLetsGo) {
    player.object().add<FP_FastTurn>().leftTurn =
        iconButton(hud, "turn", at(align::top, {}, {80, 80}), nullptr);
    fingers.tap("turn");
    // The turn takes more than 0.2 s and less than 0.4 s, so the two looks fall within it and
    // after it.
    runtime.wait(0.2f);
    EXPECT_TRUE(FP_FastTurn::turn(runtime));
    runtime.wait(0.2f);
    EXPECT_FALSE(FP_FastTurn::turn(runtime));
    EXPECT_THAT(player.object().forward(), IsNear(-kForward, 0.01f));
}

} // namespace
