/*
 * Holds the three parts of a sand worm attack. The spawner waits on the host until an attempt is
 * due and raises a worm beside a player on sand. As the worm starts, its mouth gathers what is
 * within its sphere and draws the host's prey in before destroying it. The bones follow the head
 * at each step, independently of the other two.
 */
#include "game/enemies/sand_worm.h"

#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/common/markers.h"
#include "game/items/item.h"
#include "game/player/controller.h"
#include "game/sync/network_parenting.h"

#include <algorithm>

namespace game {

void spawnSandWorm::onStart() {
    if (isServer()) run(spawnAttack());
}

Routine spawnSandWorm::spawnAttack() {
    constexpr float secondsFreshRate = 12;
    // The wait stands in the loop header, so continue passes through it too. A due time of 45
    // seconds is therefore noticed at the check at 48, if the checks began at 0.
    for (;; co_await seconds(secondsFreshRate)) {
        if (!isEnabled() || lastTimeAttemptedAtack >= now()) continue;
        attackSomebodyOnSand();
        lastTimeAttemptedAtack = now() + random().real(minDelay, maxDelay);
        // Only a worm that was spawned lowers the amount; an attempt that finds nobody costs just
        // the delay.
        if (maxAtacksAmount <= 0) co_return network().destroy(object());
    }
}

void spawnSandWorm::attackSomebodyOnSand() {
    constexpr float rotationMinLimit = 0, spawnPositionOffsetX = 1, kGroundReach = 3;
    for (const CharacterController* player : findAll<CharacterController>()) {
        const Vec3 beside = player->position() + kRight * spawnPositionOffsetX;
        const auto ground = shared<Physics>().raycast({beside, kDown}, kGroundReach);
        // The first surface within 3 units below must itself carry the tag, or the next player is
        // tried.
        if (!ground || !ground->collider->object().get<SandWormSpawnAreaTag>()) continue;
        const Quat heading = turnAbout(kUp, random().real(rotationMinLimit, rotationMaxLimit));
        network().spawn(instantiate(sandWorm, {ground->point, heading}));
        --maxAtacksAmount;
        return;
    }
}

void SandWormMouth::onStart() {
    constexpr Vec3 kAside{-8, 0, -8};
    for (const Collider* caught : shared<Physics>().overlapSphere(position(), sphereCastRadius)) {
        Object& thing = caught->object();
        if (isLocalPlayerBody(*caught)) {
            callIfSet(OnTriggerEvent);
            thing.root().translate(kAside);
        }
        if (!isServer()) continue;
        if (auto* agent = thing.getInParents<NavAgent>()) {
            // A working agent would go on steering the monster while lerp moves it.
            agent->setEnabled(false);
            swallow(agent->object());
        } else if (const auto* following = thing.get<NetworkParenting>();
                   following && following->parent && thing.get<InventoryItem>()) {
            swallow(thing);
        }
    }
}

void SandWormMouth::swallow(Object& prey) {
    // Prey with several colliders turns up several times in the sphere, but is drawn in once.
    if (std::ranges::count(targets, Ref(prey))) return;
    targets.emplace_back(prey);
    prey.setParent(&object());
    run(lerp(prey));
}

Routine SandWormMouth::lerp(Ref<Object> target) {
    constexpr float kRate = 0.06f;
    const Vec3 start = target->position();
    co_await eachStep(kRate, [&](float progress) {
        // Blends towards where the mouth is now, so the prey still arrives if the worm moves.
        if (target) target->setPosition(blend(start, position(), progress));
    });
    if (!target) co_return;
    log().debug("{}", target->name);
    if (const auto* prey = target->get<Identity>(); prey && prey->id()) network().destroy(*target);
}

void SandWormBonesRotation::onStep() {
    // Going from the head down, each bone follows a leader that has already moved in this step.
    for (std::size_t i = 1; i < bones.size(); ++i) {
        Object& bone = *bones[i];
        const Vec3 ahead = bones[i - 1]->position() - bone.position();
        // lookAlong aims the forward axis; the quarter turn brings the up axis onto that line,
        // which the move below relies on.
        bone.setRotation(lookAlong(ahead) * turnAbout(kRight, 90));
        if (length(ahead) > innitDistance) bone.translate(bone.up() * (moveSpeed * kStep));
    }
}

} // namespace game
