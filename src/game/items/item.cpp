#include "game/items/item.h"

#include "engine/physics/rigid_body.h"
#include "game/common/layers.h"
#include "game/common/noise.h"
#include "game/items/inventory.h"
#include "game/items/registry.h"
#include "game/sync/local_player.h"
#include "game/sync/network_parenting.h"
#include "game/sync/player_anchors.h"

namespace game {

void ElectricItem::UpdateStatus(float newCapacity, bool discharge) {
    capacity = newCapacity;
    isDiscarged = discharge;
}

Vec3 InventoryItem::restingOffset() const {
    return spawnOffset ? spawnOffset->localPosition() * object().localScale().x : Vec3();
}

Object* InventoryItem::holder() const {
    return object().require<NetworkParenting>().PlayerOwner.get().get();
}

bool InventoryItem::isInLocalSlot() const {
    const auto* inventory = ofLocalPlayer<Inventory>(runtime());
    return inventory && inventory->slotOf(this);
}

void InventoryItem::LocalMakeAction(bool& active) {
    callIfSet(ItemEvent);
    if (!isSwitch()) return;
    active = !active;
    (active ? ItemOn : ItemOff)->Action();
}

void InventoryItem::LocalDrop() {
    callIfSet(EventOnDrop);
    isActive = LocalIsActive = false;
}

void InventoryItem::takeMeshBack() {
    if (!mesh) return;
    mesh->setParent(&object());
    mesh->setLocalPosition({});
    mesh->setLocalRotation({});
    mesh->setActive(true);
}

void InventoryItem::removeBody() {
    auto* body = object().get<RigidBody>();
    if (!body) return;
    // Removal waits for the end of the frame, and a drop in this very frame must not take it for a live one.
    body->setEnabled(false);
    body->remove();
}

void InventoryItem::onStartClient() {
    if (auto* body = object().get<RigidBody>(); body && !isServer()) body->setKinematic(true);
    if (const auto* inventory = ofLocalPlayer<Inventory>(runtime()); inventory && inventory->LimitedPickUp)
        changeLayerRecursively(object(), layers::kNotActiveItems);
    // Not asked of the host: its answer could come after a drop, and leave the item carried by nobody.
    // The frame lets listeners subscribe.
    if (carrying)
        after(0, [this] {
            if (carrying) applyCarrying(true);
        });
    if (isSwitch() && isActive) {
        LocalIsActive = true;
        ItemOn->Action();
    }
}

void InventoryItem::onStep() {
    if (!isServer() || !netId()) return;
    if (const Object* player = holder()) {
        lastHeldFrom = player->require<InfoItemHolder>().Head->position();
    } else if (!mesh || object().require<NetworkParenting>().isOwnedByPlayer) {
        // Its holder has left the game, and the mesh has gone with their hands.
        if (auto* registry = AllSpawnableItems::instance(runtime()))
            registry->replace(object(), lastHeldFrom.value_or(position()));
    }
}

void InventoryItem::onDestroy() {
    if (mesh) mesh->destroy();
    OnDestroyed();
}

bool InventoryItem::isNews(NetId actor) const {
    const Identity* local = network().localPlayer();
    return !local || (local->id() != actor && !isInLocalSlot());
}

void InventoryItem::putOutOfReach(bool, bool) {
    ItemColider->setEnabled(false);
    removeBody();
    if (auto* clatter = object().get<PlaySoundOnCollision>()) clatter->StopReaction();
}

void InventoryItem::relayCarrying(bool newValue) {
    after(0, [this, newValue] { RpcOnCarryingChange(newValue); });
}

void InventoryItem::applyCarrying(bool newValue) {
    const bool isLoose = !newValue && !isHandedIn;
    ItemColider->setEnabled(isLoose);
    if (!isLoose) {
        removeBody();
    } else if (const auto* old = object().get<RigidBody>(); !old || !old->isEnabled()) {
        auto& body = object().add<RigidBody>();
        body.setKinematic(!isServer());
        body.addImpulse(object().forward() * dropForceMagnitude);
    }
    if (isServer()) carrying = newValue;
    OnCarringStatusChanged();
}

void InventoryItem::hideUnlessDone(bool state, NetId ignoreNetId) {
    if (mesh && isNews(ignoreNetId)) mesh->setActive(!state);
}

void InventoryItem::useUnlessDone(NetId ignoreNetId, bool active) {
    if (!isNews(ignoreNetId)) return;
    if (isSwitch()) LocalIsActive = !active;
    LocalMakeAction(LocalIsActive);
    isActive = LocalIsActive;
}

void InventoryItem::dropUnlessDone(NetId ignoreNetId) {
    if (isNews(ignoreNetId)) LocalDrop();
}

InventoryItem* itemOn(const Ref<Object>& object) {
    auto* item = object ? object->get<InventoryItem>() : nullptr;
    return item && item->netId() ? item : nullptr;
}

InventoryItem* itemHeldBy(const Networked& playerPart, const Ref<Object>& object) {
    InventoryItem* item = itemAtDisposalOf(playerPart, object);
    return item && item->holder() ? item : nullptr;
}

InventoryItem* itemAtDisposalOf(const Networked& playerPart, const Ref<Object>& object) {
    InventoryItem* item = itemOn(object);
    const Object* holder = item ? item->holder() : nullptr;
    return !holder || holder == &playerPart.identity().object() ? item : nullptr;
}

void PlaySoundOnCollision::playOn(const Ref<Object>& item) {
    if (auto* clatter = item ? item->get<PlaySoundOnCollision>() : nullptr) clatter->playSound();
}

void PlaySoundOnCollision::StopReaction() {
    stopReaction = true;
    audioSource->stop();
}

void PlaySoundOnCollision::onCollisionEnter(const Collision&) {
    if (!isServer() || stopReaction || now() - lastPlayTime < delayBetweenPlays) return;
    lastPlayTime = now();
    RpcClatter();
}

void PlaySoundOnCollision::clatter() {
    if (!stopReaction) playAsNoise(*audioSource);
}

} // namespace game
