/*
 * Prepares the crews that fuzzed games begin with. A stage without a destination is just a new
 * crew; otherwise the crew lands, and a stage that asks for it also waits for the facility and
 * fills in the kinds of networked part still absent.
 */
#include "rig/stages.h"

#include "content/rooms/facility.h"
#include "game/world/day_cycle.h"
#include "game/world/facility_generator.h"

#include <set>

namespace rig {
namespace {

// Parts without a network id do not count as live, while inactive ones do.
std::set<const std::type_info*> liveTypes(Phone& host) {
    std::set<const std::type_info*> types;
    for (const Networked* part : host.findAll<Networked>(Inactive::Include))
        if (part->netId()) types.insert(&typeid(*part));
    return types;
}

/// One of each template with a kind of part that is not about yet, in the entry hall of the facility, a pace
/// apart.
void spawnTheRest(Crew& crew) {
    Phone& host = crew[0];
    std::set<const std::type_info*> live = liveTypes(host);
    Vec3 place = content::kFacilityOrigin + Vec3{-4, 0.5f, 0};
    for (const auto& [name, recipe] : host.network().spawnable()) {
        bool bringsAKind = false;
        // The insert runs for every part, so one spawned template marks all its kinds as live, and
        // a later template with only those kinds is skipped.
        for (const Networked* part :
             host.world().prototype(recipe).allInChildren<Networked>(Inactive::Include))
            bringsAKind |= live.insert(&typeid(*part)).second;
        if (!bringsAKind) continue;
        host.network().spawn(host.world().instantiate(recipe, {place, {}}));
        place.x += 0.5f;
        if (place.x > 4) place = {-4, place.y, place.z + 0.5f};
    }
    crew.wait(0.2f);
}

} // namespace

const std::vector<Stage>& stages() {
    static const std::vector<Stage> all{
        {"space", ""},
        {"company", "The company building"},
        {"moon", "Experimentation", true},
    };
    return all;
}

std::unique_ptr<Crew> crewOnStage(const Stage& stage, int phones, std::uint64_t seed) {
    auto crew = std::make_unique<Crew>(phones, seed);
    if (stage.destination.empty()) return crew;
    crew->landAt(stage.destination);
    if (!stage.spawnsTheRest) return crew;
    Phone& host = (*crew)[0];
    host.the<game::DayCycle>().tikInterval = 0;
    // Must come before the spawning, which would otherwise miss the kinds that the facility itself
    // brings.
    crew->waitUntil([&] { return host.the<game::FacilityGenerator>().GenerationDone(); }, 10, "the facility");
    spawnTheRest(*crew);
    return crew;
}

} // namespace rig
