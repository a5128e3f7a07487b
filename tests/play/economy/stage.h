#pragma once

#include "game/economy/game_data.h"
#include "game/economy/quota.h"
#include "game/economy/shop.h"
#include "game/items/item.h"
#include "rig/crew.h"

/// What the tests of this folder set their stage with.
namespace rig {

inline constexpr std::string_view kCompany = game::Constants::CompanySceneName;
inline constexpr const char* kLights = "Coloured lights";
inline constexpr Vec3 kMidCabin{0, 0, 2}, kPorch{0, 0, -7.5f}, kFootOfSteps{0, -1.5f, -12.5f},
    kBeforeCounter{0, -1.5f, -28};

inline std::string firstSlot() {
    return game::GameSaveSystem::fileNameOf(0);
}

inline game::GameData savedGame(Phone& host) {
    return game::GameSaveSystem::LoadData(host, firstSlot()).value();
}

/// The first phone hosts from a slot that holds the record, and the others join.
struct ResumedCrew : Crew {
    ResumedCrew(int size, const game::GameData& saved) : Crew(0) {
        addPhone({.prepare = [&](TestRuntime& phone) {
            game::GameSaveSystem::SaveData(phone, saved, firstSlot());
        }}).host();
        while (this->size() < size) addPhone().join();
        wait(1);
    }
};

/// What one of the ship's boards reads.
inline std::string board(Phone& phone, std::string_view name) {
    return phone.object(name).descendant("reading")->require<WorldText>().text;
}

/// The loose and the carried ones, without the moon's loot.
inline std::vector<game::InventoryItem*> toolsOn(Phone& phone) {
    auto items = phone.findAll<game::InventoryItem>();
    std::erase_if(items, [](const auto* item) { return item->Value > 0; });
    return items;
}

inline bool hasLightsUp(Phone& phone) {
    return phone.object("ship").descendant(kLights)->isActive();
}

inline Phone& openTerminal(Phone& phone, std::string_view page) {
    phone.use("terminal").tap(page).crew.wait(0.1f);
    return phone;
}

} // namespace rig
