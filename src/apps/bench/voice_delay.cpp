/*
 * Measures how late one player's voice reaches another's speakers. Three runtimes, a caller, a
 * host and a hearer, are joined through the relay and ticked in one loop. The microphone derives
 * its calls from the same clock that the loop reads, so the moment a call is heard is enough to
 * tell its delay and nothing has to be passed along with the sound.
 */
#include "apps/bench/loopback_services.h"
#include "apps/bench/measures.h"
#include "engine/net/network.h"
#include "engine/voice/voice_chat.h"

#include <algorithm>

namespace bench {
using namespace engine;
namespace {

constexpr double kFrame = 1.0 / 60;
/// A short call begins at every whole multiple of the period, which is no multiple of a frame or a slice.
constexpr double kPeriod = 0.707, kCallLength = 0.1, kCallHertz = 500;
constexpr int kCalls = 11;
// The threshold is a tenth of the call's amplitude, so a call still counts when it arrives
// quieter.
constexpr float kCallAmplitude = 0.3f, kHeard = 0.03f;

class CallingMicrophone : public Microphone {
public:
    bool open() override {
        next_ = now();
        return true;
    }
    void close() override {}
    std::vector<float> read() override {
        std::vector<float> heard;
        // Makes just the samples that fell due since the last read and remembers where it stopped,
        // so reads neither overlap nor leave gaps.
        for (const double end = now(); next_ < end; next_ += 1.0 / kVoiceRate) {
            const double time = std::fmod(next_, kPeriod);
            heard.push_back(time < kCallLength ? kCallAmplitude * float(std::sin(2 * kPi * kCallHertz * time))
                                               : 0);
        }
        return heard;
    }

private:
    double next_ = 0;
};

void buildPlayer(Object& root) {
    root.add<Identity>();
    root.add<VoiceTracker>();
    root.add<VoiceBroadcaster>().isPositional = false;
    root.add<VoiceReceiver>();
}

constexpr Template kPlayer{"player", buildPlayer};
constexpr Template kRoom{
    "room", [](Object& scene) { scene.addChild("voice chat").add<VoiceChat>().isMuted = false; }};

Runtime::Options quiet() {
    return {.logSink = [](Severity, const std::string&) {}};
}

} // namespace

double voiceDelayMs() {
    LoopbackServices services;
    CallingMicrophone microphone;
    const auto speakers = Speakers::inMemory();
    Runtime host(quiet()), caller(quiet()), hearer(quiet());
    caller.provide<Microphone>(microphone);
    hearer.provide<Speakers>(*speakers);
    // Against the flow of the voice, so that each hop waits for the next phone's frame.
    Runtime* const phones[] = {&hearer, &host, &caller};
    for (Runtime* phone : phones) {
        phone->scenes().define(0, kRoom);
        phone->shared<Network>().allowSpawning(kPlayer);
    }

    LoopbackServices::Room room = services.openRoom(2);
    auto& hosting = host.shared<Network>();
    hosting.startHost(std::move(room.host), kRoom.name);
    // Connected before either client starts, so that no request for a player is missed.
    hosting.playerRequested.connect(
        [&](Connection& connection) { hosting.addPlayer(connection, host.world().instantiate(kPlayer)); });
    caller.shared<Network>().startClient(std::move(room.members[0]));
    hearer.shared<Network>().startClient(std::move(room.members[1]));

    std::vector<double> delays;
    double last = now(), lastHeard = 0;
    // Runs for twelve periods, about 8.5 seconds.
    for (const double end = last + (kCalls + 1) * kPeriod; last < end;) {
        sleepUntil(last + kFrame);
        const double time = now();
        for (Runtime* phone : phones) phone->tick(float(time - last));
        last = time;
        // Speakers in memory mix a frame's sound once it has passed; a device would start on it now.
        const Samples mix = speakers->takeMix().left;
        const auto onset =
            std::ranges::find_if(mix.values, [](float value) { return std::abs(value) > kHeard; });
        if (onset == mix.values.end()) continue;
        const double heardAt = time + double(onset - mix.values.begin()) / mix.rate;
        // Later frames of the same call are heard within a few hundredths of a second of each
        // other and are skipped; only a gap longer than a call marks a new one. Calls begin at
        // multiples of 0.707 s, so one heard at 7.19 began at 7.07 and the remainder, 0.12, is its
        // delay. This holds for delays shorter than a period.
        if (heardAt - std::exchange(lastHeard, heardAt) > kCallLength)
            delays.push_back(std::fmod(heardAt, kPeriod));
    }
    // Throws when no call was heard at all, since percentile refuses an empty list.
    return std::round(1000 * percentile(delays, 0.5));
}

} // namespace bench
