#pragma once

#include "game/items/item.h"

namespace game {

class FP_Controller;

/// Flies its wearer along the up axis of their head, on their own phone and in the walking controller's
/// place. The other peers only put it on the wearer's back.
class Jetpack : public Networked {
public:
    float speed = 10;
    float acceleration = 10;
    /// The air's drag in a fall.
    float fallingAcceleration = 4;
    float verticalSpeedDevider = 1.4f;
    float minVelosityToTakeDamage = 8;
    float gravity = -9.81f;
    float minIntervalBetweenDamage = 0.85f;
    Ref<InventoryItem> item;

    /// These run on the wearer's phone. The landing must give the controls back.
    Ref<Event> localStartUsingEvent;
    Ref<Event> localStopUsingEvent;
    Ref<Event> localLandEvent;
    Ref<Event> takeDamageEvent;
    /// The model, and where it rests on the item while nobody wears it.
    Ref<Object> centralBone;
    Ref<Object> boneInitPoint;

    void PickUp();
    void Drop();
    void StartUse();
    void StopUse();

private:
    struct InUse {
        Ref<Jetpack> activeJetpack;
    };

    void onStartClient() override;
    void onStep() override;
    void onDisable() override;
    void onDestroy() override;

    void OnNewParent(Ref<Identity> before, Ref<Identity> wearer);
    void setWearer(Connection& sender, Ref<Identity> wearer);
    void setBoneParrent(Object& anchor);
    void putOn(const Object& player);
    void takeOff();

    Routine fly();
    Routine fall();
    /// True when it touched the ground.
    bool moveWearer();
    void land();

    /// Set from the start of a flight until the landing.
    Ref<FP_Controller> pilot;
    bool isWornHere = false;
    Vec3 currentVelocity;
    float lastTimeTakeHit = 0;
    RoutineSlot useJetpackCashe{this};
    RoutineSlot applyInertia{this};

    Synced<Ref<Identity>> currentTargetPlayer{this, {}, &Jetpack::OnNewParent};
    Command<Ref<Identity>> CmdSetParent{this, Sender::AnyClient, &Jetpack::setWearer};
};

} // namespace game
