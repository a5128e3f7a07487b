/*
 * Checks casts, trigger events and rigid bodies, with a new world for each test. The cast tests
 * mostly ask Physics right after objects are placed or moved, with no frame in between, so the
 * answers have to follow the poses at once. The trigger tests move things, run frames and compare
 * the words that Contacts has gathered. The body tests let time pass and check where things come
 * to rest, with limits wide enough for small differences in the simulation.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/level.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

#include <cmath>

namespace rig {
namespace {
using testing::ElementsAre;

struct Contacts : Component {
    // Events are joined in the order they come, so one comparison checks both their kind and their
    // order; stays are counted apart.
    std::string story;
    int stays = 0;

    void onTriggerEnter(Collider&) override { story += "enter "; }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider&) override { story += "exit "; }
    void onCollisionEnter(const Collision&) override { story += "bump "; }
};

// A cube of 0.2 m, so it rests with its position 0.1 above the ground.
RigidBody& addCrate(Runtime& runtime, Vec3 position) {
    return addBox(runtime, position, Vec3(0.2f)).object().add<RigidBody>();
}

TEST(Casts, HitEveryKindOfColliderWithItsScale) {
    TestRuntime runtime;
    const Physics& physics = runtime.shared<Physics>();
    // The number is the height of the top above the object's position at the scale of 2 set below.
    // The box has its centre 1 up and reaches 0.5 further, so 2 * 1.5 = 3; the lying capsule has
    // just its radius, so 2 * 0.5 = 1.
    const std::pair<Collider*, float> tops[] = {
        {&runtime.makeWith<BoxCollider>(Vec3(1), kUp), 3},
        {&runtime.makeWith<SphereCollider>(1), 2},
        {&runtime.makeWith<CapsuleCollider>(0.5f, 4), 4},
        {&runtime.makeWith<CapsuleCollider>(0.5f, 4, Vec3(), CapsuleCollider::Axis::Z), 1},
        {&runtime.makeWith<MeshCollider>(terrain([](float, float) { return 1.f; })), 2},
    };
    Vec3 place{0, -1000, 0};
    for (const auto& [collider, top] : tops) {
        // The terrain is 80 m wide at this scale, so at 100 m apart the colliders do not reach one
        // another.
        place.x += 100;
        collider->object().setPosition(place);
        collider->object().setLocalScale(Vec3(2));
        const Ray down{place + kUp * 10.f, kDown};
        for (const auto& hit : {physics.raycast(down, INFINITY), physics.sphereCast(down, 0.3f, 20)}) {
            ASSERT_TRUE(hit) << place.x;
            EXPECT_EQ(hit->collider.get(), collider);
            EXPECT_THAT(hit->point, IsNear(place + kUp * top, 0.01f));
            EXPECT_THAT(hit->normal, IsNear(kUp, 0.01f));
        }
        // The surface is 10 - top below the start, so this ray ends 0.1 short of it.
        EXPECT_FALSE(physics.raycast(down, 9.9f - top));
        EXPECT_FALSE(physics.raycast({place + kUp * (top - 0.1f), kDown}, 20)) << "starts inside";
        EXPECT_THAT(physics.overlapSphere(place + kUp * (top + 0.4f), 0.5f), ElementsAre(collider));
        // The sizes are halves. Level, the box ends 0.6 - 0.5 = 0.1 above the top; turned by 45
        // degrees, its edge reaches 0.5 * 1.414 = 0.707 down and cuts in by 0.107.
        EXPECT_THAT(physics.overlapBox({place + kUp * (top + 0.6f)}, Vec3(0.5f)), ElementsAre());
        EXPECT_THAT(physics.overlapBox({place + kUp * (top + 0.6f), euler(45, 0, 0)}, Vec3(0.5f)),
                    ElementsAre(collider));
    }
}

TEST(Casts, FilterByLayerAndTriggerAndComeNearestFirst) {
    TestRuntime runtime;
    const Physics& physics = runtime.shared<Physics>();
    // The farthest is made first, so the order of the answer cannot come from the order of making.
    // The near faces are at 5.5, 3.5 and 1.5. The default filter takes the trigger but passes over
    // the IgnoreCasts layer.
    addBox(runtime, {0, 0, 6}, Vec3(1));
    addBox(runtime, {0, 0, 4}, Vec3(1)).setTrigger();
    addBox(runtime, {0, 0, 2}, Vec3(1)).object().setLayer(Layer::IgnoreCasts);
    const auto distances = [&](CastFilter filter) {
        std::vector<float> found;
        for (const Hit& hit : physics.raycastAll({{}, kForward}, 10, filter)) found.push_back(hit.distance);
        return found;
    };
    EXPECT_THAT(distances({}), ElementsAre(3.5f, 5.5f));
    EXPECT_THAT(distances({LayerMask::all(), Triggers::Ignore}), ElementsAre(1.5f, 5.5f));
}

TEST(Casts, FindTheNearestHitThatTheyAcceptAmongMany) {
    TestRuntime runtime;
    Random random(3);
    for (int i = 0; i < 200; ++i) {
        BoxCollider& box = addBox(runtime, random.inUnitSphere() * 20.f, Vec3(random.real(0.2f, 3)),
                                  euler(random.inUnitSphere() * 180.f));
        if (i % 5 == 0) box.setTrigger();
    }
    const Physics& physics = runtime.shared<Physics>();
    const auto isFar = [](const Hit& hit) { return hit.distance > 8; };
    for (int i = 0; i < 300; ++i) {
        const Ray ray{random.inUnitSphere() * 30.f, random.inUnitSphere()};
        const CastFilter filter{LayerMask::all(), i % 2 ? Triggers::Hit : Triggers::Ignore};
        const std::vector<Hit> all = physics.raycastAll(ray, 60, filter);
        // raycastAll sorts by distance, so the first far hit in its list is the nearest one that
        // raycast may accept. Without such a hit the expectation is the end of the list, which the
        // loop below must not look into.
        const auto far = std::ranges::find_if(all, isFar);
        for (const auto& [nearest, expected] : {std::pair(physics.raycast(ray, 60, filter), all.begin()),
                                                std::pair(physics.raycast(ray, 60, filter, isFar), far)}) {
            ASSERT_EQ(bool(nearest), expected != all.end()) << i;
            if (!nearest) continue;
            EXPECT_EQ(nearest->collider.get(), expected->collider.get()) << i;
            EXPECT_EQ(nearest->distance, expected->distance) << i;
        }
    }
}

TEST(Casts, FindAWholeMapWhereItWasJustMoved) {
    TestRuntime runtime;
    Object& map = runtime.world().create("map");
    for (int i = 0; i < 300; ++i) addBox(runtime, {i, 0, 0}, Vec3(0.5f), {}, &map);
    for (const float height : {0.f, -50.f}) {
        // No frame runs between the parent's move and the casts, so the queries themselves have to
        // notice that the children have moved along.
        map.setPosition(kUp * height);
        for (int i = 0; i < 300; i += 7)
            EXPECT_TRUE(runtime.shared<Physics>().linecast({i, height, -1}, {i, height, 1})) << i;
    }
}

/// A place too far to measure, or one that is no number, as a scale of nought can make of a body, leaves a
/// collider no bounds: it is nowhere until it is back, and the others, which are sorted by their bounds, are
/// still found, and go, as before.
TEST(Casts, PassCollidersWithoutBoundsAndFindTheRest) {
    TestRuntime runtime;
    const auto& volume = addBox(runtime, {}, Vec3(1)).setTrigger().object().add<Contacts>();
    std::vector<RigidBody*> lost;
    for (int i = 0; i < 40; ++i) {
        RigidBody& body = addCrate(runtime, {});
        body.setKinematic(true);
        // Twenty of the forty get no number, ten come near the largest float of about 3.4e38 and
        // ten near its negative. Ordering comparisons with no number are false, which upsets a
        // plain sort.
        const float far = i % 4 == 0 ? 3e38f : i % 4 == 2 ? -3e38f : std::nanf("");
        // The crate leaves the trigger at the origin before a frame has run, so no enter is told
        // for it. The one in the story comes from lost[1], which is put back later.
        body.object().setPosition({far, 0, 0});
        lost.push_back(&body);
    }
    runtime.frames(2);
    Collider& found = addBox(runtime, {0, 5, 0}, Vec3(0.5f));
    EXPECT_EQ(runtime.shared<Physics>().linecast({0, 10, 0}, {0, 4, 0})->collider, &found);
    lost[1]->object().setPosition({});
    runtime.frames();
    EXPECT_EQ(volume.story, "enter ");
    for (RigidBody* body : lost) body->object().destroy();
    runtime.frames();
}

TEST(Triggers, TellBothSidesOfATeleportedControllerButIgnoreFixedColliders) {
    TestRuntime runtime;
    addFloor(runtime);
    const auto& volume = addBox(runtime, {5, 0, 0}, Vec3(6)).setTrigger().object().add<Contacts>();
    const auto& walker = runtime.makeWith<CharacterController>().object().add<Contacts>();
    // The volume spans x from 2 to 8, so the walker is outside, enters, stays twice and leaves.
    // The floor cuts through the volume the whole time, yet the story has no word of it.
    for (const float x : {0.f, 5.f, 5.f, 6.f, 20.f}) {
        walker.object().setPosition({x, 1, 0});
        runtime.frames();
    }
    EXPECT_EQ(volume.story, "enter exit ");
    EXPECT_EQ(walker.story, "enter exit ");
    EXPECT_EQ(volume.stays, 2);
}

TEST(Triggers, ForgetWhatIsTakenAwayAndReachTheBodysObject) {
    TestRuntime runtime;
    const auto& volume = addBox(runtime, {}, Vec3(4)).setTrigger().object().add<Contacts>();
    RigidBody& body = runtime.makeWith<RigidBody>();
    body.setKinematic(true);
    const auto& item = body.object().add<Contacts>();
    Collider& part = body.object().addChild("part").add<SphereCollider>();
    // The part enters, is forgotten without an exit when disabled, and enters again. Moving the
    // volume away then gives the exit and moving it back the last enter; removing the body adds
    // nothing. The events reach item although the collider sits on a child of its object.
    for (const bool enabled : {true, false, true}) {
        part.setEnabled(enabled);
        runtime.frames();
    }
    volume.object().setPosition({10, 0, 0});
    runtime.frames();
    volume.object().setPosition({});
    runtime.frames();
    body.remove();
    runtime.frames(2);
    EXPECT_EQ(item.story, "enter enter exit enter ");
    EXPECT_EQ(volume.story, item.story);
}

TEST(Triggers, FollowAColliderThatStopsAndStartsBeingOne) {
    TestRuntime runtime;
    Collider& wall = addBox(runtime, {}, Vec3(2));
    const auto& contacts = wall.object().add<Contacts>();
    RigidBody& body = runtime.makeWith<RigidBody>();
    body.setKinematic(true);
    body.object().add<SphereCollider>();
    // Overlapping as a trigger gives the first enter. Turning solid forgets the contact without an
    // exit, and the moves made while solid tell nothing. Turning back into a trigger gives the
    // second enter, 0.1 the one stay, and 10 the exit.
    for (const auto& [isTrigger, x] : {std::pair(true, 0.f),
                                       {false, 0.f},
                                       {false, 10.f},
                                       {false, 0.f},
                                       {true, 0.f},
                                       {true, 0.1f},
                                       {true, 10.f}}) {
        wall.setTrigger(isTrigger);
        body.object().setPosition({x, 0, 0});
        runtime.frames();
    }
    EXPECT_EQ(contacts.story, "enter enter exit ");
    EXPECT_EQ(contacts.stays, 1);
}

TEST(RigidBodies, LandSleepAndFallAgainWhenTheFloorGoes) {
    TestRuntime runtime;
    Collider& floor = addFloor(runtime, -1000);
    RigidBody& crate = addCrate(runtime, {0, -999, 0});
    const auto& contacts = crate.object().add<Contacts>();
    crate.mass = 2;
    // An impulse of 2 on a mass of 2 gives 1 m/s. The crate comes to rest at -1000 + 0.1 = -999.9.
    crate.addImpulse(kForward * 2.f);
    runtime.wait(4);
    EXPECT_THAT(crate.position(), IsNear({0, -999.9f, 0.5f}, 0.15f));
    EXPECT_TRUE(crate.isAsleep());
    EXPECT_EQ(contacts.story, "bump ");

    // The crate is asleep at this point, so being moved into the air has to wake it.
    crate.object().setPosition({5, -998, 0});
    runtime.wait(4);
    EXPECT_THAT(crate.position(), IsNear({5, -999.9f, 0}, 0.1f));
    // Nothing pushes the crate here: losing its floor has to be enough to set it falling.
    floor.object().destroy();
    runtime.wait(1);
    EXPECT_LT(crate.position().y, -1003);
}

TEST(RigidBodies, DoNotTunnelThroughTerrain) {
    TestRuntime runtime;
    runtime.makeWith<MeshCollider>(terrain(hills));
    std::vector<RigidBody*> crates;
    for (int i = 0; i < 20; ++i) {
        crates.push_back(&addCrate(runtime, {i * 1.1f - 10, 5, i * 0.37f}));
        // The last one starts at 57 m/s and passes its own width of 0.2 m in about 3.5 ms.
        crates.back()->setVelocity(kDown * (3.f * i));
    }
    for (int step = 0; step < 150; ++step) {
        runtime.frames();
        // The fastest ones tumble off the edge.
        std::erase_if(crates,
                      [](const RigidBody* crate) { return length(flattened(crate->position())) > 19; });
        for (const RigidBody* crate : crates)
            ASSERT_GT(crate->position().y, hills(crate->position().x, crate->position().z) - 0.05f) << step;
    }
    // Without this the loop above could pass with no crates left to look at.
    EXPECT_GT(crates.size(), 10);
}

TEST(RigidBodies, SmallOnesStayOnTopOfLargeTrianglesEvenUnderHeavyOnes) {
    TestRuntime runtime;
    runtime.makeWith<MeshCollider>(terrain([](float, float) { return 0.0f; }))
        .object()
        .setLocalScale({4, 1, 4});
    Random random(1);
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < 60; ++i) {
        // Rows of eight, 3 m apart, keep the pairs clear of each other at the start. The scaled
        // terrain has triangles with legs of 4 m, against a box that is 0.04 m thin.
        const Vec3 place{float(i % 8) * 3, 1.5f, float(i / 8) * 3};
        const Quat tumble = euler(random.inUnitSphere() * 180.0f);
        bodies.push_back(&addBox(runtime, place, {0.12f, 0.04f, 0.34f}, tumble).object().add<RigidBody>());
        // One in two has a crate of mass 20 dropped on it from 2 m above.
        if (i % 2) addCrate(runtime, place + kUp * 2.0f).mass = 20;
    }
    runtime.wait(6);
    for (const RigidBody* body : bodies) EXPECT_GT(body->position().y, 0);
}

TEST(RigidBodies, HangWithinTheLimitOfTheirJointUntilItsAnchorGoes) {
    TestRuntime runtime;
    RigidBody& shoulder = addCrate(runtime, {0, 5, 0});
    shoulder.setKinematic(true);
    Object& arm = shoulder.object().addChild("arm");
    // The box runs from 0 to 1 m in front of the arm's position, where the joint holds it, so its
    // weight swings the arm down from kForward until the limit of 30 degrees.
    arm.add<BoxCollider>(Vec3(0.1f, 0.1f, 1), kForward * 0.5f);
    arm.add<RigidBody>().angularDrag = 3;
    auto& joint = arm.add<BallJoint>();
    joint.axis = kForward;
    joint.swingLimit = 30;
    joint.connectedBody = shoulder;
    runtime.wait(3);
    EXPECT_THAT(arm.position(), IsNear({0, 5, 0}, 0.02f));
    EXPECT_NEAR(angleBetween(arm.forward(), kForward), 30, 4);
    // Just the body goes; its object stays, and so does the arm as its child. The joint has to let
    // go by itself for the arm to drop more than 3 m.
    shoulder.remove();
    runtime.wait(1);
    EXPECT_LT(arm.position().y, 2);
}

TEST(RigidBodies, AJointedFigureFallsInOnePieceAndComesToRest) {
    TestRuntime runtime;
    addFloor(runtime, -1000);
    Object& hips = addCrate(runtime, {0, -998, 0}).object();
    for (int limb = 0; limb < 5; ++limb) {
        Object* parent = &hips;
        for (const float reach : {0.15f, 0.4f}) {
            Object& bone = parent->addChild("bone");
            // Limbs fan out from the hips 72 degrees apart, and the second bone goes straight on
            // from the first. The rotation is set before the position, which is worked out from
            // it.
            bone.setLocalRotation(euler(0, 0, parent == &hips ? 72.f * limb : 0));
            bone.setLocalPosition(bone.localRotation() * kUp * reach);
            bone.add<CapsuleCollider>(0.06f, 0.4f, kUp * 0.2f);
            bone.add<RigidBody>();
            // The parent must already have its RigidBody: the hips get theirs from addCrate, and a
            // bone gets its own just before it becomes the parent.
            bone.add<BallJoint>().connectedBody = parent->get<RigidBody>();
            parent = &bone;
        }
    }
    hips.require<RigidBody>().addImpulse(kForward * 5.f);
    // The second round lifts and shifts the figure after it has gone to sleep, so the move has to
    // wake it and carry the bones along with the hips.
    for (const float x : {0.f, 10.f}) {
        hips.translate({x, 1, 0});
        runtime.wait(10);
        for (const RigidBody* bone : hips.allInChildren<RigidBody>()) {
            EXPECT_THAT(bone->position(), IsNear({x, -1000, 0}, 2.5f));
            EXPECT_TRUE(bone->isAsleep());
            // The local position of the hips is a place in the world, so they are left out. For an
            // outer bone, set 0.4 from its parent, the limit allows 0.02 of stretch.
            EXPECT_TRUE(&bone->object() == &hips || length(bone->object().localPosition()) < 0.42f);
        }
    }
}

} // namespace
} // namespace rig
