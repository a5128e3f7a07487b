/*
 * Runs several phones in lockstep: a frame calls the hook, then moves the network on, then gives
 * each phone its turn in the order they were added. Both waits are built on that step, so the
 * phones share one course of time. A phone switched off leaves an empty slot, so the others keep
 * their indices.
 */
#include "rig/crew.h"

#include "game/enemies/sand_worm.h"
#include "game/enemies/spawner.h"
#include "game/items/manual.h"

namespace rig {

Crew::Crew(int size, std::uint64_t seed) : seed_(seed) {
    for (int i = 0; i < size; ++i) i == 0 ? addPhone().host() : addPhone().join();
    if (size > 0) wait(0.6f);
}

Crew::~Crew() = default;

std::vector<Phone*> Crew::phones() const {
    std::vector<Phone*> running;
    for (const auto& phone : phones_)
        if (phone) running.push_back(phone.get());
    return running;
}

Phone& Crew::addPhone(const PhoneOptions& options) {
    // `size()` is read before the new phone is in the list, so it is that phone's index: with seed
    // 1, the third phone gets number 2 and seed 102.
    Phone& phone =
        *phones_.emplace_back(std::make_unique<Phone>(*this, size(), seed_ * 100 + size(), options));
    wait(0.1f);
    return phone;
}

void Crew::switchOff(int index) {
    phones_.at(index)->link.stalled = true;
    phones_.at(index).reset();
}

void Crew::frame() {
    if (beforeFrame) beforeFrame();
    wire.advance(kFrame);
    for (Phone* phone : phones()) {
        for (auto* spawner : phone->findAll<game::Spawner>()) spawner->setEnabled(spawnersRun);
        if (auto* worms = phone->find<game::spawnSandWorm>()) worms->setEnabled(spawnersRun);
        if (auto* supply = phone->find<game::ManualSupply>()) supply->setEnabled(hasManual);
        phone->frames();
    }
}

void Crew::wait(float seconds) {
    for (long left = std::lround(seconds / kFrame); left > 0; --left) frame();
}

void Crew::waitUntil(const std::function<bool()>& condition, float seconds, std::string_view what) {
    // Checked before a frame runs, so a condition that already holds costs no time.
    for (long left = std::lround(seconds / kFrame); !condition(); --left) {
        if (left <= 0) throw std::runtime_error(fmt::format("waited {} s in vain for {}", seconds, what));
        frame();
    }
}

} // namespace rig
