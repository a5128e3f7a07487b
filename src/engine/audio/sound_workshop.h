#pragma once

#include "engine/audio/samples.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace engine {

/// Synthesises sounds in the background, so that a long one never stalls a frame.
class SoundWorkshop {
public:
    SoundWorkshop();

    /// Makes the sound when nothing is more urgent.
    void order(Sound sound);
    /// Hands the sound over if it is finished, and otherwise moves it to the head of the queue.
    std::optional<Samples> collect(Sound sound);

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Sound> queue_;
    /// Every sound that was ordered and not yet collected; empty until it is finished.
    std::unordered_map<Sound, std::optional<Samples>> orders_;
    std::vector<std::jthread> workers_;
};

} // namespace engine
