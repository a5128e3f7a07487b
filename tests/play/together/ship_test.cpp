#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "game/common/constants.h"
#include "game/player/ladder.h"
#include "game/player/player_health.h"
#include "game/player/stamina.h"
#include "rig/crew.h"

namespace {
using namespace rig;
using namespace game;

std::string poseOf(Object& body) {
    return std::string(body.getInChildren<Animator>()->currentState());
}

bool isDoorOpen(Phone& phone) {
    return phone.object("ship door").require<Animator>().currentState() == "open";
}

TEST(Together, SixPhonesSeeEachOthersPlacesPosesAndNames) {
    for (const float delay : {0.0f, 0.15f}) {
        Crew crew(6);
        for (int i = 0; i < 6; ++i) crew[i].placeAt({i % 2 ? 1.2f : -1.2f, 0, float(i / 2) * 1.5f - 4});
        for (int i = 1; i < 6; ++i) crew[i].link.delay = delay;
        crew[5].walkTo({1, 0, 3}).tap("crouch");
        crew[4].walkTo({-1, 0, 3});
        crew.wait(1.5f);
        for (Phone* viewer : crew.phones()) {
            EXPECT_EQ(viewer->findAll<PlayerHealth>(Inactive::Include).size(), 1u);
            for (Phone* seen : crew.phones()) {
                Object& copy = viewer->bodyOf(*seen);
                EXPECT_THAT(copy.position(), IsNear(seen->position(), 0.05f));
                EXPECT_EQ(poseOf(copy), seen == &crew[5] ? "crounch idle" : "idle");
                EXPECT_EQ(copy.getInChildren<WorldText>()->text, seen->nickname);
            }
        }
        crew[3].walkTo({0, 0, -0.5f}).lookAt({0, 1.3f, 4}).picture("ship-crew");
    }
}

TEST(Together, ALateJoinerGetsTheDoorAndThePoses) {
    Crew crew(2);
    crew[0].placeAt({1.5f, 0, 3.5f});
    crew[1].use("door open").tap("crouch");
    crew.wait(1);
    Phone& late = crew.addPhone().join();
    crew.wait(1);
    EXPECT_TRUE(isDoorOpen(crew[0]));
    EXPECT_TRUE(isDoorOpen(late));
    EXPECT_EQ(poseOf(late.bodyOf(crew[1])), "crounch idle");
    late.lookAt({-0.5f, 1.4f, -6}).picture("ship-door");

    crew[1].use("door close");
    crew.wait(1);
    for (Phone* phone : crew.phones()) EXPECT_FALSE(isDoorOpen(*phone));
    EXPECT_THROW(late.walkTo({0.5f, 0, -8}), std::runtime_error);
}

TEST(Together, TheLadderLeadsToTheRoofAndAFallLeadsBackAboard) {
    Crew crew(2);
    crew[0].placeAt({1.5f, 0, 3.5f});
    Phone& climber = crew[1].use("door open");
    crew.wait(1);
    climber.walkTo({0, 0, -5}).walkTo({0, 0, -7.4f}).use("ladder foot").steer({0, 1}, 1.2f);
    EXPECT_EQ(poseOf(crew[0].bodyOf(climber)), "ladder");
    climber.steer({0, 1}, 0.9f);
    crew.wait(0.5f);
    EXPECT_FALSE(Ladder::isUsing(climber));
    EXPECT_NEAR(climber.position().y, 4.7f, 0.1f);
    climber.lookAt({0, 4, 8}).picture("ship-roof");

    climber.lookAt({20, 5, climber.position().z}).steer({0, 1}, 2);
    crew.wait(3);
    EXPECT_THAT(climber.position(), IsNear({0, 1, -3}, 0.3f));
    EXPECT_EQ(climber.mine<PlayerHealth>().healthPoints, 100);
}

TEST(Together, AFallHurtsByTheSpeedOfTheLandingOnceItHasLastedLongEnough) {
    // Open concrete beside the ship, which is itself a safe harbour.
    constexpr Vec3 kOnThePier{-8, -1.5f, -12};
    // A drop starts at the 3 m/s that holds a standing player to the ground and gains 20 m/s every second,
    // so one that lasts the 1.25 s needed to hurt lands at 28 m/s, past the last tier; the two drops that
    // land about a physics step either side of that time keep it where it is. Only the 6.5 m/s upward start
    // of a jump makes a fall last that long and land slower. A landing has the speed of the physics step
    // before it, so jumps land 0.4 m/s apart, at 21.1, 21.5, 21.9 ... 25.9, 26.3 m/s. The rows at the bounds
    // of the tiers take the nearest of these on either side: 21.5 meets its bound only to within rounding.
    const struct {
        const char* fall;
        float height;
        bool jumped;
        float damage;
    } falls[] = {
        {"a short drop", 3, false, 0},                 // 0.42 s, 11 m/s
        {"a quick drop", 15, false, 0},                // 1.08 s, 24 m/s: fast enough to hurt, but too soon
        {"a drop too short to hurt", 18.5f, false, 0}, // 1.22 s, 27.4 m/s
        {"a drop a step too short to hurt", 19.1f, false, 0},       // 1.24 s, 27.8 m/s
        {"a drop a step longer than that", 19.7f, false, 100},      // 1.26 s, 28.2 m/s
        {"a drop long enough to hurt", 20.3f, false, 100},          // 1.28 s, 28.7 m/s
        {"a jump off a ledge", 9.5f, true, 49},                     // 1.34 s, 20 m/s
        {"a jump just short of the second tier", 10.65f, true, 49}, // 1.40 s, 21.1 m/s
        {"a jump just into the second tier", 11.55f, true, 79},     // 1.44 s, 21.9 m/s
        {"a jump off a higher ledge", 14, true, 79},                // 1.54 s, 24 m/s
        {"a jump landing at about 25 m/s", 15.4f, true, 79},        // 1.60 s, 25.1 m/s
        {"a jump just short of the last tier", 16.4f, true, 79},    // 1.64 s, 25.9 m/s
        {"a jump just into the last tier", 16.9f, true, 100},       // 1.66 s, 26.3 m/s
        {"a jump landing at about 27 m/s", 18, true, 100},          // 1.70 s, 27.1 m/s
        {"a long drop", 30, false, 100},                            // 1.58 s, 34 m/s
    };
    for (const auto& [fall, height, jumped, damage] : falls) {
        Crew crew(2);
        crew.landAt(Constants::CompanySceneName);
        Phone& faller = crew[1].placeAt(kOnThePier);
        // The ledge is staged by lifting the player as they take off.
        if (jumped) faller.tap("jump");
        faller.placeAt(kOnThePier + kUp * height);
        crew.wait(2.5f);
        EXPECT_THAT(faller.position(), IsNear(kOnThePier + kUp * 1.05f, 0.1f)) << fall;
        EXPECT_EQ(faller.mine<PlayerHealth>().healthPoints, 100 - damage) << fall;
        EXPECT_EQ(faller.mine<PlayerHealth>().IsAlive(), damage < 100) << fall;
    }
}

TEST(Together, WalkingIntoALadderClimbsItAndBackingOffLetsGo) {
    Crew crew(1);
    Phone& climber = crew[0].placeAt({1.95f, 0, -7.7f}).lookAt({1.95f, 1.7f, 0}).steer({0, 1}, 1.2f);
    EXPECT_TRUE(Ladder::isUsing(climber));
    climber.steer({0, -1}, 1.2f);
    EXPECT_FALSE(Ladder::isUsing(climber));
}

TEST(Together, RunningIsFasterAndCostsStamina) {
    Crew crew(2);
    crew[0].placeAt({1.5f, 0, -4});
    Phone& runner = crew[1].placeAt({-0.5f, 0, -5});
    runner.steer({0, 1}, 1);
    const float walked = runner.position().z + 5;
    runner.placeAt({-0.5f, 0, -5}).fingers.hold("run", 1);
    EXPECT_GT(runner.position().z + 5, 1.5f * walked);
    EXPECT_LT(runner.mine<Stamina>().stamina->value(), 0.95f);
    EXPECT_EQ(poseOf(crew[0].bodyOf(runner)), "run");
}

TEST(Together, PlayersPushEachOtherApart) {
    Crew crew(2);
    crew[0].placeAt({0, 0, 2});
    crew[1].placeAt({0, 0, 0}).steer({0, 1}, 1);
    EXPECT_GT(crew[0].position().z, 2.1f);
}

TEST(Together, KeysAndTheMouseWorkTheSameControls) {
    Crew crew(1);
    Phone& desktop = crew[0].placeAt({0, 0, 0});
    auto& input = desktop.shared<Input>();
    EXPECT_TRUE(input.capturesPointer);
    input.mouseMotion = {100, 0};
    input.press(Key::W);
    crew.wait(0.5f);
    EXPECT_GT(desktop.position().z, 1);
    EXPECT_GT(desktop.position().x, 0.3f);

    desktop.fingers.strike(Key::Escape);
    crew.wait(0.5f);
    EXPECT_FALSE(input.capturesPointer);
    const Vec3 paused = desktop.picture("pause").position();
    crew.wait(0.5f);
    EXPECT_THAT(desktop.position(), IsNear(paused, 0.01f));
    desktop.fingers.strike(Key::Escape);
    crew.wait(0.1f);
    EXPECT_TRUE(input.capturesPointer);
}

} // namespace
