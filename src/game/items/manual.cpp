#include "game/items/manual.h"

#include "game/common/constants.h"
#include "game/common/markers.h"
#include "game/items/inventory.h"
#include "game/items/registry.h"
#include "game/sync/local_player.h"

#include <algorithm>

namespace game {

void Manual::manualUIActivity(bool state) {
    if (std::exchange(isOpen, state) == state) return;
    if (const auto* tag = manualUI ? nullptr : ofLocalPlayer<ManualUITag>(runtime()))
        manualUI = tag->object();
    if (manualUI) manualUI->setActive(state);
}

void Manual::turnPage() {
    if (!isOpen || !manualUI) return;
    const std::vector<Object*>& pages = manualUI->children();
    const auto shown = std::size_t(std::ranges::find_if(pages, &Object::isActiveSelf) - pages.begin());
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->setActive(i == (shown + 1) % pages.size());
}

/// An item can leave the hands in too many ways for each to be wired.
void Manual::onFrame() {
    const auto* inventory = ofLocalPlayer<Inventory>(runtime());
    manualUIActivity(inventory && inventory->heldItem() == object().get<InventoryItem>());
}

Routine ManualSupply::keepSupplied() {
    // Long enough for a saved game to bring its own.
    constexpr float kInterval = 2;
    for (;;) {
        co_await seconds(kInterval);
        auto* registry = AllSpawnableItems::instance(runtime());
        if (registry && isLive() && runtime().scenes().activeIndex() == scenes::kShip &&
            !find<Manual>(Inactive::Include))
            registry->spawn(itemName, position(), object().rotation());
    }
}

} // namespace game
