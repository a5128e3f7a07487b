/*
 * Composes three looping tunes from note strings and builds the music player that carries them.
 * `perform` mixes a tune's lead, bass and drums into samples, and `build` hands the tunes to
 * `BoomBox`, which works through a hidden "music" child. Showing or hiding that child is enough to
 * switch the playing look too, since its start and disable events do so. The sound source is
 * shared by the player and by the tag that marks the music as a noise.
 */
#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/sounds.h"
#include "content/kit/synth.h"
#include "game/common/noise.h"
#include "game/items/boom_box.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

constexpr Vec3 kRightSpeaker{0.15f, -0.025f, -0.075f};

// Has the signature that `Tune::instrument` asks for, so it can be passed by name like the
// library's `chime` and `pluck`.
Wave reed(float length, float hertz) {
    return square(length, hertz).lowPass(2200).decay(length).fade(0.005f, 0.02f);
}

Wave bassString(float length, float hertz) {
    return saw(length, hertz).lowPass({900, 200}).decay(length);
}

/// Four bars of eight beats. In `drums`, one bar long, K is the kick, S the snare and h the hi-hat.
struct Tune {
    // Seconds for one step of `lead` and of `drums`; a step of `bass` lasts two. A full tune thus
    // has 32 marks in `lead` and 16 in `bass`.
    float beat;
    Wave (*instrument)(float length, float hertz);
    std::string_view lead, bass, drums;
};

Samples perform(const Tune& tune) {
    constexpr int kBeats = 32;
    const Wave kick = thud(0.16f, 70).level(0.6f),
               snare = noise(0.14f).bandPass(1900).decay(0.12f).level(0.35f),
               hat = noise(0.04f).highPass(6000).decay(0.03f).level(0.12f);
    // The bass is played at twice the beat, so its 16 notes fill the same 32 beats as the lead.
    // The longest tune, at 0.3 s a beat, lasts 9.6 s.
    Wave mix = melody(tune.lead, tune.beat, tune.instrument).level(0.45f) +
               melody(tune.bass, 2 * tune.beat, bassString, 0.05f).level(0.4f);
    for (int i = 0; i < kBeats; ++i) {
        // The bar starts again when it runs out: with eight letters, beat 8 plays letter 0.
        // `drums` must not be empty, or this would divide by zero.
        const char drum = tune.drums[i % tune.drums.size()];
        // Any letter but K and S plays the hi-hat, a space included, so the pattern has no way to
        // write a silent beat.
        mix.add(drum == 'K' ? kick : drum == 'S' ? snare : hat, float(i) * tune.beat);
    }
    // Wrapped at exactly 32 beats, 7.36 s for a beat of 0.23 s, so that the next round starts on
    // the beat. Distortion comes first, while the tails of the last notes are still in place.
    return mix.distorted(1.5f).wrapped(kBeats * tune.beat).level(0.6f);
}

Samples overtimeShuffle() {
    return perform(
        {0.23f, reed,
         "E4 . G4 A4 - G4 E4 D4  E4 . G4 B4 - A4 G4 .  C5 - B4 G4 A4 - E4 G4  F#4 D4 . B3 D4 F#4 E4 -",
         "E2 E3 E2 D3  G2 G3 G2 B2  A2 A3 C3 A2  B2 B2 D3 B2", "KhShKKSh"});
}

Samples tinMoon() {
    return perform(
        {0.3f, chime,
         "A4 - C5 F5 E5 - C5 .  D5 - A4 F4 G4 - A4 .  Bb4 - D5 G5 F5 - D5 Bb4  C5 E5 G4 - A4 G4 F4 -",
         "F2 . C3 A2  D2 . A2 F2  G2 . D3 Bb2  C3 C2 E2 F2", "KhhhShhK"});
}

// The first string ends in a space because the compiler joins it to the next; without it the notes
// A4 and G4 would run together as one.
Samples runForTheRamp() {
    return perform({0.17f, pluck,
                    "D4 A4 F4 D5 C#5 D5 A4 F4  G4 Bb4 E4 G4 F4 A4 D4 .  Bb4 D5 F5 D5 A4 D5 F5 D5  E5 C#5 A4 "
                    "G4 F4 E4 D4 .",
                    "D2 A2 D2 A2  G2 C3 D2 A2  Bb2 F2 D2 F2  A2 E2 A2 D2", "KSKSKSKS"});
}

Samples clatter() {
    return (thud(0.14f, 140) + crackle(0.12f, 120).level(0.3f)).level(0.5f);
}

Look describe() {
    Look look;
    look.add(bevelledBox({0.48f, 0.24f, 0.14f}, 0.018f), painted(rgb(0x7c3f78)));
    // Three discs share a centre, and each narrower one is thicker than the last, so it stands out
    // in front instead of being buried.
    look.add(lying(cylinder(0.078f, 0.016f)).at(kRightSpeaker).andMirrored(), steel);
    look.add(lying(cylinder(0.066f, 0.02f)).at(kRightSpeaker).andMirrored(), rubber);
    look.add(lying(cylinder(0.022f, 0.028f, 6)).at(kRightSpeaker).andMirrored(), brass);
    look.add(box({0.12f, 0.085f, 0.012f}).at({0, -0.035f, -0.072f}), darkSteel);
    look.add(box({0.4f, 0.03f, 0.012f}).at({0, 0.082f, -0.07f}), rubber);
    // Four buttons 0.028 apart, from -0.042 to 0.042, so the row is centred.
    look.add(box({0.022f, 0.02f, 0.014f}).at({-0.042f, 0.035f, -0.074f}).row(4, {0.028f, 0, 0}),
             safetyYellow);
    look.add(pipe({{0.17f, 0.11f, 0}, {0.17f, 0.19f, 0}, {0, 0.19f, 0}}, 0.012f, 5).andMirrored(), steel);
    return look;
}

/// A lit dial, and cones that pump.
Builder addPlayingLook(Builder model) {
    const Builder playing = model.child("playing").hidden();
    // Thirteen marks 0.03 apart, from -0.18 to 0.18, just in front of the dark strip of the dial.
    playing.shape(box({0.018f, 0.016f, 0.006f}).at({-0.18f, 0.082f, -0.078f}).row(13, {0.03f, 0, 0}),
                  greenGlow);
    const Builder cones = playing.child("cones");
    cones.shape(lying(cone(0.02f, 0.05f, 0.03f, 8)).at(kRightSpeaker).andMirrored(), darkSteel);
    // The cones jump 0.016 forward in 0.05 s and sink back by 0.23 s. That is one beat of the
    // first tune; the others pump at the same pace, since nothing here reads the tune.
    playing.add<Animator>().addState(
        "pumping", Clip().looping().offset(cones, {{0, {}}, {0.05f, {0, 0, -0.016f}}, {0.23f, {}}}));
    return playing;
}

void build(Builder& root) {
    const Hold hold{
        .grip = {0, 0.19f, 0}, .turn = {0, 125, 0}, .hand = {0.34f, -0.12f, 0.52f}, .wrist = {0, 0, 60}};
    const ItemParts parts = buildItem<describe>(root, {.weight = 7, .clatter = clatter, .hold = hold});
    auto& player = root.add<BoomBox>();
    player.songs = {overtimeShuffle, tinMoon, runForTheRamp};
    // Starts without a clip, as the songs are in `player.songs`. It loops because a tune is made
    // to run on from its end.
    player.audioSource = root.sound(nullptr, {.range = 25, .volume = 0.8f});
    player.audioSource->loop = true;

    // `bait` hangs on the root and the look on the model, so neither switches the other by itself;
    // the two events below link them. Both start hidden, which is the state of a silent boombox.
    const Builder bait = root.child("music").hidden(), playing = addPlayingLook(parts.model);
    auto& music = bait.add<ContinuousSoundTag>();
    music.audioSource = player.audioSource;
    music.isMusic = true;
    bait.event(show(playing)).actionOnStart = true;
    bait.event(hide(playing)).actionsOnDisable = true;
    player.soundBaitTrigger = bait;

    parts.item.ItemEvent =
        root.event(playSound(sounds::switchFlip, {.range = 8}), call(player, &BoomBox::ChangeSong));
    parts.item.commonAnimation = gestures::press;
    parts.item.EventOnDrop = root.event(call(player, &BoomBox::OnDrop));
    // Adds to what picking up already does; `onPickUp` belongs to the common item parts and must
    // keep its other actions.
    root.extend(parts.onPickUp, {call(player, &BoomBox::OnLocalPickUp)});
}

} // namespace

const Template templates::boombox = templateOf<build>("Boombox");

} // namespace content
