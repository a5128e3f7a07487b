/*
 * Plays a phone's item actions through its touch controls and looks up the items they act on.
 * Picking up joins the pieces: find, walk, use, then check the hand. The actions here end by
 * letting the whole crew's clock run on, so that a following tap counts.
 */
#include "game/items/inventory.h"
#include "game/items/registry.h"
#include "rig/crew.h"

namespace rig {
using namespace game;
namespace {

/// Slots ignore a tap that follows the last change too closely.
constexpr float kBetweenTaps = 0.2f;

} // namespace

Phone& Phone::pickUp(std::string_view itemName) {
    walkTo(nearestLooseItem(itemName).position(), 1.5f);
    // The walk may change which item is nearest, so the search runs again on arrival.
    const Ref wanted = nearestLooseItem(itemName);
    // Nobody can look straight down at their own feet.
    if (length(flattened(wanted->position() - position())) < 0.45f)
        lookAt(wanted->position()).steer({0, -1}, 0.2f);
    // Passed as an object, because a name could pick a different one.
    use(wanted->object());
    if (heldItem() != wanted.get())
        throw std::runtime_error(fmt::format("{} could not pick up \"{}\"", nickname, itemName));
    crew.wait(kBetweenTaps);
    return *this;
}

Phone& Phone::drop() {
    tap("drop");
    crew.wait(kBetweenTaps);
    return *this;
}

Phone& Phone::select(int slot) {
    tap(fmt::format("slot {}", slot));
    crew.wait(kBetweenTaps);
    return *this;
}

Phone& Phone::useItem(float holdSeconds) {
    fingers.hold("use item", holdSeconds);
    crew.wait(kBetweenTaps);
    return *this;
}

InventoryItem* Phone::heldItem() {
    return mine<Inventory>().heldItem();
}

// Both phones know the item by the same network id.
InventoryItem& Phone::copyOf(const InventoryItem& item) {
    return Ref(network().resolve(item.netId()))->object().require<InventoryItem>();
}

InventoryItem& Phone::nearestLooseItem(std::string_view itemName) {
    InventoryItem* nearest = nullptr;
    // Strictly nearer wins, so of two equally near items the first found stays.
    for (InventoryItem* item : findAll<InventoryItem>())
        if (item->itemName == itemName && !item->carrying &&
            (!nearest || distance(item->position(), position()) < distance(nearest->position(), position())))
            nearest = item;
    if (!nearest)
        throw std::runtime_error(fmt::format("no \"{}\" lies about on {}'s phone", itemName, nickname));
    return *nearest;
}

// Returns the first phone's instance; other phones reach theirs with `copyOf`.
InventoryItem& Crew::spawnItem(const std::string& itemName, Vec3 ground) {
    InventoryItem* item = (*this)[0].the<AllSpawnableItems>().spawn(itemName, ground);
    if (!item) throw std::runtime_error(fmt::format("there is no item named \"{}\"", itemName));
    wait(0.1f);
    return *item;
}

} // namespace rig
