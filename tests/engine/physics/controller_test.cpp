/*
 * Drives a character controller step by step through small levels and compares where it ends with
 * distances worked out by hand. The fixture holds the walker and its recorder and places boxes and
 * feet relative to origin, so a scene is the same at both heights. walk does the work of a game
 * script: it adds a downward pull of its own, kept in fall from one call to the next, while some
 * tests call move directly.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/level.h"
#include "engine/physics/physics.h"

namespace rig {
namespace {

struct HitRecorder : Component {
    std::vector<Vec3> normals;
    float fastestFall = 0;

    void onControllerHit(const ControllerHit& hit) override {
        normals.push_back(hit.normal);
        // Down is negative, so the minimum is the fastest fall; upward speeds leave it alone.
        fastestFall = std::min(fastestFall, object().require<CharacterController>().velocity().y);
    }
};

/// The parameter is the height of the ground: precision must last far from the origin.
class Controller : public testing::TestWithParam<float> {
protected:
    Controller() { placeAt({}); }

    void placeAt(Vec3 feet) { walker.object().setPosition(origin + feet); }
    Vec3 feet() const { return walker.position() - origin; }
    void box(Vec3 center, Vec3 size, Quat rotation = {}) { addBox(runtime, origin + center, size, rotation); }
    void floor() { addFloor(runtime, origin.y); }

    /// Returns the number of steps without ground below.
    int walk(Vec3 velocity, float seconds) {
        int airborne = 0;
        for (int step = 0; step < int(std::lround(seconds / kStep)); ++step) {
            // On the ground a small constant push keeps the feet in contact; in the air the fall
            // gains 20 m/s in a second.
            fall = walker.isGrounded() ? 0.75f : fall + 20 * kStep;
            runtime.frames();
            airborne += !walker.move((velocity + kDown * fall) * kStep).below;
        }
        return airborne;
    }

    TestRuntime runtime;
    Vec3 origin{0, GetParam(), 0};
    // Half of 1.8 is 0.9, so this centre puts the object's position at the soles. runtime has to
    // be declared before it, and hits after it.
    CharacterController& walker = runtime.makeWith<CharacterController>(0.4f, 1.8f, Vec3(0, 0.9f, 0));
    HitRecorder& hits = walker.object().add<HitRecorder>();
    float fall = 0;
};

INSTANTIATE_TEST_SUITE_P(Heights, Controller, testing::Values(0.f, -1000.f));

TEST_P(Controller, ClimbsAndDescendsStairsWithoutLeavingThem) {
    floor();
    // Step i has its top at 0.25 * (i + 1) and its front at z = 2 + 0.3 * i, so the last is 2.5
    // high and starts at z = 4.7. Seven metres of walking end on it.
    for (int i = 0; i < 10; ++i) box({0, 0.25f * i + 0.125f, 7 + 0.3f * i}, {3, 0.25f, 10});
    for (const float speed : {1.f, 7.f}) {
        placeAt({});
        walk({}, 0.1f);
        EXPECT_EQ(walk(kForward * speed, 7 / speed), 0);
        EXPECT_THAT(feet(), IsNear({0, 2.5f, 7}, 0.5f));
        EXPECT_LT(walk(-kForward * speed, 7 / speed), 12);
        EXPECT_NEAR(feet().y, 0, 0.03f);
    }
}

TEST_P(Controller, StopsAtALedgeAboveItsStepOffset) {
    floor();
    // The near face is at z = 2, and the radius of 0.4 stops the feet at 1.6; unhindered they
    // would reach 8.
    box({0, 0.175f, 3}, {10, 0.35f, 2});
    walk(kForward * 4.f, 2);
    EXPECT_THAT(feet(), IsNear({0, 0, 1.6f}, 0.05f));
}

TEST_P(Controller, WalksUpASlopeOnlyWithinItsLimit) {
    floor();
    // Both ramps cross the floor at z = 2. Two seconds at 4 m/s must still gain 8 in z, so
    // climbing may not cost horizontal speed.
    box({-5, 0, 2}, {4, 0.01f, 30}, euler(-40, 0, 0));
    box({5, 0, 2}, {4, 0.01f, 30}, euler(-50, 0, 0));
    placeAt({-5, 0, 0});
    walk(kForward * 4.f, 2);
    EXPECT_NEAR(feet().z, 8, 0.05f);
    const Vec3 high = feet();
    EXPECT_EQ(walk({}, 1), 0);
    EXPECT_THAT(feet(), IsNear(high, 0.01f));

    placeAt({5, 0, 0});
    walk(kForward * 4.f, 2);
    EXPECT_LT(feet().y, 0.1f);
    walker.slopeLimit = 90;
    walk(kForward * 4.f, 1);
    EXPECT_GT(feet().y, 3);
}

TEST_P(Controller, SlidesAlongSeamsAtFullSpeedAndRestsInACorner) {
    // Floor and wall are rows of blocks whose seams must not catch the walker. The wall's face is
    // at x = 0.5, which leaves 0.1 for the centre, and the expected 0.08 keeps a gap of 0.02.
    for (int i = -1; i < 12; ++i) {
        box({0, -0.5f, i}, {4, 1, 1});
        box({1, 1, i}, {1, 2, 1});
    }
    box({0, 1, 10.5f}, {4, 2, 1});
    walk({}, 0.1f);
    EXPECT_EQ(walk({3, 0, 4}, 2), 0);
    EXPECT_THAT(feet(), IsNear({0.08f, 0.02f, 8}, 0.03f));
    walk({3, 0, 4}, 1);
    EXPECT_THAT(walker.velocity(), IsNear({}, 0.02f));
}

TEST_P(Controller, KeepsToRollingTerrain) {
    runtime.makeWith<MeshCollider>(terrain(hills)).object().setPosition(origin);
    // Sunk to the waist.
    placeAt({-15, hills(-15, -12) - 0.9f, -12});
    walk({}, 0.5f);
    const Vec3 start = feet();
    EXPECT_EQ(walk({5, 0, 4}, 5), 0);
    EXPECT_THAT(flattened(feet() - start), IsNear({25, 0, 20}, 0.05f));
    EXPECT_NEAR(feet().y, hills(feet().x, feet().z), 0.1f);
}

TEST_P(Controller, NeverEscapesFromAThinWalledRoom) {
    runtime.makeWith<MeshCollider>(terrain(hills)).object().setPosition(origin);
    for (int side = 0; side < 5; ++side) {
        const Quat turn = euler(0, 72.f * side, 0);
        box(turn * Vec3(0, 0, 4), {12, 20, 0.02f}, turn * euler(-15, 0, 0));
    }
    box({0, 5, 0}, {30, 0.02f, 30});
    placeAt({0, 1, 0});
    Random& random = runtime.random();
    for (int i = 0; i < 2000; ++i) {
        const Vec3 way(random.real(-1.f, 1.f), random.real(-1.f, 0.6f), random.real(-1.f, 1.f));
        // One move in twenty is up to 20 m along x or z, a thousand times the thickness of a wall.
        walker.move(way * (i % 20 ? 0.5f : 20.f));
        ASSERT_LT(length(flattened(feet())), 7) << i;
        ASSERT_GT(feet().y, hills(feet().x, feet().z) - 0.1f) << i;
        // The sphere fits inside the lower end of the capsule, so the one collider found is the
        // walker itself.
        ASSERT_EQ(runtime.shared<Physics>().overlapSphere(walker.position() + kUp * 0.4f, 0.39f).size(), 1)
            << i;
    }
}

TEST_P(Controller, ReportsTheSpeedOfItsLandingAndTheCeiling) {
    floor();
    placeAt({0, 10, 0});
    // Falling 10 m at 20 m/s² takes one second and ends at 20 m/s; the rest of the time it stands.
    walk({}, 1.5f);
    EXPECT_NEAR(hits.fastestFall, -20, 0.6f);
    EXPECT_THAT(hits.normals.back(), IsNear(kUp));
    // The underside is at 2, so the feet can rise by 2 - 1.8 = 0.2, less a gap of 0.02.
    box({0, 2.5f, 0}, {4, 1, 4});
    EXPECT_TRUE(walker.move(kUp).above);
    EXPECT_NEAR(feet().y, 0.18f, 0.01f);
}

TEST_P(Controller, IsBlockedByAnotherUnlessTheirLayersDoNotMeet) {
    floor();
    Object& other = runtime.makeWith<CharacterController>(0.4f, 1.8f).object();
    other.setPosition(origin + Vec3(0, 0.9f, 2));
    other.setLayer(Layer(5));
    walk(kForward * 2.f, 1);
    // Two radii and the gap make 0.82, and 2 - 0.82 = 1.18. Once the layers are parted, the next
    // two metres lead straight through to 3.18.
    EXPECT_NEAR(feet().z, 1.18f, 0.02f);
    runtime.shared<Physics>().setLayersMeet(Layer::Default, Layer(5), false);
    walk(kForward * 2.f, 1);
    EXPECT_NEAR(feet().z, 3.18f, 0.02f);
}

// Two players put back on one spot nudged each other the same way for ever, and neither could walk out.
TEST_P(Controller, WalksOutOfAnotherThatItStandsIn) {
    floor();
    Object& other = runtime.makeWith<CharacterController>(0.4f, 1.8f, Vec3(0, 0.9f, 0)).object();
    other.setPosition(walker.object().position());
    walk(kForward * 2.f, 1);
    EXPECT_GT(feet().z, 1.5f);
    walk(-kForward * 2.f, 1);
    const Vec3 apart = walker.position() - other.position();
    EXPECT_NEAR(glm::length(Vec2(apart.x, apart.z)), 0.82f, 0.03f) << "once apart, it is blocked again";
}

} // namespace
} // namespace rig
