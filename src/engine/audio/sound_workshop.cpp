/*
 * Synthesises ordered sounds on worker threads. The mutex guards the queue and the orders, while
 * the synthesis itself runs unlocked so that callers need not wait for it.
 */
#include "engine/audio/sound_workshop.h"

#include <algorithm>

namespace engine {
namespace {

/// With two, a click does not have to wait for a piece of music.
constexpr int kWorkers = 2;

} // namespace

SoundWorkshop::SoundWorkshop() {
    for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this](std::stop_token stop) { work(stop); });
}

void SoundWorkshop::order(Sound sound) {
    const std::scoped_lock lock(mutex_);
    if (!orders_.try_emplace(sound).second) return;
    queue_.push_back(sound);
    wake_.notify_one();
}

std::optional<Samples> SoundWorkshop::collect(Sound sound) {
    order(sound);
    const std::scoped_lock lock(mutex_);
    // Extracting removes the order too, so asking for the sound again would synthesise it anew.
    if (orders_[sound]) return std::move(orders_.extract(sound).mapped());
    // If nothing was erased, a worker already has the sound, and queueing it again would make it
    // twice.
    if (std::erase(queue_, sound) > 0) queue_.push_front(sound);
    return {};
}

void SoundWorkshop::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        const Sound sound = queue_.front();
        queue_.pop_front();
        lock.unlock();
        Samples samples = sound();
        lock.lock();
        orders_[sound] = std::move(samples);
    }
}

} // namespace engine
