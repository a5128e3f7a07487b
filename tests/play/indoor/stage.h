#pragma once

#include "content/monsters/indoor.h"
#include "content/rooms/facility.h"
#include "game/enemies/network_animator.h"
#include "game/player/player_health.h"
#include "game/world/day_cycle.h"
#include "rig/crew.h"

namespace rig {
using namespace content;

/// A landed crew, a facility without traps and a clock that stands still. Bram, a client, is in the entry
/// hall; Ada, the host, is still aboard. Places count from the middle of the hall's floor.
struct Haunt : testing::Test {
    /// One that leaves the hall lit, for the pictures.
    static constexpr int kSeed = 2;

    Crew crew;
    Phone &ada = crew[0], &bram = crew[crew.size() - 1];

    explicit Haunt(int players = 2) : crew(players, kSeed) {
        crew.launch();
        facility().traps.clear();
        facility().mimic = {};
        ada.the<DayCycle>().tikInterval = 0;
        crew.waitForLanding();
        crew.waitUntil([&] { return bram.the<FacilityGenerator>().GenerationDone(); }, 10, "the facility");
        put(bram, {0, 0, -2.5f});
    }

    FacilityGenerator& facility() { return ada.the<FacilityGenerator>(); }
    static Vec3 hall(Vec3 place) { return kFacilityOrigin + place; }
    static Phone& put(Phone& phone, Vec3 place) { return phone.placeAt(hall(place)); }
    static Phone& sendOutside(Phone& phone) { return phone.placeAt({0, 0, 0}); }
    static float healthOf(Phone& phone) { return phone.the<PlayerHealth>().healthPoints; }
    static float gap(const Component& monster, Phone& phone) {
        return length(flattened(monster.position() - phone.position()));
    }

    /// Facing the main door. Returns the host's copy.
    template <class Monster>
    Monster& spawn(Template recipe, Vec3 place = {0, 0, 2.5f}) {
        Object& made = ada.network().spawn(ada.world().instantiate(recipe, {hall(place), euler(0, 180, 0)}));
        crew.wait(0.06f);
        return made.require<Monster>();
    }

    /// Until both phones play that state.
    template <class Monster>
    void expectState(Ref<NetworkAnimator> Monster::* part, std::string_view state, float seconds,
                     int layer = 0) {
        const auto plays = [&](Phone& phone) {
            return (phone.the<Monster>().*part)->animator->currentState(layer) == state;
        };
        crew.waitUntil([&] { return plays(ada) && plays(bram); }, seconds, state);
    }

    float wayCovered(const Component& monster, float seconds) {
        const Vec3 before = monster.position();
        crew.wait(seconds);
        return distance(before, monster.position());
    }
};

} // namespace rig
