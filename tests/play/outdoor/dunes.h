#pragma once

#include "content/monsters/outdoor_monsters.h"
#include "engine/physics/physics.h"
#include "game/common/layers.h"
#include "game/common/markers.h"
#include "game/player/player_health.h"
#include "game/sync/network_parenting.h"
#include "rig/crew.h"

namespace rig {

/// Landed on Assurance, whose sand lies open from x = 15 to 50 beside the ship. The host stays aboard, and
/// the guest is the one who meets the monsters.
struct Dunes : testing::Test {
    Dunes() { crew.landAt("Assurance"); }

    Vec3 ground(float x, float z) {
        return host.shared<Physics>().raycast({{x, 20, z}, kDown}, 40, game::layers::kSolid).value().point;
    }
    /// The host's copy, which faces along `heading`.
    template <class Monster>
    Monster& spawn(Template recipe, Vec3 place, float heading = 0) {
        Object& monster =
            host.network().spawn(host.world().instantiate(recipe, {place, turnAbout(kUp, heading)}));
        monster.require<game::NetworkParenting>().SetParent(host.the<game::mapTag>().object(), false);
        crew.wait(0.1f);
        return monster.require<Monster>();
    }
    static bool isAlive(Phone& phone) { return phone.mine<game::PlayerHealth>().IsAlive(); }

    Crew crew{2};
    Phone& host = crew[0];
    Phone& guest = crew[1];
};

} // namespace rig
