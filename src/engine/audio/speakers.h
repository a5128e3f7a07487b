#pragma once

#include "engine/audio/samples.h"
#include "engine/core/math.h"

#include <memory>
#include <optional>

namespace engine {

/// How something sounds from where the listener stands.
struct Hearing {
    float gain = 1;
    float pitch = 1;
    /// What is left of the high frequencies, from 0 to 1.
    float brightness = 1;
    /// In the listener's space.
    Vec3 direction = kForward;
};

struct StereoSamples {
    Samples left;
    Samples right;
};

/// The sound device: `runtime.provide<Speakers>(*speakers)`. A runtime without one runs silently.
class Speakers {
public:
    class Channel;

    /// Null when the machine has no sound device.
    static std::unique_ptr<Speakers> open();
    /// Mixes into memory, in step with the clock of the runtime that it is provided to.
    static std::unique_ptr<Speakers> inMemory();
    ~Speakers();

    /// What speakers in memory have mixed since the last call.
    StereoSamples takeMix();

    /// Starts to synthesise a sound that may be wanted soon.
    void prepare(Sound sound);
    /// Its length in seconds; nothing while it is still being synthesised.
    std::optional<float> lengthOnceReady(Sound sound);
    /// Null when all are in use.
    std::unique_ptr<Channel> openChannel();
    /// Tells speakers in memory that time has passed.
    void advance(float seconds);

private:
    struct Device;
    explicit Speakers(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device_;
};

/// Plays either one sound or a stream, and falls silent when it is destroyed.
class Speakers::Channel {
public:
    Channel(const Channel&) = delete;
    ~Channel();

    void adjust(const Hearing& hearing);
    /// The sound must be ready.
    void play(Sound sound, float fromSecond);
    void setLooping(bool looping);
    void append(const Samples& piece);
    /// How much of what was appended has not been played.
    float secondsAhead();
    bool isPlaying() const;

private:
    friend class Speakers;
    struct Piece {
        unsigned buffer;
        float seconds;
    };

    Channel(Device& device, unsigned source) : device_(device), source_(source) {}
    void dropPlayedPieces();

    Device& device_;
    unsigned source_;
    std::vector<Piece> pieces_;
};

} // namespace engine
