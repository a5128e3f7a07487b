/*
 * Links moving things to the components that light them. The renderers are gathered in
 * `whenFinished`, since a build can add more of them until it ends.
 */
#include "content/kit/lighting.h"

#include "game/items/item.h"
#include "game/lighting/fixed_appliers.h"
#include "game/lighting/moving_appliers.h"

namespace content {
namespace {

std::vector<MeshRenderer*> renderersOf(const Object& top) {
    return top.allInChildren<MeshRenderer>(Inactive::Include);
}

void handRenderers(Builder top, FadingLightProbeApplyer& applier) {
    // The builder is copied into the call, while the applier is held by reference and must stay in
    // place until then.
    top.whenFinished([top, &applier] {
        for (MeshRenderer* renderer : renderersOf(top)) applier.Renderers.emplace_back(renderer);
    });
}

} // namespace

void lightMover(Builder mover, float height) {
    Builder sensor = mover.child("light sensor", kUp * height);
    handRenderers(mover, sensor.add<UniversalLightProbeApplyer>());
    sensor.add<LightZoneWatcher>();
}

void lightPlayer(Builder body, Ref<Object> lamp) {
    auto& applier = body.add<PlayerLightProbeApplyer>();
    applier.pointLight = lamp;
    handRenderers(body, applier);
}

void lightItem(Builder root, InventoryItem& item) {
    auto& applier = root.add<ItemsLightProbeApplyer>();
    applier.item = item;
    // `item.mesh` is read only when the build ends, so it may be set after this call.
    root.whenFinished([&item, &applier] {
        for (MeshRenderer* part : renderersOf(*item.mesh)) {
            // The applier drives the first renderer; each further one copies its light from that.
            if (!applier.meshRenderer) {
                applier.meshRenderer = part;
                continue;
            }
            auto& copy = part->object().add<CopyLightApplyer>();
            copy.target = applier.meshRenderer;
            copy.toChange = part;
        }
    });
}

void lightDoor(Builder door, Vec3 front, Vec3 back) {
    const Ref<Object> frontRoom = door.child("front room", front), backRoom = door.child("back room", back);
    // Captured by value, because the call runs after this function has returned.
    door.whenFinished([=] {
        for (MeshRenderer* part : renderersOf(door)) {
            part->probeMode = ProbeMode::Custom;
            auto& applier = door.add<DoorsLightProbeApplyer>();
            applier.frontRoom = frontRoom;
            applier.backRoom = backRoom;
            applier.mesh = part;
        }
    });
}

} // namespace content
