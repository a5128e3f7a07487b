/*
 * Gathers the state of the quota, the destination, the shop, the events and the items into one
 * GameData, and gives it back to them when hosting starts. The first instance on the host
 * registers itself and loads its slot; the quota code then reaches it through that registration to
 * save. A slot without a usable file loads as a default GameData, whose target of 0 starts a new
 * game.
 */
#include "game/economy/save_game.h"

#include "engine/scene/handset.h"
#include "game/economy/destination_board.h"
#include "game/economy/game_data.h"
#include "game/economy/quota.h"
#include "game/economy/shop.h"
#include "game/economy/sold_bodies.h"
#include "game/items/registry.h"
#include "game/sync/late_join.h"

namespace game {
namespace {

std::string formatted(const CalendarTime& time) {
    // 45300 seconds are 755 minutes, shown as 12:35; leftover seconds are dropped.
    const int minutes = int(time.secondsSinceMidnight) / 60;
    return fmt::format("{:02}.{:02}.{:04}  {:02}:{:02}", time.day, time.month, time.year, minutes / 60,
                       minutes % 60);
}

/// A body is nobody's in the next game, and could neither be posed nor seen.
bool outlastsTheGame(const std::string& itemName) {
    return itemName != Constants::BodyItemName;
}

template <class List>
List orEmpty(const std::optional<List>& list) {
    return list.value_or(List{});
}

} // namespace

void SaveLoadGameFile::SaveGame() {
    const auto [collected, amount, days] = quota->GetQuotaData();
    const auto [upgrades, stored] = terminalShop->GetNonConsumableItemsState();
    GameData gameData{.CollectedQuota = collected,
                      .TargetQuota = amount,
                      .RemainingDays = days,
                      .TargetPlanet = displayDestination->TargetPlanet,
                      .ShopMoney = terminalShop->Money,
                      .SaveDate = formatted(runtime().device<Handset>()->localTime()),
                      .LastConsumableOrder = terminalShop->consumableOrder,
                      .NonConsumableItemsNames = upgrades,
                      .NonConsumableItemsHideValue = stored,
                      .SyncEventsStates = std::vector<bool>(),
                      .BodysSoldIdsInThisQuota = ragdollPriceLimiter->SoldIdsInThisQuota};
    for (const auto& state : syncEvents) gameData.SyncEventsStates->push_back(state->IsActive);

    std::vector<InventoryItem*> items = findAll<InventoryItem>();
    // An item without a network id is left out, and so is a body.
    std::erase_if(items, [](const auto* item) { return !item->netId() || !outlastsTheGame(item->itemName); });
    gameData.SetUpItems(items);
    GameSaveSystem::SaveData(runtime(), gameData, fileName);
}

void SaveLoadGameFile::onStartClient() {
    if (!isServer()) return;
    // A later copy removes itself before it can load the file over the running game.
    if (instance(runtime())) return remove();
    shared<Registered>().one = this;
    fileName = GameSaveSystem::fileNameOf(stored().integer(Constants::GameSaveFileKey));
    loadGame(GameSaveSystem::LoadData(runtime(), fileName).value_or(GameData{}));
}

void SaveLoadGameFile::loadGame(const GameData& gameData) {
    // The quota goes first: with a target of 0 it resets the shop at once, which would undo a shop
    // loaded before it.
    quota->LoadQuota(gameData.CollectedQuota, gameData.TargetQuota, gameData.RemainingDays);
    displayDestination->restore(gameData.TargetPlanet);
    // The target tells a new game from a crew that has spent everything: both hold 0 money, but
    // just the new one gets the default.
    terminalShop->LoadData(gameData.TargetQuota != 0 ? gameData.ShopMoney : Constants::TerminalDefaultMoney,
                           orEmpty(gameData.LastConsumableOrder), orEmpty(gameData.NonConsumableItemsNames),
                           orEmpty(gameData.NonConsumableItemsHideValue));
    const std::vector<bool> states = orEmpty(gameData.SyncEventsStates);
    // With 3 saved states and 5 events, the last 2 events are left as they are; surplus states are
    // ignored.
    for (std::size_t i = 0; i < std::min(states.size(), syncEvents.size()); ++i)
        syncEvents[i]->SyncState(states[i]);
    ragdollPriceLimiter->SoldIdsInThisQuota = orEmpty(gameData.BodysSoldIdsInThisQuota);
    restoreItems(gameData);
}

void SaveLoadGameFile::restoreItems(const GameData& gameData) {
    const auto& known = allSpawnableItems->PrefabsByName;
    // The name is looked up before at(), which throws for a key that the map lacks.
    for (const auto& [name, pose] : gameData.wholeItemRows())
        if (known.contains(name) && outlastsTheGame(name))
            network().spawn(instantiate(known.at(name), pose)).keepAcrossLoads();
}

} // namespace game
