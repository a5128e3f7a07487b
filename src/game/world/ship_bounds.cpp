/*
 * Keeps the ship, its items and the players across scene changes. settle registers the first ship
 * on a phone, measures its box and sorts the items by it; ActionDontDestroyOnLoadItems can ask for
 * the sorting again.
 */
#include "game/world/ship_bounds.h"

#include "game/items/item.h"
#include "game/sync/player_anchors.h"

namespace game {

bool DontDrestroyOnLoad::IsWithinBounds(Vec3 point) const {
    // Turned into the ship's own axes, so that the box fits at any rotation. center is fixed in
    // settle, so the box does not follow a ship that moves later.
    const Vec3 offset = glm::abs(inverse(object().rotation()) * (point - center));
    return offset.x <= halfSize.x && offset.y <= halfSize.y && offset.z <= halfSize.z;
}

void DontDrestroyOnLoad::MoveToDontDestroyOnLoad() {
    for (InventoryItem* item : findAll<InventoryItem>()) {
        if (item->carrying && item->mesh && isServer()) item->object().setPosition(item->mesh->position());
        if (item->carrying || IsWithinBounds(item->position()))
            item->object().keepAcrossLoads();
        else
            item->object().moveToActiveScene();
    }
    for (InfoItemHolder* player : findAll<InfoItemHolder>(Inactive::Include))
        player->object().keepAcrossLoads();
}

void DontDrestroyOnLoad::onStartClient() {
    // The host has settled in onStartServer; a second call would find this very ship registered
    // and destroy it.
    if (!isServer()) settle();
}

void DontDrestroyOnLoad::onTriggerEnter(Collider& other) {
    if (other.object().getInParents<InfoItemHolder>()) other.object().keepAcrossLoads();
}

void DontDrestroyOnLoad::settle() {
    if (!instance(runtime()))
        shared<First>().ship = this;
    else if (isServer())
        return network().destroy(identity().object());
    object().keepAcrossLoads();
    const auto& boxCollider = object().require<BoxCollider>();
    // IsWithinBounds reads both, so they must be set before the items are sorted.
    center = object().toWorld(boxCollider.center());
    halfSize = boxCollider.size() / 2.0f;
    MoveToDontDestroyOnLoad();
}

void ActionDontDestroyOnLoadItems::StartAction() {
    if (auto* ship = DontDrestroyOnLoad::instance(runtime()); ship && move) ship->MoveToDontDestroyOnLoad();
}

} // namespace game
