#include "engine/voice/jitter_buffer.h"

namespace engine {
namespace {

/// In seconds: the silence put ahead of each utterance, what must stay queued, and the queue that is too
/// long.
constexpr float kCushion = 0.04f, kReserve = 0.015f, kLongestQueue = 0.18f;
constexpr float kLongestFrameAllowedFor = 0.06f;
/// In slices: a longer hole is a pause, and a number further back is a speaker who began to count anew.
constexpr std::uint32_t kLongestHole = 5, kMemory = 50;

} // namespace

void JitterBuffer::put(std::uint32_t sequence, Bytes slice) {
    const bool isTooLate = sequence < expected_ && expected_ - sequence <= kMemory;
    if (isTooLate) return;
    waiting_[sequence] = std::move(slice);
    if (waiting_.size() > kMemory) waiting_.erase(waiting_.begin());
}

std::optional<Samples> JitterBuffer::take(float secondsQueued, float secondsUntilNextCall) {
    if (!isFlowing_) {
        if (waiting_.empty()) return {};
        isFlowing_ = true;
        expected_ = waiting_.begin()->first;
        return Samples{std::vector<float>(std::size_t(std::max(kCushion - secondsQueued, 0.f) * kVoiceRate)),
                       kVoiceRate};
    }

    const std::uint32_t hole = waiting_.empty() ? 0 : waiting_.begin()->first - expected_;
    if (!waiting_.empty() && (hole <= filled_ || hole > kLongestHole)) {
        const auto slice = waiting_.extract(waiting_.begin());
        expected_ = slice.key() + 1;
        filled_ = 0;
        Samples samples = decoder_.decode(slice.mapped());
        // After a stall, catching up matters more than every word.
        if (secondsQueued > kLongestQueue) samples.values.clear();
        return samples;
    }

    if (secondsQueued > kReserve + std::min(secondsUntilNextCall, kLongestFrameAllowedFor)) return {};
    if (filled_ == kLongestHole) {
        isFlowing_ = false;
        filled_ = 0;
        return {};
    }
    ++filled_;
    return decoder_.invent();
}

} // namespace engine
