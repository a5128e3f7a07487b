/*
 * Lets a particle system run through simulated time and checks what advance() reports afterwards.
 * Each test sets the rules first, lets the clock move, then asks for the living particles;
 * advance() has to account for all the time since it was last asked. Forces and collisions are
 * judged by where the particles end up.
 */
#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"
#include "rig/test_runtime.h"

namespace rig {
namespace {

struct Particles : testing::Test {
    TestRuntime phone;
    ParticleSystem& system = phone.makeWith<ParticleSystem>();

    void burstOnce(int count, float lifetime) {
        system.rate = 0;
        system.looping = false;
        system.bursts = {{0, count}};
        system.lifetime = {lifetime};
    }
};

TEST_F(Particles, MakeUpForUnseenTimeWithoutTheRulesRandomSource) {
    Random untouched = phone.random();
    system.rate = 50;
    system.lifetime = {2};
    phone.wait(60);
    // At 50 a second and 2 seconds of life, 100 are alive however long the wait was.
    EXPECT_NEAR(system.advance().size(), 100, 3);

    system.stop();
    phone.wait(1);
    // One second after the stop, only the younger half is left.
    EXPECT_NEAR(system.advance().size(), 50, 3);
    EXPECT_EQ(phone.random().bits(), untouched.bits());
}

TEST_F(Particles, BurstOnceForEachPlay) {
    burstOnce(20, 3);
    phone.wait(2);
    EXPECT_EQ(system.advance().size(), 20u);
    EXPECT_FALSE(system.isPlaying());
    system.play();
    phone.frames();
    // The first 20 live 3 seconds and only about 2 have passed, so both bursts are counted.
    EXPECT_EQ(system.advance().size(), 40u);
}

TEST_F(Particles, GatherInAForceField) {
    burstOnce(10, 10);
    system.externalForces = 1;
    auto& field = phone.makeWith<ForceField>();
    field.object().setPosition({3, 0, 0});
    field.gravity = 8;
    field.drag = 3;
    phone.wait(4);
    ASSERT_EQ(system.advance().size(), 10u);
    for (const auto& particle : system.advance()) EXPECT_THAT(particle.position, IsNear({3, 0, 0}, 0.3f));
}

TEST_F(Particles, ComeToRestOnWhatTheCastFinds) {
    constexpr float kFloor = -1;
    burstOnce(1, 10);
    system.gravity = 10;
    system.collides = true;
    phone.shared<Graphics>().particleCast = [](Vec3, Vec3 to) {
        return to.y < kFloor ? std::optional(SurfacePoint{{to.x, kFloor, to.z}, kUp}) : std::nullopt;
    };
    phone.wait(3);
    EXPECT_NEAR(system.advance().at(0).position.y, kFloor, 0.05f);
}

} // namespace
} // namespace rig
