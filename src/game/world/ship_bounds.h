#pragma once

#include "engine/net/networked.h"
#include "engine/physics/collider.h"
#include "game/common/event.h"

namespace game {

/// The ship's box, a trigger volume on the same object. The ship survives every scene change, and so does
/// whatever lies in this box or is carried.
class DontDrestroyOnLoad : public Networked {
public:
    /// The first ship that started on this phone, or null.
    static DontDrestroyOnLoad* instance(Runtime& runtime) { return runtime.shared<First>().ship.get(); }

    /// The faces count as inside.
    bool IsWithinBounds(Vec3 point) const;
    /// Decides anew which items travel with the ship and which stay with the scene. What the host has
    /// decided holds for every phone.
    void MoveToDontDestroyOnLoad();

private:
    struct First {
        Ref<DontDrestroyOnLoad> ship;
    };

    // The host's client starts a frame after its server, and the ship must be known in between.
    void onStartServer() override { settle(); }
    void onStartClient() override;
    void onTriggerEnter(Collider& other) override;
    void settle();

    Vec3 center;
    Vec3 halfSize;
};

class ActionDontDestroyOnLoadItems : public PlainAction {
public:
    bool move = false;

    void StartAction() override;
};

} // namespace game
