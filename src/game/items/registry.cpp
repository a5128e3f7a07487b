/*
 * Makes, swaps and destroys networked items. onEnable fills the lookup by name that spawn reads,
 * so the component has to be enabled before anything is spawned. A replacement destroys the old
 * object, spawns a copy under the same name, carries some state over and then lets ease move the
 * copy down to a slightly scattered place on the ground. CmdDropItem and CmdDestroyItem bring
 * requests from clients to the private and public methods here.
 */
#include "game/items/registry.h"

#include "engine/physics/physics.h"
#include "game/common/constants.h"

namespace game {

Vec3 AllSpawnableItems::GetHitPoint(Vec3 startPoint) const {
    // Ground further down than this counts as none, and the start point comes back unchanged.
    constexpr float kReach = 120;
    const auto hit = shared<Physics>().raycast({startPoint, kDown}, kReach, {layerMask, Triggers::Ignore});
    return hit ? hit->point : startPoint;
}

InventoryItem* AllSpawnableItems::spawn(const std::string& itemName, Vec3 groundPoint, Quat rotation) {
    const auto recipe = PrefabsByName.find(itemName);
    if (recipe == PrefabsByName.end()) return nullptr;
    auto& item = instantiate(recipe->second, {groundPoint, rotation}).require<InventoryItem>();
    // The object is made with its origin on the ground point, then raised by its own offset so
    // that it rests there.
    item.object().translate(item.restingOffset());
    network().spawn(item.object());
    return &item;
}

void AllSpawnableItems::replace(Ref<Object> item, Vec3 dropPosition) {
    const InventoryItem* old = itemOn(item);
    if (!old) return;
    network().destroy(*item);
    // spawn adds the resting offset again, so taking it off here starts the copy exactly at
    // dropPosition. With an offset of 0.2 and a drop at height 5, the ground point passed is 4.8
    // and the item appears at 5.
    InventoryItem* fresh = spawn(old->itemName, dropPosition - old->restingOffset());
    if (!fresh) return;
    old->OnReplaced(*fresh);
    // A new copy comes with its template's capacity, so the old one's is carried over.
    if (old->isElectric) fresh->electricItem->capacity = old->electricItem->capacity;
    if (item->isKeptAcrossLoads()) fresh->object().keepAcrossLoads();
    run(ease(fresh->object(), scatter(GetHitPoint(dropPosition)) + old->restingOffset()));
}

void AllSpawnableItems::CmdDestroyAllInventoryItems(bool destroyTools) {
    if (!isServer()) return;
    // Without destroyTools, items whose Value is 0 are spared. Inactive objects are searched too,
    // or switched-off items would be left behind.
    for (InventoryItem* item : findAll<InventoryItem>(Inactive::Include))
        if ((destroyTools || item->Value != 0) && item->object().isKeptAcrossLoads() &&
            item->itemName != Constants::BodyItemName && item->netId())
            network().destroy(item->object());
}

void AllSpawnableItems::onEnable() {
    auto& registered = shared<Registered>().one;
    // The first registry to register stays; a later one removes itself before it builds a lookup.
    if (registered && registered != this) return remove();
    registered = this;
    PrefabsByName.clear();
    for (const Template& recipe : Prefabs) {
        const std::string& name = runtime().world().prototype(recipe).require<InventoryItem>().itemName;
        // The first template keeps a repeated name, and the loop ends there, so templates after
        // the repeat are not entered and spawn returns null for their names.
        if (!PrefabsByName.emplace(name, recipe).second)
            return log().error("two item templates are named \"{}\"", name);
    }
}

void AllSpawnableItems::destroyItem(Ref<Object> item) {
    if (itemOn(item)) network().destroy(*item);
}

/// Spreads what falls together, but never into or through a wall.
Vec3 AllSpawnableItems::scatter(Vec3 ground) const {
    // The ray starts a little above the ground so that it doesn't strike the floor, and runs past
    // the offset so that the item keeps clear of a wall. An offset of 0.3 and 0.4 is 0.5 long and
    // is tested over 0.75.
    constexpr float kSpread = 0.4f, kAboveGround = 0.15f, kClearance = 0.25f;
    const Vec3 offset{random().real(0, kSpread), 0, random().real(0, kSpread)};
    const bool isBlocked = shared<Physics>()
                               .raycast({ground + kUp * kAboveGround, offset}, length(offset) + kClearance,
                                        {layerMask, Triggers::Ignore})
                               .has_value();
    return isBlocked ? ground : ground + offset;
}

Routine AllSpawnableItems::ease(Ref<Object> item, Vec3 target) {
    constexpr float kRate = 0.2f;
    const Vec3 start = item->position();
    co_await eachStep(kRate, [&](float progress) {
        // The item can be destroyed while it is still moving, so the reference is tested at each
        // step.
        if (item) item->setPosition(blend(start, target, progress));
    });
}

} // namespace game
