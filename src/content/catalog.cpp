/*
 * Registers the game's content with a runtime and starts it. installGame sets up the collision
 * layers, the particle casts, the texts, the templates that may be spawned over the network and
 * the scenes, and then loads the boot scene. The load comes last, so that whatever the first scene
 * asks for is already in place.
 */
#include "content/catalog.h"

#include "content/avatar/player.h"
#include "content/economy/economy.h"
#include "content/items/item_list.h"
#include "content/monsters/monsters.h"
#include "content/moons/moons.h"
#include "content/rooms/facility.h"
#include "content/rooms/room_light.h"
#include "content/screens/menu.h"
#include "content/ship/ship.h"
#include "content/ship/space.h"
#include "engine/net/network.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/text/translations.h"
#include "game/common/constants.h"

namespace content {

namespace {

void defineScenes(Scenes& all) {
    all.define(scenes::kBoot, templateOf<buildBoot>("boot"));
    all.define(scenes::kMenu, templateOf<buildMenu>("menu"));
    all.define(scenes::kShip, templateOf<buildSpaceVoid>(Constants::SpaceVoidSceneName));
    all.define(scenes::kCompany, templateOf<buildCompany>(Constants::CompanySceneName));
    // The order of this list sets the scene numbers: experimentation gets kFirstMoon, and the next
    // two moons get the numbers after it. A moon put in the middle would shift those behind it.
    for (int index = scenes::kFirstMoon;
         const Template& moon : {moons::experimentation, moons::assurance, moons::march})
        all.define(index++, moon);
    all.define(scenes::kTemplateRooms, kTemplateRooms);
}

void allowSpawning(Network& network) {
    network.allowSpawning(templates::player);
    network.allowSpawning(templates::ship);
    // Items, facility rooms and monsters come from their own lists, so a new entry there is
    // allowed without a change here.
    for (const Template& item : itemTemplates()) network.allowSpawning(item);
    for (const Template& recipe : facilityTemplates()) network.allowSpawning(recipe);
    for (const Template& monster : monsterTemplates()) network.allowSpawning(monster);
}

void letParticlesCollide(Runtime& runtime) {
    // Lets particles hit solid geometry but pass through triggers; an empty result means that the
    // way is free. The function keeps a reference to the runtime, which must outlive it.
    runtime.shared<Graphics>().particleCast = [&runtime](Vec3 from, Vec3 to) -> std::optional<SurfacePoint> {
        const auto hit = runtime.shared<Physics>().linecast(from, to, {layers::kSolid, Triggers::Ignore});
        if (!hit) return std::nullopt;
        return SurfacePoint{hit->point, hit->normal};
    };
}

} // namespace

void installGame(Runtime& runtime) {
    layers::setUpMatrix(runtime);
    letParticlesCollide(runtime);
    for (const auto& [name, text] : translationSheets())
        runtime.shared<Translations>().addSheet(std::string(name), std::string(text));
    allowSpawning(runtime.shared<Network>());
    defineScenes(runtime.scenes());
    runtime.scenes().load(scenes::kBoot);
}

} // namespace content
