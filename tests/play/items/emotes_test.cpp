/*
 * Checks how dancing and pointing share a player's body with crouching, walking, climbing and
 * carrying. One player performs, and the result is read mostly from the other's phone, so an emote
 * has to cross the network to pass. Dancing shows up as an animator state, while pointing shows up
 * in where the hands are.
 */
#include "game/common/layers.h"
#include "game/items/emotes.h"
#include "game/items/hands.h"
#include "game/player/controller.h"
#include "play/items/stage.h"

namespace rig {
namespace {

// Reads the animator on the viewer's copy of the player, not the player's own.
std::string poseSeen(Phone& viewer, Phone& player) {
    return std::string(viewer.bodyOf(player).getInChildren<Animator>()->currentState());
}

/// Whether any of its views draws the player's own arms and what they hold.
bool seesOwnHands(Phone& phone) {
    // A camera counts only if it is live and draws the item layer.
    const auto views = phone.body().root().allInChildren<Camera>();
    return std::ranges::any_of(
        views, [](const Camera* view) { return view->isLive() && view->layers.has(game::layers::kItems); });
}

// Opens the list, picks an entry and waits a second, so that callers can read the pose on another
// phone straight away.
void emote(Phone& phone, std::string_view name) {
    phone.tap("emote").tap(name);
    phone.crew.wait(1);
}

TEST(Emotes, ADanceStandsThePlayerUpAndEndsWithAStepOrACrouch) {
    Crew crew(2);
    Phone &ada = crew[0], &bram = crew[1];
    ada.placeAt({0.5f, 0, 2}).lookAt({0, 1.1f, -0.5f});
    bram.placeAt({0, 0, -0.5f}).lookAt({0, 1.7f, 5}).tap("crouch");
    crew.wait(0.6f);
    emote(bram, "Dance");
    EXPECT_FALSE(bram.mine<FP_Controller>().IsCrouching());
    EXPECT_EQ(poseSeen(ada, bram), "dance");
    ada.picture("dance");
    bram.picture("dance-own");
    EXPECT_FALSE(seesOwnHands(bram)) << "the dancer's fists swing across their own eyes";
    // One tap both ends the dance and crouches the player, since the dance had stood them up.
    bram.tap("crouch");
    crew.wait(1);
    EXPECT_EQ(poseSeen(ada, bram), "crounch idle");
    EXPECT_TRUE(seesOwnHands(bram));

    emote(bram, "Dance");
    // The pose is read straight after the steering, with no wait, because the walk would otherwise
    // give way to standing.
    bram.steer({0, -1}, 0.9f);
    EXPECT_EQ(poseSeen(ada, bram), "back walk");
}

TEST(Emotes, NobodyDancesUpALadder) {
    Crew crew(2);
    Phone &ada = crew[0], &bram = crew[1];
    bram.placeAt({1.6f, 0, -7.7f}).lookAt("ladder foot");
    emote(bram, "Dance");
    // Dancing begins at the foot of the ladder, so climbing has to replace the dance; the second
    // attempt, made on the ladder, must leave the pose alone.
    bram.tap("use").steer({0, 1}, 1);
    EXPECT_EQ(poseSeen(ada, bram), "ladder");
    emote(bram, "Dance");
    EXPECT_EQ(poseSeen(ada, bram), "ladder");
}

TEST(Emotes, PointingReplacesADanceAndNeedsAFreeHand) {
    Crew crew(2);
    gather(crew);
    Phone &ada = crew[0], &bram = crew[1];
    InventoryItem& gauge = give(bram, "Brass gauge");
    bram.lookAt({0, 1.7f, -5}).tap("emote").picture("emote-list").tap("close");
    emote(bram, "Dance");
    emote(bram, "Point");
    // Pointing has no animator state here, so the dance gives way to idle. The left hand goes to
    // the emote target while the right stays on the held item.
    EXPECT_EQ(poseSeen(ada, bram), "idle");
    const auto& hands = ada.bodyOf(bram).root().require<IKHandsTargetsManager>();
    EXPECT_THAT(hands.leftHand->position(), IsNear(hands.emotesTargetLeft->position(), 0.02f));
    EXPECT_THAT(hands.rightHand->position(), IsNear(hands.holdItemTargetRight->position(), 0.02f));
    EXPECT_TRUE(seesInHand(ada, bram, gauge));
    ada.lookAt(bram.position() + kUp * 0.4f).picture("point");
    EXPECT_TRUE(seesOwnHands(bram)) << "a pointer sees the hand that points";
    // A short step ends the pointing, and the second that follows gives the left hand time to
    // return to its animated place.
    bram.picture("point-own").steer({0, -1}, 0.1f);
    crew.wait(1);
    EXPECT_THAT(hands.leftHand->position(), IsNear(hands.animationTargetLeft->position(), 0.03f));

    // A heavy item needs both hands, which leaves none to point with.
    give(bram, "Strongbox");
    emote(bram, "Point");
    EXPECT_FALSE(bram.mine<EmotesPlayer>().IsPlaying());
}

} // namespace
} // namespace rig
