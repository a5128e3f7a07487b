/*
 * Checks how the dog hunts by ear: what it hears, how its mood rises and fades, how it kills and
 * how it dies. Sounds made by a player or fed straight into the host's detection change the dog's
 * phase, while its animation is read on the guest, so the tests also cover what is sent across.
 * Dogs are first left to settle at a fixed place, because the expected results depend on exact
 * distances. The last test uses a crew of its own, with a microphone that gives a tone.
 */
#include "dunes.h"
#include "game/common/noise.h"
#include "game/crew/body.h"
#include "game/enemies/eyeless_dog.h"
#include "rig/hearing.h"

namespace {
using namespace rig;
using namespace game;
using Phase = EyelessDog::DogPhase;

struct Dog : Dunes {
    /// Awake, and kept from wandering off.
    EyelessDog& restingAt(Vec3 place, float heading = 0) {
        auto& dog = spawn<EyelessDog>(content::templates::eyelessDog, place, heading);
        dog.walkSpeed = 0;
        crew.wait(3.6f);
        return dog;
    }
    void makeNoise(Vec3 place, float range) {
        host.shared<SoundDetectionSystem>().OnSoundDetected(place, range);
    }
    std::string shownToGuest() { return guest.the<EyelessDog>().networkAnimator->CurrentAnimation(); }
};

TEST_F(Dog, HearsStepsButNoCrouchingAndAlertsThePackAndLungesAndKills) {
    EyelessDog& dog = restingAt(ground(30, -6), 200);
    EyelessDog& mate = restingAt(ground(42, 8));
    guest.placeAt(ground(24, -12)).lookAt(dog.position() + kUp).tap("crouch");
    crew.wait(0.5f);
    // Crouching, the guest goes towards the dog and back again, so it is near enough to be heard
    // if these steps made a sound.
    guest.steer({0, 1}, 1.5f).picture("dog-rest").steer({0, -1}, 1.5f);
    ASSERT_EQ(dog.phase(), Phase::Calm);

    guest.tap("crouch").steer({0, 1}, 0.7f);
    crew.waitUntil([&] { return dog.phase() == Phase::Aggro; }, 1, "the alarm");
    crew.waitUntil([&] { return mate.phase() == Phase::Aggro; }, 0.5f, "the mate, which is out of earshot");
    guest.picture("dog-roar");
    // Keeps the mate where it is, so that the dog under test makes the kill.
    mate.runSpeed = 0;
    crew.waitUntil([&] { return shownToGuest() == "slideAtack"; }, 3, "the lunge");
    guest.picture("dog-lunge");
    crew.waitUntil([&] { return !isAlive(guest); }, 2, "the kill");

    crew.wait(2);
    EXPECT_EQ(shownToGuest(), "killPlayer");
    Object& corpse = host.the<RagdollInit>().item();
    // The body hangs on the dog while the kill lasts and is let go at its end.
    EXPECT_TRUE(corpse.isWithin(dog.object()));
    host.placeAt(ground(dog.position().x - 5, dog.position().z - 3))
        .lookAt(dog.position() + kUp)
        .picture("dog-kill");
    crew.waitUntil([&] { return dog.phase() == Phase::Aggro; }, 3.2f, "the end of the kill");
    EXPECT_FALSE(corpse.parent());
}

TEST_F(Dog, SuspicionGoesByDistanceAndWallsAndFadesInSilence) {
    EyelessDog& dog = restingAt(ground(12, 0));
    dog.hearingStrength = 1;
    // Holds the dog in place, so that its distance to the noises stays the same.
    dog.runSpeed = 0;
    // The noise is 20 away, from 12 to 32, so a range of 19 falls just short. The next one is
    // equally far on the other side and would reach with its 30, but the ship is in between.
    makeNoise(ground(32, 0), 19);
    makeNoise(ground(-8, 0), 30); // beyond the ship
    EXPECT_EQ(dog.phase(), Phase::Calm);

    makeNoise(ground(32, 0), 30);
    EXPECT_EQ(dog.phase(), Phase::Suspicious);
    crew.wait(0.6f);
    EXPECT_EQ(guest.the<EyelessDog>().animator->layerWeight(EyelessDog::kGrowlLayer), 1);
    crew.wait(2.6f);
    EXPECT_EQ(dog.phase(), Phase::Calm);

    makeNoise(ground(32, 0), 44);
    // The waits add up: still aggressive at 11.5 seconds, only suspicious by 12.5, still so at
    // 35.5 and calm by 36.5. Each pair brackets the moment of a change.
    for (const auto& [wait, phase] : {std::pair{11.5f, Phase::Aggro},
                                      {1, Phase::Suspicious},
                                      {23, Phase::Suspicious},
                                      {1, Phase::Calm}}) {
        crew.wait(wait);
        EXPECT_EQ(dog.phase(), phase);
    }
}

TEST_F(Dog, DiesInTheZoneUnderTheMapAndBitesNoMore) {
    EyelessDog& dog = restingAt(ground(30, -6));
    // The agent steers the dog's position, so it is switched off before the dog is moved by hand.
    dog.navMeshAgent->setEnabled(false);
    dog.object().translate(kDown * 30.0f);
    crew.wait(0.3f);
    EXPECT_EQ(shownToGuest(), "die");

    // Back on the ground, where a living dog could bite the guest who walks up to it.
    dog.object().translate(kUp * 30.0f);
    crew.wait(2);
    guest.placeAt(ground(34, -3))
        .lookAt(dog.position())
        .picture("dog-dead")
        .walkTo(dog.position() + kForward);
    EXPECT_TRUE(isAlive(guest));
    EXPECT_EQ(dog.phase(), Phase::None);
}

TEST(DogAndVoice, ATalkingPlayerDrawsIt) {
    // Declared before the crew so that it outlives the phone it is plugged into.
    ToneMicrophone microphone;
    Crew crew(1);
    Phone& talker =
        crew.addPhone({.prepare = [&](TestRuntime& phone) { microphone.plugInto(phone); }}).join();
    crew.landAt("Experimentation");
    talker.placeAt({0, -1.4f, -16});
    crew.wait(1);
    Object& spawned = crew[0].world().instantiate(content::templates::eyelessDog, {{0, -1.4f, -28}, {}});
    auto& dog = crew[0].network().spawn(spawned).require<EyelessDog>();
    dog.walkSpeed = 0;
    // The talker stands 12 away in silence, and the dog must still be calm; after that, only the
    // microphone is switched on.
    crew.wait(6);
    ASSERT_EQ(dog.phase(), Phase::Calm);
    talker.tap("microphone");
    crew.waitUntil([&] { return !talker.mine<PlayerHealth>().IsAlive(); }, 15, "the dog");
}

} // namespace
