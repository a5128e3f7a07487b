#pragma once

#include "engine/formats/nrbf.h"
#include "engine/scene/component.h"

namespace game {
using namespace engine;

class InventoryItem;

/// What a save slot holds. The members' names, types and order are the file's.
struct GameData {
    using Names = std::vector<std::string>;
    struct ItemRow {
        std::string name;
        Pose pose;
    };

    int CollectedQuota = 0;
    /// 0 when the slot holds no game.
    int TargetQuota = 0;
    int RemainingDays = 0;
    int TargetPlanet = 0;
    int ShopMoney = 0;
    std::optional<std::string> SaveDate;
    /// A row of x, y and z for each item; rotations are Euler angles.
    std::optional<nrbf::Table> ItemsPositions;
    std::optional<nrbf::Table> ItemsRotations;
    std::optional<Names> ItemsNames;
    std::optional<Names> LastConsumableOrder;
    std::optional<Names> NonConsumableItemsNames;
    std::optional<std::vector<bool>> NonConsumableItemsHideValue;
    std::optional<std::vector<bool>> SyncEventsStates;
    std::optional<std::vector<int>> BodysSoldIdsInThisQuota;

    /// A carried item is saved upright on the ground below it.
    void SetUpItems(const std::vector<InventoryItem*>& items);
    /// The items that have a name, and a position and a rotation that can be used.
    std::vector<ItemRow> wholeItemRows() const;

    std::string encode() const;
    static std::optional<GameData> decode(std::string_view bytes);

    bool operator==(const GameData&) const = default;
};

/// The slots' files. A failure is logged.
namespace GameSaveSystem {

std::string fileNameOf(int slot);
/// Beside the data folder, not inside it; files already stored rely on that.
std::string pathOf(Runtime& runtime, const std::string& fileName);

void SaveData(Runtime& runtime, const GameData& data, const std::string& fileName);
/// A file that holds no record is moved aside, out of the next save's way.
std::optional<GameData> LoadData(Runtime& runtime, const std::string& fileName);
void DeleteSaveFile(Runtime& runtime, const std::string& fileName);

} // namespace GameSaveSystem
} // namespace game
