/*
 * Drives a swing from wind-up to sound. holdWhileOn freezes the animation until the item is
 * released, Hit switches the trigger on, and the trigger sends damage for what it touches until
 * its onDisable sounds the result. Damage and sound both go through the host.
 */
#include "game/items/shovel.h"

#include "game/common/health.h"
#include "game/common/markers.h"
#include "game/common/noise.h"
#include "game/player/controller.h"
#include "game/sync/player_anchors.h"

namespace game {

void shovel::Hit() {
    if (!item->mesh || !item->mesh->isActive() || !item->mesh->getInParents<FP_Controller>()) return;
    trigger->setActive(true);
}

/// The blow lands where its holder looks, wherever the swing has taken the blade.
void shovel::onStep() {
    if (!trigger || !trigger->isActive()) return;
    if (const auto* holder = trigger->getInParents<InfoItemHolder>()) trigger->setPose(holder->Head->pose());
}

Routine shovel::holdWhileOn() {
    animator->setFloat(animationSpeed, 0);
    // Not `isActive`, which the host's late echo can set again after the release.
    while (item->LocalIsActive) co_await nextStep();
    animator->setFloat(animationSpeed, 1);
}

void shovelTrigger::onDisable() {
    // Being switched off by destruction or by the end of the connection is not the end of a swing,
    // so it makes no sound.
    if (!netId() || object().isDoomed() || !network().isReady()) return;
    playHitSound(HitSomething);
    // The holder hears the sound at once. The count goes from 0 to 1 here, and the host's echo
    // takes it back to 0 in silence, while peers with a count of 0 play the echo.
    ++played;
    CmdPlaySound(HitSomething);
}

void shovelTrigger::onTriggerEnter(Collider& other) {
    const Object& touched = other.object();
    if (ignoreLayers.has(touched.layer()) || isLocalPlayerBody(other)) return;
    if (auto* entity = touched.get<IDamageAbleTag>() ? touched.getInParents<Identity>() : nullptr)
        CmdDamageEntity(entity);
    // Things that can't be hurt, such as a wall, also count as a hit.
    HitSomething = true;
}

void shovelTrigger::damageOnHost(Ref<Identity> entity) {
    // The entity's owner is asked only when the host finds no Health on its own copy.
    if (entity && !damageHere(entity) && entity->owner()) TargetRpcDamage(*entity->owner(), entity);
}

bool shovelTrigger::damageHere(Ref<Identity> entity) {
    auto* health = entity ? entity->object().getInChildren<Health>() : nullptr;
    if (health) health->TakeDamage(damage);
    return health;
}

void shovelTrigger::playHitSound(bool hitSomething) {
    audioSource->clip = hitSomething ? hit : miss;
    playAsNoise(*audioSource);
}

void shovelTrigger::playUnlessPlayed(bool hitSomething) {
    if (played > 0)
        --played;
    else
        playHitSound(hitSomething);
}

} // namespace game
