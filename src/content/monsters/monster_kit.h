#pragma once

#include "content/kit/wires.h"
#include "engine/nav/nav_agent.h"
#include "game/common/health.h"
#include "game/enemies/kill_trigger.h"
#include "game/enemies/network_animator.h"

/// What the monsters have in common. A monster's root is at its feet, and it faces +z.
namespace content {

/// What a monster's eyes can meet.
inline constexpr LayerMask kSightLayers{layers::kDefault, layers::kPlayer};

struct MonsterFacts {
    /// The scanner's label, and its key in the translations.
    std::string title;
    /// Where that label hangs, and where the light is measured.
    float chestHeight = 1;
    float speed = 3.5f;
    float acceleration = 20;
    float angularSpeed = 400;
    AgentKind walks = AgentKind::Default;
};

/// Gives the root an identity, an agent that does not brake and a synchronized pose. The scan mark and the
/// light go on `body`, which holds all the shapes and may be the root. The monster's rules are added next.
NavAgent& addMonsterBasics(Builder root, Builder body, const MonsterFacts& facts);
void addMonsterScanMark(Builder place, const std::string& title);

/// A new `Animator` on this object, which the host drives.
NetworkAnimator& addNetworkAnimator(Builder owner);

/// An upright capsule on a child: what looks, blows and zones meet. Players and items pass through it.
Builder addHitBox(Builder body, float radius, float height, Vec3 center);
/// Lets the hit box be struck. The events run on the host.
Health& addMonsterHealth(Builder hitBox, float points, const Wires& onHurt, const Wires& onDeath);

/// Returns its volume.
Collider& addDoorOpener(Builder root, float secondsToOpen);

/// Kills the player who touches a sphere on `place`, which must have no solid parts, and then runs the wires
/// on their phone.
template <class Trigger = KillTriger>
Trigger& addKillTrigger(Builder place, float radius, const Wires& wires) {
    place.triggerSphere(radius);
    auto& trigger = place.add<Trigger>();
    trigger.killPlayer = place.event(killPlayer());
    place.extend(*trigger.killPlayer, wires);
    return trigger;
}

/// Holds a dead body by its hips at `place`, and then drops it or leaves nothing of it.
TakeRagdollTrigger& addGrip(Builder place, float seconds, bool drops);

/// For `Clip::event` and the callbacks of states: runs the wires on this phone.
std::function<void()> cue(Builder owner, const Wires& wires);

} // namespace content
