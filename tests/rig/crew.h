#pragma once

#include "rig/phone.h"

namespace rig {

struct LandingOptions {
    /// Names of items that lie on the cabin's floor at the launch.
    std::vector<std::string> aboard;
};

/// Phones in one process, on one in-memory network and one virtual clock.
class Crew {
public:
    /// The first phone hosts a local game and the others join it; all stand in the ship. With a size of 0
    /// there is no phone yet.
    explicit Crew(int size, std::uint64_t seed = 1);
    ~Crew();

    MemoryNetwork wire;
    /// For what must keep step with the phones.
    std::function<void()> beforeFrame;
    /// Off, no monster comes by the hour to kill a playthrough that is about something else.
    bool spawnersRun = false;
    /// Off, the ship holds only the items that a playthrough puts there.
    bool hasManual = false;

    Phone& operator[](int index) { return *phones_.at(index); }
    int size() const { return int(phones_.size()); }
    bool isOn(int index) const { return phones_.at(index) != nullptr; }
    /// Those that are switched on.
    std::vector<Phone*> phones() const;

    /// One more, at the menu.
    Phone& addPhone(const PhoneOptions& options = {});
    /// As if its battery had died. The others keep their numbers.
    void switchOff(int index);

    /// Sets the stage: the first phone, as host, puts a new item on that point of the ground. Returns its
    /// copy.
    game::InventoryItem& spawnItem(const std::string& itemName, Vec3 ground);

    void frame();
    void wait(float seconds);
    /// Throws, naming what it waited for, when the time runs out.
    void waitUntil(const std::function<bool()>& condition, float seconds,
                   std::string_view what = "a condition");

    // A player, who must be aboard, walks up to the lever and holds it.

    /// Returns when every phone is in the destination's scene, with the ship still high above it.
    void launch(int puller = 0);
    /// Returns when every phone is back in space.
    void leave(int puller = 0);
    /// Sets the destination and the cargo, launches, and returns when the ship stands with its door open.
    void landAt(std::string_view destination, const LandingOptions& options = {});
    void waitForLanding();
    void waitForScene(int index, float seconds);

private:
    std::uint64_t seed_;
    std::vector<std::unique_ptr<Phone>> phones_;
};

} // namespace rig
