/*
 * Turns a game's state into one record and back, and stores that record in the slot's file. One
 * list of members drives both directions, so writing and reading cannot drift apart. Items lie in
 * three parallel lists, joined by index: they are filled together and read back row by row,
 * without the rows that cannot be used. Loading gives nothing both for an absent file and for one
 * that does not decode, so the caller needs just one fallback.
 */
#include "game/economy/game_data.h"

#include "engine/core/files.h"
#include "game/common/constants.h"
#include "game/items/registry.h"

#include <system_error>

namespace game {
namespace {

constexpr const char* kClassName = "GameData";
constexpr int kAxes = 3;

// Data is const when encoding and mutable when decoding, which lets one list serve both. A renamed
// entry would no longer be found in files already written, and would read as 0 or as an empty
// optional.
template <class Data, class Visit>
void forEachMember(Data& data, Visit visit) {
    visit("CollectedQuota", data.CollectedQuota);
    visit("TargetQuota", data.TargetQuota);
    visit("RemainingDays", data.RemainingDays);
    visit("TargetPlanet", data.TargetPlanet);
    visit("ShopMoney", data.ShopMoney);
    visit("SaveDate", data.SaveDate);
    visit("ItemsPositions", data.ItemsPositions);
    visit("ItemsRotations", data.ItemsRotations);
    visit("ItemsNames", data.ItemsNames);
    visit("LastConsumableOrder", data.LastConsumableOrder);
    visit("NonConsumableItemsNames", data.NonConsumableItemsNames);
    visit("NonConsumableItemsHideValue", data.NonConsumableItemsHideValue);
    visit("SyncEventsStates", data.SyncEventsStates);
    visit("BodysSoldIdsInThisQuota", data.BodysSoldIdsInThisQuota);
}

void readMember(const nrbf::Record& record, const char* name, int& member) {
    member = record.get<int>(name).value_or(0);
}

template <class T>
void readMember(const nrbf::Record& record, const char* name, std::optional<T>& member) {
    member = record.get<T>(name);
}

void addRow(nrbf::Table& table, Vec3 row) {
    table.cells.insert(table.cells.end(), {row.x, row.y, row.z});
    ++table.rows;
}

/// Nothing, too, for numbers that only a damaged file holds, and that would upset the physics and the
/// clients.
std::optional<Vec3> rowOf(const std::optional<nrbf::Table>& table, std::size_t index) {
    constexpr float kLargest = 1e4f;
    // Index 2 needs (2 + 1) * 3 = 9 cells, so a table cut short at 8 still gives rows 0 and 1.
    if (!table || table->columns != kAxes || (index + 1) * kAxes > table->cells.size()) return std::nullopt;
    const float* cell = &table->cells[index * kAxes];
    const Vec3 row{cell[0], cell[1], cell[2]};
    // A NaN among the cells makes this comparison false, so such a row is refused as well.
    return length(row) < kLargest ? std::optional(row) : std::nullopt;
}

} // namespace

void GameData::SetUpItems(const std::vector<InventoryItem*>& items) {
    ItemsPositions = ItemsRotations = nrbf::Table{.columns = kAxes};
    ItemsNames.emplace();
    // Each pass adds one entry to all three lists; skipping one of them would shift the later
    // items onto their neighbours' places.
    for (const InventoryItem* item : items) {
        const Ref registry = AllSpawnableItems::instance(item->runtime());
        addRow(*ItemsPositions, item->carrying
                                    ? registry->GetHitPoint(item->position()) + item->restingOffset()
                                    : item->position());
        addRow(*ItemsRotations, item->carrying ? Vec3() : eulerAngles(item->object().localRotation()));
        ItemsNames->push_back(item->itemName);
    }
}

std::vector<GameData::ItemRow> GameData::wholeItemRows() const {
    std::vector<ItemRow> rows;
    // The names set the count. Testing the optional first keeps an absent list from being
    // dereferenced, and gives no rows.
    for (std::size_t i = 0; ItemsNames && i < ItemsNames->size(); ++i) {
        const auto position = rowOf(ItemsPositions, i), angles = rowOf(ItemsRotations, i);
        if (position && angles) rows.push_back({(*ItemsNames)[i], {*position, euler(*angles)}});
    }
    return rows;
}

std::string GameData::encode() const {
    nrbf::Record record{.className = kClassName};
    forEachMember(*this, [&](const char* name, const auto& member) { record.add(name, member); });
    return nrbf::write(record, Constants::kRecordLibrary);
}

std::optional<GameData> GameData::decode(std::string_view bytes) {
    const auto record = nrbf::read(bytes);
    // A record of another class is refused outright, but a missing member is not a failure: it
    // takes its empty value.
    if (!record || record->className != kClassName) return std::nullopt;
    GameData data;
    forEachMember(data, [&](const char* name, auto& member) { readMember(*record, name, member); });
    return data;
}

std::string GameSaveSystem::fileNameOf(int slot) {
    return fmt::format("{}{}", Constants::GameSaveFileKey, slot);
}

std::string GameSaveSystem::pathOf(Runtime& runtime, const std::string& fileName) {
    return runtime.dataFolder() + fileName;
}

void GameSaveSystem::SaveData(Runtime& runtime, const GameData& data, const std::string& fileName) {
    // A failed write ends here as a log entry, so that play goes on without the save.
    try {
        writeFile(pathOf(runtime, fileName), data.encode());
    } catch (const std::system_error& failure) {
        runtime.log().error("the game is not saved: {}", failure.what());
    }
}

std::optional<GameData> GameSaveSystem::LoadData(Runtime& runtime, const std::string& fileName) {
    const std::string path = pathOf(runtime, fileName);
    if (!fileExists(path)) return std::nullopt;
    if (auto data = GameData::decode(readFile(path).value_or(""))) return data;
    try {
        // The move happens while this message is put together, since moveAside supplies the new
        // path; without the call the file would stay in its place.
        runtime.log().warn("{} holds no saved game; it is kept as {}", path, moveAside(path));
    } catch (const std::system_error& failure) {
        runtime.log().error("{} holds no saved game, and cannot be moved aside: {}", path, failure.what());
    }
    return std::nullopt;
}

void GameSaveSystem::DeleteSaveFile(Runtime& runtime, const std::string& fileName) {
    if (const auto failure = removeFile(pathOf(runtime, fileName)))
        runtime.log().error("Error deleting file: {}", *failure);
}

} // namespace game
