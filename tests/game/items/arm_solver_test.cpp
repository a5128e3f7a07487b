/*
 * Checks the arm solver on a shoulder, an elbow and a hand, each the child of the one before. The
 * fixture lays the bones out before Init; each `reach` then moves the target and solves at once,
 * so the pose can be read without running a frame.
 */
#include "game/items/arm_solver.h"
#include "rig/test_runtime.h"

namespace rig {
namespace {
using namespace game;

/// Two bones of a metre, hanging from a turned body.
struct ArmSolver : testing::Test {
    TestRuntime phone;
    Object& target = phone.world().create("target");
    Object& pole = phone.world().create("pole");
    Object& shoulder = phone.world().create("body").addChild("shoulder");
    Object& elbow = shoulder.addChild("elbow");
    Object& hand = elbow.addChild("hand");
    Ref<FastIKFabric> solver;

    ArmSolver() {
        shoulder.parent()->setRotation(euler(0, 70, 0));
        elbow.setLocalPosition(kDown);
        hand.setLocalPosition(kDown);
        solver = hand.add<FastIKFabric>();
        solver->Target = target;
        solver->Pole = pole;
        solver->Init();
    }

    void reach(Vec3 point) {
        target.setPosition(point);
        solver->ResolveIK();
    }
};

TEST_F(ArmSolver, BendsTowardsThePoleAndTurnsWithTheTarget) {
    target.setRotation(euler(30, 0, 0));
    for (const float side : {1.0f, -1.0f}) {
        pole.setPosition({5 * side, 0, 0});
        reach({0, 0, 1.2f});
        EXPECT_THAT(hand.position(), IsNear({0, 0, 1.2f}, 0.002f));
        // The elbow is halfway to the hand, at 0.6, and with bones of 1 it stands off by the root
        // of 1 - 0.36, which is 0.8, on the pole's side.
        EXPECT_THAT(elbow.position(), IsNear({0.8f * side, 0, 0.6f}, 0.01f));
        EXPECT_THAT(hand.localPosition(), IsNear(kDown)) << "the forearm points at the hand";
        // The hand had the body's 70 degrees at Init, when the target was unturned; the target's
        // turn since then is applied on top.
        EXPECT_LT(angleBetween(hand.rotation(), euler(30, 0, 0) * euler(0, 70, 0)), 0.1f);
    }
}

TEST_F(ArmSolver, StretchesTowardsWhatIsOutOfReachWithTheBonesItIsGiven) {
    reach({9, 0, 0});
    EXPECT_THAT(hand.position(), IsNear({2, 0, 0}));
    solver->ChainLength = 1;
    // With one bone the elbow stays at (1, 0, 0), where the first reach left it, and only the
    // forearm swings up.
    reach({1, 9, 0});
    EXPECT_THAT(hand.position(), IsNear({1, 1, 0}));
    // The hand has three ancestors, so a chain of four bones cannot be built.
    solver->ChainLength = 4;
    EXPECT_THROW(solver->Init(), std::logic_error);
}

} // namespace
} // namespace rig
