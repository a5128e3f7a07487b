/*
 * Bakes walkable surfaces from boxes and terrain, then checks the paths found on them and the
 * agents that walk them. A test places its colliders under the map, bakes, gives an agent a
 * destination and steps the runtime until it arrives or a limit is reached. Baking comes after the
 * geometry, because the surface is made from what stands there at that time. Positions are written
 * in the map's space and converted on the way in and out.
 */
#include "engine/nav/nav_agent.h"
#include "engine/physics/level.h"
#include "engine/physics/rigid_body.h"

namespace rig {
namespace {

constexpr AgentKind kOtherKind{1};

/// A map far below the origin. Positions are given in the map's space.
class Navigating : public testing::Test {
protected:
    // Off the origin on every axis, so that a position left unconverted misses the map.
    Navigating() { map.setPosition({3, -1000, 7}); }

    // The box is a child of the map, and so moves and is destroyed with it.
    Collider& box(Vec3 center, Vec3 size) { return addBox(runtime, map.toWorld(center), size, {}, &map); }
    // The top of the floor lies at y = 0.
    void floor() { box({0, -0.5f, 0}, {40, 1, 40}); }
    /// Along z = 0, with a doorway of 1.2 m at x = 10.
    void wall() {
        // The two pieces reach from -20 to 9.4 and from 10.6 to 20.
        box({-5.3f, 2, 0}, {29.4f, 4, 0.2f});
        box({15.3f, 2, 0}, {9.4f, 4, 0.2f});
    }
    void bake(NavSurface& which) {
        // Runs the bake on the surface's own object; the frames let it finish and let waiting
        // agents find their paths.
        which.run(which.bake());
        runtime.frames(2);
    }
    NavAgent& agentAt(Vec3 start) {
        NavAgent& agent = runtime.makeWith<NavAgent>();
        agent.object().setPosition(map.toWorld(start));
        return agent;
    }
    Vec3 where(const NavAgent& agent) const { return map.toLocal(agent.position()); }
    PathStatus statusOf(Vec3 from, Vec3 to, AgentKind kind = AgentKind::Default) {
        return navigation.calculatePath(map.toWorld(from), map.toWorld(to), kind).status;
    }

    // Later members are initialised from earlier ones, so the runtime stays first and the surface
    // before its map.
    TestRuntime runtime;
    Navigation& navigation = runtime.shared<Navigation>();
    NavSurface& surface = runtime.makeWith<NavSurface>();
    Object& map = surface.object();
};

TEST_F(Navigating, AnAgentWaitsForTheBakeThenTakesTheDoorwayAndTheStairs) {
    floor();
    wall();
    // Every step is 0.25 higher and begins 0.3 further on, while all end at z = 17: the first
    // starts at z = 7, and the last leaves a landing at height 3 from z = 10.3.
    for (int i = 0; i < 12; ++i) box({0, 0.25f * i + 0.125f, 12 + 0.15f * i}, {2, 0.25f, 10 - 0.3f * i});
    NavAgent& agent = agentAt({0, 0.5f, -5});
    // Refused as there is no surface yet, but remembered: the path below exists without a second
    // call.
    EXPECT_FALSE(agent.setDestination(map.toWorld({0, 3, 15})));
    bake(surface);
    EXPECT_EQ(agent.pathStatus(), PathStatus::Complete);
    // About 11 to the doorway, 12 on to the foot of the stairs, and 9 up them to the goal.
    EXPECT_NEAR(agent.remainingDistance(), 33, 3);

    for (int frame = 0; frame < 600 && agent.hasPath(); ++frame) {
        runtime.frames();
        ASSERT_LT(length(flattened(agent.velocity())), agent.speed + 0.01f);
        // Close to the wall's plane, the agent has to be in the doorway.
        ASSERT_TRUE(std::abs(where(agent).z) > 0.2f || std::abs(where(agent).x - 10) < 0.5f);
    }
    runtime.frames();
    EXPECT_THAT(where(agent), IsNear({0, 3, 15}, 0.05f));
    EXPECT_THAT(agent.object().forward(), IsNear(kForward, 0.2f));
    EXPECT_EQ(agent.velocity(), Vec3());
}

TEST_F(Navigating, AnAgentSpeedsUpPausesAndStopsShort) {
    floor();
    bake(surface);
    NavAgent& agent = agentAt({-10, 0, 1});
    agent.speed = 4;
    agent.acceleration = 2;
    agent.stoppingDistance = 3;
    agent.setDestination(map.toWorld({10, 0, 1}));
    runtime.wait(1);
    // One second at 2 m/s² gives a speed of 2 and a way of 1, from -10 to -9. Stopping then holds
    // it there without giving up the path, which later ends 3 short of 10.
    EXPECT_NEAR(length(agent.velocity()), 2, 0.1f);
    agent.isStopped = true;
    runtime.wait(1);
    EXPECT_NEAR(where(agent).x, -9, 0.1f);
    agent.isStopped = false;
    runtime.wait(8);
    EXPECT_THAT(where(agent), IsNear({7, 0, 1}, 0.1f));
}

TEST_F(Navigating, AWindingWayIsMeasuredWholeAndWalkedToItsEnd) {
    floor();
    // Walls across the floor with a gap at alternate ends: more corners than a short look ahead sees.
    for (int i = 0; i < 9; ++i) box({i % 2 ? 1.5f : -1.5f, 1, -16 + 4.0f * float(i)}, {37, 2, 0.2f});
    bake(surface);
    const Vec3 start{0, 0, -18}, end{0, 0, 18};
    const NavPath path = navigation.calculatePath(map.toWorld(start), map.toWorld(end));
    ASSERT_GT(path.corners.size(), 12u);
    float length = 0;
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        length += distance(path.corners[i - 1], path.corners[i]);

    NavAgent& agent = agentAt(start);
    agent.speed = 8;
    agent.setDestination(map.toWorld(end));
    EXPECT_NEAR(agent.remainingDistance(), length, 0.5f);
    for (int frame = 0; frame < 3000 && agent.hasPath(); ++frame) runtime.frames();
    EXPECT_THAT(where(agent), IsNear(end, 0.05f));
}

TEST_F(Navigating, AnAgentKeepsItsFeetOnTerrainThatMoves) {
    map.add<MeshCollider>(terrain(hills));
    surface.cellSize = 0.4f;
    bake(surface);
    NavAgent& agent = agentAt({-15, 0, -15});
    agent.setDestination(map.toWorld({15, 0, 12}));
    for (int frame = 0; frame < 700; ++frame) {
        // One frame lifts the map by 0.7, far more than the tolerance of 0.15, so an agent that
        // lags by a single frame fails.
        map.translate({0.1f, 0.7f, 0});
        runtime.frames();
        ASSERT_NEAR(where(agent).y, hills(where(agent).x, where(agent).z), 0.15f) << frame;
    }
    EXPECT_THAT(flattened(where(agent)), IsNear({15, 0, 12}, 0.6f));
}

TEST_F(Navigating, APushEndsAtAWallButATeleportDoesNot) {
    floor();
    wall();
    bake(surface);
    NavAgent& agent = agentAt({0, 0, -3});
    // Fifty pushes of 0.16 make 8 m, which would end at z = 5 if the wall did not hold.
    for (int step = 0; step < 50; ++step) agent.move(kForward * 0.16f);
    runtime.wait(1);
    EXPECT_THAT(where(agent), IsNear({0, 0, -0.5f}, 0.2f));
    agent.object().setPosition(map.toWorld({0, 1, 5}));
    runtime.frames();
    EXPECT_THAT(where(agent), IsNear({0, 0, 5}, 0.02f));
    // The world's origin lies 1000 m above the map, with no ground near it.
    EXPECT_FALSE(agent.warp({}));
}

TEST_F(Navigating, OnlyASurfaceWithLinksCrossesAGap) {
    // The tops lie at heights 0 and 3, with a gap of 2 m between them that only the link bridges.
    box({0, -0.5f, -5}, {6, 1, 8});
    box({0, 2.5f, 5}, {6, 1, 8});
    auto& link = map.add<NavLink>();
    link.start = {0, 0, -2};
    link.end = {0, 3, 2};
    auto& withoutLinks = map.add<NavSurface>();
    withoutLinks.kind = kOtherKind;
    withoutLinks.usesLinks = false;
    bake(surface);
    bake(withoutLinks);

    NavAgent& climber = agentAt({2, 0, -6});
    NavAgent& crawler = agentAt({0, 0, -6});
    crawler.kind = kOtherKind;
    // Chasers ask again and again, also in the middle of a link.
    for (int ask = 0; ask < 40; ++ask) {
        for (NavAgent* agent : {&climber, &crawler}) agent->setDestination(map.toWorld({0, 3, 6}));
        runtime.wait(0.2f);
    }
    EXPECT_THAT(where(climber), IsNear({0, 3, 6}, 0.05f));
    // Without links the best way is a partial one, which ends near the edge at z = -1.
    EXPECT_THAT(where(crawler), IsNear({0, 0, -1.5f}, 0.3f));
    EXPECT_EQ(crawler.pathStatus(), PathStatus::Partial);
    // The link also leads back down, against the direction in which it was given.
    EXPECT_EQ(statusOf({0, 3, 6}, {0, 0, -6}), PathStatus::Complete);
    EXPECT_EQ(statusOf({0, 3, 6}, {0, 1000, 0}), PathStatus::Invalid);
}

TEST_F(Navigating, ADoorwayIsOpenUnlessSomethingFixedFillsItOrTheAgentIsTooWide) {
    floor();
    wall();
    const auto door = [&]() -> Collider& { return box({10, 1, 0}, {1.2f, 2, 0.2f}); };
    // Three boxes fill the doorway, but a trigger, an ignored one and one on a moving body do not
    // close it. The wide agent needs 2 m and finds 1.2.
    door().setTrigger();
    door().object().add<NavIgnored>();
    door().object().add<RigidBody>().setKinematic(true);
    auto& wide = map.add<NavSurface>();
    wide.kind = kOtherKind;
    wide.agent.radius = 1;
    bake(surface);
    bake(wide);
    EXPECT_EQ(statusOf({0, 0, -5}, {0, 0, 5}), PathStatus::Complete);
    EXPECT_EQ(statusOf({0, 0, -5}, {0, 0, 5}, kOtherKind), PathStatus::Partial);
    door();
    bake(surface);
    EXPECT_EQ(statusOf({0, 0, -5}, {0, 0, 5}), PathStatus::Partial);
}

TEST_F(Navigating, ThereIsNoGroundInsideABlockOrOutsideTheVolume) {
    floor();
    box({0, 3, 0}, {6, 6, 6});
    surface.volume = {Vec3(-10), Vec3(10)};
    bake(surface);
    // The block covers 3 m each way from the middle, so a reach of 2 finds neither the floor
    // around it nor its top.
    EXPECT_FALSE(navigation.samplePosition(map.position(), 2));
    // There is floor here, but the volume ends at x = 10, further off than the reach of 1.
    EXPECT_FALSE(navigation.samplePosition(map.toWorld({12, 0, 0}), 1));
    EXPECT_THAT(navigation.samplePosition(map.toWorld({5, 1, 0}), 2).value(),
                IsNear(map.toWorld({5, 0, 0}), 0.2f));
}

TEST_F(Navigating, ABakeOutlastsTheSurfaceThatItWasFor) {
    floor();
    navigation.bakesInLockstep = false;
    NavAgent& waiter = agentAt({});
    // The agent runs the bake, so destroying the map takes away the surface and the floor but not
    // the routine at work on them.
    waiter.run(surface.bake());
    map.destroy();
    runtime.frames(3);
    EXPECT_FALSE(waiter.isOnSurface());
}

} // namespace
} // namespace rig
