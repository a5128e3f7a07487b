#pragma once

#include "game/enemies/facility_enemy.h"
#include "game/enemies/network_animator.h"
#include "game/enemies/wall_walker.h"

namespace game {

/// Lays webs round the facility, waits on a wall at its nest, and chases whoever disturbs one. Its root stays
/// on the floor; its body, a child with a `Spider`, climbs.
class BunkerSpider : public FacilityEnemyBase {
public:
    std::vector<Template> webPrefabs;
    /// Once it is badly hurt.
    float runningSpeed = 4.5f;
    /// From its nest, and from the closest player.
    float loseInterestDistance = 55;
    /// Wakes it when a player comes near.
    Ref<Object> agroTrigger;
    Ref<NetworkAnimator> networkAnimator;
    Ref<Animator> animator;
    Ref<SoundSource> walkAudioLoop;

    // The events of its health.
    void OnCriticalHealth() { navMeshAgent->speed = runningSpeed; }
    void OnDeath();

    Command<> CmdWebTrigged{this, Sender::AnyClient, &BunkerSpider::wake};
    Command<> OnAtackPlayer{this, Sender::AnyClient, &BunkerSpider::showAttack};

private:
    void onStartServer() override;
    void onStartClient() override { onWalkingSpeedChanged(0, walkingAnimationSpeed); }
    void onStep() override;
    void onWalkingSpeedChanged(float before, float speed);
    void setAgroTriggerActive(bool active) { agroTrigger->setActive(active); }
    void wake();
    void showAttack();
    void layWeb();
    void faceNearestWall();
    void stride(Vec3 direction);
    Object& body() const { return spiderWallClimb->object(); }
    Routine nesting();
    Routine idle();
    Routine agro();
    Routine climbFromWall();
    Routine dropToFloor();

    bool onWall = false;
    bool isDead = false;
    Vec3 nestPoint;
    Vec3 spiderLocalInitPoint;
    Ref<Spider> spiderWallClimb;
    Ref<RigidBody> spiderRb;
    /// When and where the body's movement was last measured.
    float lastTimeExecuted = 0;
    Vec3 lastPosition;
    /// The sweep or the chase, beside the routine that limits it.
    RoutineSlot walking{this};
    /// 1 while the body moves, else 0.
    Synced<float> walkingAnimationSpeed{this, 0, &BunkerSpider::onWalkingSpeedChanged};
    ClientCall<bool> RpcSetAgroTriggerActive{this, &BunkerSpider::setAgroTriggerActive};
};

/// On the root of a web.
class SpiderWeb : public Networked {
public:
    /// On the phone whose player touched it.
    void OnWebTriggered();
    /// On the host.
    void OnHit();

private:
    void onStart() override;
    Routine grow();

    Ref<BunkerSpider> bunkerSpider;
};

} // namespace game
