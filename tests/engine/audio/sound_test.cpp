/*
 * Plays synthesised tones through sound sources and measures what a listener would hear. An
 * audible runtime returns the stereo mix, which is judged by its loudness or by its strength at
 * one frequency, mostly against an earlier mix from the same test. Other tests cover playing time
 * without speakers, streams fed piece by piece, and synthesis away from the calling thread.
 */
#include "engine/audio/sound_source.h"
#include "engine/audio/sound_workshop.h"
#include "rig/hearing.h"

namespace {
using namespace rig;

// Loudness below this counts as silence, so that no test depends on exact zeros.
constexpr float kSilence = 1e-4f;

Samples lowTone() {
    return sineWave(400, 1);
}
Samples highTone() {
    return sineWave(8000, 1);
}

// Loops, so that the hum lasts however long a test listens. The runtime owns the source that is
// returned.
SoundSource& humAt(TestRuntime& phone, Vec3 position, Sound clip = lowTone) {
    auto& source = phone.makeWith<SoundSource>();
    source.object().setPosition(position);
    source.clip = clip;
    source.loop = true;
    source.spatialBlend = 1;
    source.maxDistance = 20;
    source.play();
    return source;
}

TEST(Sound, FadesWithDistanceAndIsSilentBeyondItsRangeUnlessFlat) {
    AudibleRuntime phone;
    phone.makeWith<Listener>();
    SoundSource& source = humAt(phone, {0, 0, 21});
    EXPECT_LT(loudness(phone.listen()), kSilence);
    source.object().setPosition({0, 0, 10});
    const float far = loudness(phone.listen());
    EXPECT_GT(far, 0.01f);
    source.object().setPosition({0, 0, 2});
    EXPECT_GT(loudness(phone.listen()), 4 * far);
    source.object().setPosition({0, 0, 500});
    // A flat source ignores distance: at 500, far beyond the range of 20, it is louder than it was
    // at 10.
    source.spatialBlend = 0;
    EXPECT_GT(loudness(phone.listen()), 8 * far);
}

TEST(Sound, ComesFromItsSideOfTheNewestListener) {
    AudibleRuntime phone;
    phone.makeWith<Listener>();
    humAt(phone, {3, 0, 0});
    const auto isOnTheRight = [&] {
        const StereoSamples mix = phone.listen();
        return loudness(mix.right) > loudness(mix.left);
    };
    EXPECT_TRUE(isOnTheRight());
    Object& turned = phone.makeWith<Listener>().object();
    // Turned half round, the newer listener has the source on its left. Once it is destroyed, the
    // older one hears again.
    turned.setRotation(euler(0, 180, 0));
    EXPECT_FALSE(isOnTheRight());
    turned.destroy();
    EXPECT_TRUE(isOnTheRight());
}

TEST(Sound, GroupsAndTheListenerVolumeScaleAndMuffleIt) {
    // Static, because a constant expression may hold the address of kVoices only if that has
    // static storage.
    static constexpr MixerGroup kVoices, kMuffled{.brightness = 0.05f, .parent = &kVoices};
    AudibleRuntime phone;
    phone.makeWith<Listener>();
    SoundSource& source = humAt(phone, kForward);
    // Sounds along with the looping hum, which gives one source a low and a high tone to compare.
    source.playOnce(highTone);
    source.group = &kVoices;
    const Samples plain = phone.listen().left;
    const float low = strengthAt(plain, 400);

    source.group = &kMuffled;
    auto& mixer = phone.shared<Mixer>();
    mixer.setLevel(kVoices, -20);
    mixer.listenerVolume = 20;
    const Samples muffled = phone.listen().left;
    // The parent's level of -20 decibels is a factor of 0.1, and the listener's volume of 20 makes
    // that 2. The high tone is doubled too, so ending below a quarter means that the group itself
    // removes more than seven eighths of it.
    EXPECT_NEAR(strengthAt(muffled, 400) / low, 2, 0.1);
    EXPECT_LT(strengthAt(muffled, 8000), strengthAt(plain, 8000) / 4);

    source.mute = true;
    EXPECT_LT(loudness(phone.listen()), kSilence);
}

TEST(Sound, PlayingFollowsTheClockWithOrWithoutSpeakers) {
    TestRuntime silent;
    AudibleRuntime audible;
    // The cast gives both pointers one type, without which the braced list has no type to deduce.
    // At pitch 2 the tone of one second lasts 0.5 s, between the two checks.
    for (TestRuntime* phone : {&silent, static_cast<TestRuntime*>(&audible)}) {
        auto& source = phone->makeWith<SoundSource>();
        source.clip = lowTone;
        source.pitch = 2;
        source.play();
        phone->wait(0.4f);
        EXPECT_TRUE(source.isPlaying());
        phone->wait(0.2f);
        EXPECT_FALSE(source.isPlaying());

        source.play();
        source.object().setActive(false);
        source.play();
        EXPECT_FALSE(source.isPlaying());
        source.playOnEnable = true;
        source.object().setActive(true);
        EXPECT_TRUE(source.isPlaying());
    }
}

TEST(Sound, AStreamGoesOnAfterRunningDry) {
    AudibleRuntime phone;
    auto& source = phone.makeWith<SoundSource>();
    for (const float hertz : {400.f, 1000.f}) {
        source.feed(sineWave(hertz, 0.1f));
        source.feed(sineWave(hertz, 0.1f));
        EXPECT_GT(strengthAt(phone.listen(0.1f).left, hertz), 0.1f);
        // Of 0.2 s fed, 0.1 s was heard and 0.06 s is left, so the source is drawn on about 0.04 s
        // ahead of the ear. The wait of 0.1 s then outlasts the rest.
        EXPECT_NEAR(source.secondsFedAhead(), 0.06f, 0.005f);
        phone.wait(0.1f);
        EXPECT_LT(loudness(phone.listen()), kSilence);
    }
}

TEST(Sound, IsSynthesisedInTheBackground) {
    SoundWorkshop workshop;
    workshop.order(highTone);
    std::optional<Samples> made;
    // Asks for a tone that was never ordered, behind one that was, and gives up after some ten
    // seconds.
    for (int tries = 0; tries < 10000 && !(made = workshop.collect(lowTone)); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->values, lowTone().values);
}

} // namespace
