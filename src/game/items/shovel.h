#pragma once

#include "engine/anim/animator.h"
#include "game/items/item.h"

namespace game {

/// What the swing's animation calls. It plays on every peer, but only the holder's phone strikes.
class shovel : public Component {
public:
    Ref<Animator> animator;
    Ref<InventoryItem> item;
    /// Carries the `shovelTrigger`; the animation switches it off again.
    Ref<Object> trigger;
    std::string animationSpeed = "shovel atack speed";

    /// At the top of the wind-up: holds the swing there for as long as the item is on.
    void CheckIfReadyToHit() { holding.run(holdWhileOn()); }
    void Hit();

private:
    void onStep() override;
    Routine holdWhileOn();

    RoutineSlot holding{this};
};

/// Hurts what it touches while it is on, and sounds the hit or the miss when it goes off.
class shovelTrigger : public Networked {
public:
    LayerMask ignoreLayers;
    Ref<SoundSource> audioSource;
    Sound miss = nullptr;
    Sound hit = nullptr;
    float damage = 0;

private:
    using Self = shovelTrigger;

    void onEnable() override { HitSomething = false; }
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;
    void damageOnHost(Ref<Identity> entity);
    bool damageHere(Ref<Identity> entity);
    void playHitSound(bool hitSomething);
    void playUnlessPlayed(bool hitSomething);

    bool HitSomething = false;
    /// How many of the host's echoes this phone has played ahead of.
    int played = 0;

    Command<Ref<Identity>> CmdDamageEntity{this, Sender::AnyClient, &Self::damageOnHost};
    TargetCall<Ref<Identity>> TargetRpcDamage{this, &Self::damageHere};
    ClientCall<bool> ClientRpcPlaySound{this, &Self::playUnlessPlayed};
    Command<bool> CmdPlaySound{this, Sender::AnyClient, &Self::ClientRpcPlaySound};
};

} // namespace game
