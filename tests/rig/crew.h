#pragma once

#include "rig/phone.h"

namespace rig {

/// Phones in one process, on one in-memory network and one virtual clock.
class Crew {
public:
    /// The first phone hosts a local game and the others join it; all stand in the ship. With a size of 0
    /// there is no phone yet.
    explicit Crew(int size, std::uint64_t seed = 1);
    ~Crew();

    MemoryNetwork wire;

    Phone& operator[](int index) { return *phones_.at(index); }
    int size() const { return int(phones_.size()); }
    /// Those that are switched on.
    std::vector<Phone*> phones() const;

    /// One more, at the menu.
    Phone& addPhone(const PhoneOptions& options = {});
    /// As if its battery had died. The others keep their numbers.
    void switchOff(int index);

    void frame();
    void wait(float seconds);
    /// Throws, naming what it waited for, when the time runs out.
    void waitUntil(const std::function<bool()>& condition, float seconds,
                   std::string_view what = "a condition");

private:
    std::uint64_t seed_;
    std::vector<std::unique_ptr<Phone>> phones_;
};

} // namespace rig
