/*
 * Runs three phones over an in-memory network, the first as host, and measures how strongly a tone
 * from one phone's microphone comes out of each phone's speakers. The fixture connects them, gives
 * players to those who ask and unmutes the speaker. From then on simulated time moves through
 * wait(), so a test changes something, waits, then reads the mix or the voice state. The jitter
 * buffer's test needs no network.
 */
#include "engine/net/memory_network.h"
#include "engine/net/network.h"
#include "engine/voice/jitter_buffer.h"
#include "engine/voice/voice_chat.h"
#include "rig/hearing.h"

namespace {
using namespace rig;

constexpr VoiceRoom kLiving = 0, kDead = 1;
constexpr float kSilence = 1e-3f, kClearlyAudible = 0.05f;

void buildPlayer(Object& root) {
    root.add<Identity>();
    root.add<VoiceTracker>();
    root.add<VoiceBroadcaster>().room = kLiving;
    root.add<VoiceReceiver>().room = kLiving;
    // The ghost starts inactive, so a player talks and listens in kLiving until a test activates
    // it.
    Object& ghost = root.addChild("ghost");
    ghost.add<VoiceReceiver>().room = kDead;
    auto& whisper = ghost.add<VoiceBroadcaster>();
    whisper.room = kDead;
    whisper.isPositional = false;
    ghost.setActive(false);
}

void buildRoom(Object& scene) {
    scene.addChild("ears").add<Listener>();
    scene.addChild("voice chat").add<VoiceChat>();
}

constexpr Template kPlayer{"player", buildPlayer}, kRoom{"room", buildRoom};

struct Voice : testing::Test {
    static constexpr int kHost = 0, kSpeaker = 1, kHearer = 2;

    MemoryNetwork wire;
    std::vector<MemoryNetwork::Device*> devices;
    ToneMicrophone microphone;
    AudibleRuntime phones[3];

    Voice() {
        for (AudibleRuntime& phone : phones) {
            phone.scenes().define(0, kRoom);
            auto& network = phone.shared<Network>();
            network.allowSpawning(kPlayer);
            MemoryNetwork::Device& device = *devices.emplace_back(&wire.addDevice());
            // Each phone uses the first device's address, so the host must come first; on its own
            // pass, the device just added is that one.
            const Address host{devices[kHost]->host(), 7};
            if (&phone == phones)
                network.startHost(device.listen(host, 8), "room");
            else
                network.startClient(device.connect(host));
        }
        phones[kHost].shared<Network>().playerRequested.connect([this](Connection& connection) {
            phones[kHost].shared<Network>().addPlayer(connection, phones[kHost].world().instantiate(kPlayer));
        });
        microphone.plugInto(phones[kSpeaker]);
        wait(0.2f);
        chat(kSpeaker).isMuted = false;
    }

    void wait(float seconds) {
        // Time moves in whole frames and a part of one counts as one, so wait(kFrame) runs exactly
        // one.
        for (float passed = 0; passed < seconds; passed += kFrame) {
            wire.advance(kFrame);
            for (AudibleRuntime& phone : phones) phone.frames();
        }
    }
    VoiceChat& chat(int phone) { return *phones[phone].find<VoiceChat>(); }
    Object& player(int phone) { return phones[phone].shared<Network>().localPlayer()->object(); }
    VoiceState& speakerOn(int phone) { return *chat(phone).findPlayer(chat(kSpeaker).localName()); }

    Samples mixOf(int phone, float seconds = 0.1f) {
        // Drops what was mixed earlier, so the result holds just the coming seconds.
        phones[phone].speakers->takeMix();
        wait(seconds);
        return phones[phone].speakers->takeMix().left;
    }
    /// The tone's strength once a change has had time to arrive.
    float toneOn(int phone) {
        wait(0.6f);
        return strengthAt(mixOf(phone), ToneMicrophone::kHertz);
    }
};

TEST_F(Voice, IsHeardByTheOthersAndFadesWithDistance) {
    const float near = toneOn(kHearer);
    EXPECT_GT(near, kClearlyAudible);
    EXPECT_GT(toneOn(kHost), kClearlyAudible);
    EXPECT_LT(toneOn(kSpeaker), kSilence);

    Object& ears = phones[kHearer].find<Listener>()->object();
    ears.setPosition({0, 0, -15});
    EXPECT_THAT(toneOn(kHearer), testing::AllOf(testing::Gt(kSilence), testing::Lt(near / 2)));
    ears.setPosition({0, 0, -100});
    EXPECT_LT(toneOn(kHearer), kSilence);
    // The amplitude is the same on all three, even where the ears are now 100 away: distance
    // weakens the mix, not the voice state.
    for (const int phone : {kHost, kSpeaker, kHearer})
        EXPECT_NEAR(speakerOn(phone).amplitude(), 0.21f, 0.02f);
}

TEST_F(Voice, NothingIsSentFromAQuietRoomOrAMutedPhone) {
    ASSERT_GT(toneOn(kHearer), kClearlyAudible);
    microphone.gain = 0.01f;
    wait(0.6f);
    EXPECT_FALSE(speakerOn(kHost).isSpeaking());

    microphone.gain = 1;
    EXPECT_GT(toneOn(kHearer), kClearlyAudible);
    chat(kSpeaker).isMuted = true;
    EXPECT_LT(toneOn(kHearer), kSilence);
    EXPECT_FALSE(speakerOn(kHost).isSpeaking());
    EXPECT_FALSE(microphone.isOpen());
}

TEST_F(Voice, IsAllButUnbrokenWhenPacketsAreLost) {
    devices[kHearer]->loss = 0.05f;
    wait(0.6f);
    const float steady = loudness(mixOf(kHost));
    int dips = 0;
    // A frame adds 1 when it falls under 80 percent of the host's loss-free level. Six of 300 is 2
    // percent, less than the 5 percent loss, so lost packets can't all become gaps.
    for (int frame = 0; frame < 300; ++frame) dips += loudness(mixOf(kHearer, kFrame)) < steady * 0.8f;
    EXPECT_LE(dips, 6);
}

TEST_F(Voice, CatchesUpAfterAStall) {
    wait(0.3f);
    devices[kHearer]->stalled = true;
    wait(2);
    devices[kHearer]->stalled = false;
    EXPECT_GT(toneOn(kHearer), kClearlyAudible);
    // An audible tone alone proves little: playing out the whole two-second backlog would be
    // audible too, but far behind.
    EXPECT_LT(chat(kHearer).playbackOf(chat(kSpeaker).localName())->secondsFedAhead(), 0.25f);
}

TEST_F(Voice, TheDeadAreHeardByTheDeadAloneAtAnyDistance) {
    // The speaker needs its ghost's broadcaster and the hearer its ghost's receiver. The host's
    // ghost stays inactive, so the host stands for the living.
    for (const int phone : {kSpeaker, kHearer}) player(phone).descendant("ghost")->setActive(true);
    phones[kHearer].find<Listener>()->object().setPosition({0, 0, 500});
    EXPECT_GT(toneOn(kHearer), kClearlyAudible);
    EXPECT_LT(toneOn(kHost), kSilence);
    EXPECT_FALSE(speakerOn(kHost).isSpeaking());
}

TEST_F(Voice, APlaybackObjectIsNamedAfterItsPlayerAndGoesWithThem) {
    const std::string name = chat(kSpeaker).localName();
    const Ref<Object> playback = chat(kHearer).object().descendant("Voice " + name);
    const Ref<VoiceState> state = &speakerOn(kHearer);
    ASSERT_TRUE(playback);
    // One each for the host and the speaker; the hearer's own voice gets none.
    EXPECT_EQ(chat(kHearer).object().children().size(), 2u);

    phones[kSpeaker].shared<Network>().stop();
    wait(0.2f);
    EXPECT_FALSE(playback);
    EXPECT_FALSE(state);
    EXPECT_FALSE(microphone.isOpen());
}

TEST(JitterBuffer, PutsSlicesInOrderAndSurvivesRubbish) {
    VoiceEncoder encoder;
    VoiceDecoder decoder;
    std::vector<Bytes> slices;
    for (const float hertz : {300.f, 500.f, 700.f})
        slices.push_back(
            encoder.encode(std::span<const float, kSliceSamples>(sineWave(hertz, 0.02f).values)));

    JitterBuffer buffer;
    constexpr float kQueued = 0.1f;
    for (const int index : {0, 2}) buffer.put(index, slices[index]);
    buffer.take(0, kFrame);
    EXPECT_EQ(buffer.take(kQueued, kFrame).value().values, decoder.decode(slices[0]).values);
    // Slice 2 is waiting, but 1 is missing, so the buffer gives nothing instead of skipping ahead.
    EXPECT_FALSE(buffer.take(kQueued, kFrame));
    // Slice 0 arrives again after it was played and must be dropped: the next takes give 1, 2,
    // then nothing.
    for (const int index : {1, 0}) buffer.put(index, slices[index]);
    for (const int index : {1, 2})
        EXPECT_EQ(buffer.take(kQueued, kFrame).value().values, decoder.decode(slices[index]).values);
    EXPECT_FALSE(buffer.take(kQueued, kFrame));

    // Junk under the highest index must come out as silence, not as an empty result, on which
    // value() would throw.
    buffer.put(UINT32_MAX, Bytes(200, 0xff));
    EXPECT_EQ(loudness(buffer.take(kQueued, kFrame).value()), 0);
}

} // namespace
