/*
 * Puts the ship template together on one root: first what belongs to the root itself, then the
 * hull and the cabin, then their light, and last the features that need the finished door.
 */
#include "content/ship/ship.h"

#include "content/economy/economy.h"
#include "content/items/item_list.h"
#include "content/kit/baking.h"
#include "content/kit/fixtures.h"
#include "content/kit/sounds.h"
#include "content/screens/pop_up.h"
#include "content/ship/hull.h"
#include "content/ship/lights.h"
#include "content/ship/transit.h"
#include "content/tools/tools.h"
#include "engine/voice/voice_chat.h"
#include "game/common/mixer_groups.h"
#include "game/crew/network_chat.h"
#include "game/items/registry.h"

namespace content {

void buildShip(Builder& root) {
    root.add<Identity>();
    root.add<NetworkChat>().crossScenePopUpPrefab = templates::popUp;
    root.child("air plant", {0, 2.5f, 0}).soundLoop(sounds::shipHumLoop, {.range = 16, .volume = 0.35f});
    root.child("item registry").add<AllSpawnableItems>().Prefabs = itemTemplates();
    root.child("voices").add<VoiceChat>().group = &mixerGroups::voices;
    buildHull(root);
    buildCabin(root);
    lightShip(root);
    // Stands 0.12 beyond the outer face of the rear wall, so it is outside the baked cabin and
    // takes the role for such parts.
    fixtures::ladder(bakeAs(root.child("roof ladder", {1.95f, 0, -hull::kHalfLength - hull::kWall - 0.12f}),
                            BakeRole::ShadowCaster),
                     hull::kRoof);

    // The door has to be built first, since `addTransit` takes its open and close events from
    // here.
    ShipParts ship{.root = root, .door = buildShipDoor(root)};
    addTransit(ship);
    addEconomy(ship);
    addStations(ship);
}

} // namespace content
