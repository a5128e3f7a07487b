/*
 * Plays sounds through OpenAL, either on the default output or into memory. A `Device` owns the
 * context, the uploaded sounds and a filter; each channel holds one source and refers back to the
 * device, so channels must go before their speakers. On a real output a workshop synthesises in
 * the background, and a sound can be played once `lengthOnceReady` has uploaded it. In memory,
 * `advance` renders the elapsed time and `takeMix` hands it out.
 */
#include "engine/audio/speakers.h"

#include "engine/audio/sound_workshop.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Asked of the loopback device, used by `advance` to count frames and reported by `takeMix`, so
// all three must agree.
constexpr int kMemoryRate = 48000;
/// Volume settings and mixer groups may amplify; the device's limiter keeps the sum from clipping.
constexpr float kMaxGain = 32;

// OpenAL copies the values, so the samples may go at once. The caller owns the buffer, and the
// right context must be selected beforehand.
ALuint upload(const Samples& samples) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.values.data(),
                 ALsizei(samples.values.size() * sizeof(float)), samples.rate);
    return buffer;
}

} // namespace

struct Speakers::Device {
    struct Clip {
        ALuint buffer;
        float seconds;
    };

    /// Takes over `handle`. Null when it is null or cannot be used.
    static std::unique_ptr<Device> adopt(ALCdevice* handle, const ALCint* attributes) {
        if (!handle) return nullptr;
        if (ALCcontext* context = alcCreateContext(handle, attributes))
            return std::make_unique<Device>(handle, context);
        // Nobody else holds the handle by now, so a failure has to close it here.
        alcCloseDevice(handle);
        return nullptr;
    }

    Device(ALCdevice* handle, ALCcontext* context) : handle(handle), context(context) {
        select();
        // The mixer works out the loss over distance; the device only places the sound.
        alDistanceModel(AL_NONE);
        alGenFilters(1, &lowPass);
        alFilteri(lowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }
    Device(const Device&) = delete;
    // The order matters: buffers and filter are deleted while their context is selected, the
    // context is released before it is destroyed, and the device closes last. Channels must be
    // gone already, as OpenAL will not delete a buffer that a source still uses.
    ~Device() {
        select();
        for (const auto& [sound, clip] : clips) alDeleteBuffers(1, &clip.buffer);
        alDeleteFilters(1, &lowPass);
        alcSetThreadContext(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(handle);
    }

    /// Several phones may share a thread, so every call names its device first.
    void select() const { alcSetThreadContext(context); }
    bool isInMemory() const { return !workshop; }

    ALCdevice* handle;
    ALCcontext* context;
    ALuint lowPass = 0;
    // Filled by `lengthOnceReady` and kept until the device goes, so a sound is uploaded once.
    std::unordered_map<Sound, Clip> clips;
    /// Speakers in memory synthesise on the spot instead, so that what they mix is repeatable.
    std::optional<SoundWorkshop> workshop;
    // Left and right by turns, so two values for each frame.
    std::vector<float> interleavedMix;
    // What rounding left over, in frames; it can be slightly negative.
    double framesOwed = 0;
};

Speakers::Speakers(std::unique_ptr<Device> device) : device_(std::move(device)) {}
// Defined here because the `unique_ptr` needs the complete `Device` to delete it.
Speakers::~Speakers() = default;

std::unique_ptr<Speakers> Speakers::open() {
    auto device = Device::adopt(alcOpenDevice(nullptr), nullptr);
    if (!device) return nullptr;
    // Having a workshop is also what marks a real output: `isInMemory` tests nothing else.
    device->workshop.emplace();
    return std::unique_ptr<Speakers>(new Speakers(std::move(device)));
}

std::unique_ptr<Speakers> Speakers::inMemory() {
    // Pairs of an attribute and its value, ended by a zero.
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  kMemoryRate,
                                  0};
    auto device = Device::adopt(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
    if (!device) throw std::runtime_error("OpenAL cannot mix into memory");
    return std::unique_ptr<Speakers>(new Speakers(std::move(device)));
}

StereoSamples Speakers::takeMix() {
    // Leaves an empty mix behind, so the next call returns only what is rendered after this one.
    const std::vector<float> mix = std::exchange(device_->interleavedMix, {});
    StereoSamples stereo{{.rate = kMemoryRate}, {.rate = kMemoryRate}};
    for (std::size_t i = 0; i < mix.size(); ++i)
        (i % 2 ? stereo.right : stereo.left).values.push_back(mix[i]);
    return stereo;
}

void Speakers::prepare(Sound sound) {
    if (device_->workshop && !device_->clips.contains(sound)) device_->workshop->order(sound);
}

std::optional<float> Speakers::lengthOnceReady(Sound sound) {
    if (const auto known = device_->clips.find(sound); known != device_->clips.end())
        return known->second.seconds;
    const std::optional<Samples> samples = device_->workshop ? device_->workshop->collect(sound) : sound();
    // The caller has to ask again later; asking has already moved the sound to the head of the
    // queue if it was still waiting.
    if (!samples) return {};
    device_->select();
    // `Channel::play` finds its buffer here with `at`, which throws for a sound that has not come
    // this way.
    device_->clips[sound] = {upload(*samples), samples->seconds()};
    return samples->seconds();
}

std::unique_ptr<Speakers::Channel> Speakers::openChannel() {
    device_->select();
    ALuint source = 0;
    alGenSources(1, &source);
    // OpenAL leaves the name untouched when it has no source to give, so it is still 0.
    if (!source) return nullptr;
    alSourcef(source, AL_MAX_GAIN, kMaxGain);
    return std::unique_ptr<Channel>(new Channel(*device_, source));
}

void Speakers::advance(float seconds) {
    if (!device_->isInMemory()) return;
    device_->framesOwed += double(seconds) * kMemoryRate;
    // The remainder is carried over, so rounding errors do not add up. Steps of 1/90 second are
    // worth 533.33 frames each and render 533, 534 and 533, which makes 1600.
    const int frames = int(std::lround(device_->framesOwed));
    if (frames <= 0) return;
    device_->framesOwed -= frames;
    std::vector<float>& mix = device_->interleavedMix;
    const std::size_t end = mix.size();
    mix.resize(end + 2 * std::size_t(frames));
    alcRenderSamplesSOFT(device_->handle, &mix[end], frames);
}

// The source goes first, because buffers still queued on it cannot be deleted. A buffer set by
// `play` belongs to the device and stays.
Speakers::Channel::~Channel() {
    device_.select();
    alDeleteSources(1, &source_);
    for (const Piece& piece : pieces_) alDeleteBuffers(1, &piece.buffer);
}

void Speakers::Channel::adjust(const Hearing& hearing) {
    device_.select();
    alSourcef(source_, AL_GAIN, hearing.gain);
    alSourcef(source_, AL_PITCH, hearing.pitch);
    // By default OpenAL's listener faces down the negative z axis, hence the turned sign.
    alSource3f(source_, AL_POSITION, hearing.direction.x, hearing.direction.y, -hearing.direction.z);
    // Attaching a filter copies its settings into the source. One filter can therefore serve all
    // channels, but each change must be followed by attaching it again.
    alFilterf(device_.lowPass, AL_LOWPASS_GAINHF, hearing.brightness);
    alSourcei(source_, AL_DIRECT_FILTER, ALint(device_.lowPass));
}

void Speakers::Channel::play(Sound sound, float fromSecond) {
    device_.select();
    alSourcei(source_, AL_BUFFER, ALint(device_.clips.at(sound).buffer));
    // Set before the start, so that a sound that was silent for a while joins in at its true
    // position.
    alSourcef(source_, AL_SEC_OFFSET, fromSecond);
    alSourcePlay(source_);
}

void Speakers::Channel::setLooping(bool looping) {
    device_.select();
    alSourcei(source_, AL_LOOPING, looping);
}

void Speakers::Channel::append(const Samples& piece) {
    // A stream that ran dry starts again from its first piece, so those that were played must go first.
    dropPlayedPieces();
    // The upload relies on the context that `dropPlayedPieces` has just selected.
    pieces_.push_back({upload(piece), piece.seconds()});
    alSourceQueueBuffers(source_, 1, &pieces_.back().buffer);
    // Covers both the first piece and a stream that ran dry.
    if (!isPlaying()) alSourcePlay(source_);
}

float Speakers::Channel::secondsAhead() {
    // The offset counts from the start of what is still queued, so played pieces must leave both
    // the queue and the sum. With two pieces of 0.5 seconds left and an offset of 0.2, 0.8 remain.
    dropPlayedPieces();
    float played = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &played);
    float queued = 0;
    for (const Piece& piece : pieces_) queued += piece.seconds;
    return std::max(queued - played, 0.f);
}

bool Speakers::Channel::isPlaying() const {
    device_.select();
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Speakers::Channel::dropPlayedPieces() {
    device_.select();
    ALint played = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    // OpenAL hands buffers back in the order they were queued, so each one matches the first of
    // `pieces_`.
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        alDeleteBuffers(1, &buffer);
        pieces_.erase(pieces_.begin());
    }
}

} // namespace engine
