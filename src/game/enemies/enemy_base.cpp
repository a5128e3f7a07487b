/*
 * Gives enemies their list of players, their orders to move and their tests of sight and ground.
 * The agent is enabled on the host alone, so orders to move given elsewhere do nothing. The list
 * filled at creation includes inactive bodies, and closestOf passes over them when it is asked.
 */
#include "game/enemies/enemy_base.h"

#include "engine/physics/physics.h"
#include "game/common/markers.h"
#include "game/player/controller.h"
#include "game/sync/local_player.h"

#include <algorithm>

namespace game {

Players everyPlayer(Runtime& runtime) {
    // Inactive bodies are kept because they may be switched on later.
    const auto bodies = runtime.findAll<CharacterController>(Inactive::Include);
    return {bodies.begin(), bodies.end()};
}

Object* closestOf(const Players& players, Vec3 point) {
    Object* closest = nullptr;
    for (const auto& player : players) {
        if (!player || !player->object().isActive()) continue;
        // Of two equally near players the earlier in the list wins; with nobody active the result
        // is null.
        if (!closest || distance(point, player->position()) < distance(point, closest->position()))
            closest = &player->object();
    }
    return closest;
}

bool isOpenGround(const Component& asker, const Collider& ground, Vec3 point, float margin) {
    // The ground must be marked as spawn area, and no border marker may lie within the margin.
    return ground.object().get<SandWormSpawnAreaTag>() &&
           std::ranges::none_of(asker.shared<Physics>().overlapSphere(point, margin, LayerMask::all()),
                                [](const Collider* near) { return near->object().get<MapBoarderTag>(); });
}

void EnemyBase::onCreate() {
    navMeshAgent = object().require<NavAgent>();
    navMeshAgent->setEnabled(isServer());
    ActivePlayers = everyPlayer(runtime());
}

void EnemyBase::setDestination(Vec3 target) {
    if (!navMeshAgent->isEnabled()) return;
    navMeshAgent->setDestination(target);
    // Lifts the stop that StopMoving leaves on the agent.
    navMeshAgent->isStopped = false;
}

void EnemyBase::StopMoving() {
    if (!navMeshAgent->isEnabled()) return;
    navMeshAgent->isStopped = true;
    navMeshAgent->resetPath();
}

Object* EnemyBase::LocalPlayer() const {
    const auto* controller = ofLocalPlayer<FP_Controller>(runtime());
    return controller ? &controller->object() : nullptr;
}

Object& EnemyBase::GetClosestPlayer() const {
    Object* closest = closestOf(ActivePlayers, position());
    // The local player stands in when nobody in the list is active.
    return *Ref(closest ? closest : LocalPlayer());
}

Vec3 EnemyBase::GetPointNearMe(float maxDistanceForWandering) const {
    constexpr int kTries = 20;
    constexpr float kCastHeight = 8, kBorderMargin = 0.01f;
    const auto drawOffset = [&] {
        // Each axis gets at least half the distance, so the point is never close by: for 20, each
        // offset is 10 to 20 either way, or some 14 to 28 in all.
        const float size = random().real(maxDistanceForWandering / 2, maxDistanceForWandering);
        return random().chance(0.5f) ? -size : size;
    };
    Vec3 candidate;
    for (int i = 0; i < kTries; ++i) {
        candidate = position() + Vec3{drawOffset(), kCastHeight, drawOffset()};
        const auto hit = shared<Physics>().raycast({candidate, kDown}, INFINITY);
        if (!hit) continue;
        if (isOpenGround(*this, *hit->collider, hit->point, kBorderMargin)) return hit->point;
        if (!hit->collider->object().get<SandWormSpawnAreaTag>()) candidate = hit->point;
    }
    // After twenty tries without open ground the last candidate is returned, so a caller may get a
    // point that isOpenGround refused.
    return candidate;
}

bool EnemyBase::CanSeePlayers(const Object& viewPoint, float viewAngle, LayerMask seeMask) const {
    constexpr Vec3 kChest{0, 0.3f, 0};
    // An empty mask means all layers here, not none.
    const CastFilter filter{seeMask.bits() == 0 ? LayerMask::all() : seeMask, Triggers::Ignore};
    const Vec3 eye = viewPoint.position();
    return std::ranges::any_of(ActivePlayers, [&](const Ref<CharacterController>& player) {
        // The angle is measured from straight ahead, so 60 covers a cone of 120 degrees.
        if (!player || angleBetween(viewPoint.forward(), player->position() - eye) > viewAngle) return false;
        const auto hit = shared<Physics>().linecast(eye, player->position() + kChest, filter);
        // The hit must be on the player's own object; a wall in between, or a line that meets
        // nothing, counts as unseen.
        return hit && &hit->collider->object() == &player->object();
    });
}

} // namespace game
