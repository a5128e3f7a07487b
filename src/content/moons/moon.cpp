/*
 * Assembles a whole moon from a MoonPlan inside the callback given to buildDestination. Terrain,
 * works and clock come first, and a Moon gathers them, holding the destination and the terrain by
 * reference. The plan's furnish may then add to that Moon, and the helpers here read the result.
 * Fire exits collected on the way serve twice: as doorsteps outside and as links into the
 * facility.
 */
#include "content/moons/moon.h"

#include "content/kit/baking.h"
#include "content/kit/scan_marks.h"
#include "content/kit/wires.h"
#include "game/common/constants.h"
#include "game/lighting/day_tint.h"
#include "game/lighting/zones.h"
#include "game/player/interaction.h"
#include "game/world/day_cycle.h"
#include "game/world/map_following.h"

namespace content {
namespace {

// A Vec2 holds x and z, so its y goes into the third place. A floor from (-40, -90) to (40, 20)
// gives x from -46 to 46 and z from -96 to 26.
Bounds areaOf(const Landscape& landscape) {
    constexpr float kUpTheCliffs = 6, kDeepest = -8, kHighest = 30;
    const Vec2 min = landscape.min - kUpTheCliffs, max = landscape.max + kUpTheCliffs;
    return {{min.x, kDeepest, min.y}, {max.x, kHighest, max.y}};
}

/// From high overhead: the same all over the valley, and unheard in the facility.
void addAmbience(const Moon& moon, Sound loop) {
    moon.destination.land.child("ambience", {0, 200, -50})
        .soundLoop(loop, {.range = 500, .volume = 0.6f})
        .minDistance = 300;
}

void onEntering(Builder volume, const Wires& wires) {
    volume.extend(volume.add<OnTriggerEnterEvent>(), wires);
}

Wire followMap(bool follows) {
    return action<ActionSetPlayerParent>([=](auto& made) { made.setMapParent = follows; });
}

/// Whoever steps outside is told the time and moves with the map; the facility stays where it is.
void addThresholds(const Moon& moon) {
    constexpr float kReach = 3;
    // Working on a copy keeps the main entrance out of moon.fireExits; addFacility takes it
    // separately.
    std::vector<Builder> doors = moon.fireExits;
    doors.push_back(moon.works.entrance);
    for (const Builder& door : doors) {
        const Builder doorstep = door.child("doorstep");
        doorstep.triggerSphere(kReach);
        onEntering(doorstep, {runEvent(moon.clock.showTime), followMap(true)});
    }
    const Builder steps = moon.destination.scene.child("foot of the steps", {0, 0, -11});
    steps.triggerSphere(kReach);
    onEntering(steps, {runEvent(moon.clock.showTime)});

    const Builder underground = moon.destination.scene.child("underground", kFacilityOrigin);
    underground.triggerBox({2000, 800, 2000});
    onEntering(underground, {followMap(false)});
}

void addLandmarks(const Moon& moon) {
    // The scanner takes only the nearest marks, so the ship's hangs on the trail's side of the loot aboard.
    addLandmark(moon.destination.scene.child("ship's scan mark", {0, 3, -10}), "Ship");
    addLandmark(moon.works.entrance.child("scan mark", kUp * 3.0f), "Main entrance");
}

void addDusk(const Moon& moon) {
    DynamicLightmap& daylight = moon.destination.daylight;
    daylight.dayCycle = moon.clock.cycle;

    auto& shadows = daylight.object().add<ShadowLightProbeData>();
    shadows.dayCycle = moon.clock.cycle;
    shadows.lightmapModificatorInfo = daylight.colorsInfo;
    shadows.brightness = 0.35f;

    // The strip of ground beside the hall that the sun never reaches.
    constexpr float kHeight = 3, kWidth = 5;
    const Builder shade = moon.works.body.child("shade");
    // The volume's corners are given in the shade's own space, so the light's direction is brought
    // there too. Normalizing the flattened direction keeps the shift at kWidth whatever the sun's
    // pitch. With light along local +z, the box spans z from 5 to kHall.z + 5.
    const Vec3 away = inverse(shade->rotation()) * flattened(moon.destination.sun.object().forward());
    const Vec3 corner = Vec3{-Works::kHall.x / 2, 0, 0} + normalized(away) * kWidth;
    addZoneVolumes(shade, {{corner, corner + Vec3{Works::kHall.x, kHeight, Works::kHall.z}}});
    shade.add<ShadowLightProbreTrigger>().ShadowLightProbeData = shadows;
}

} // namespace

void buildMoon(Builder scene, MoonPlan plan) {
    // The building site must be among the clearings before Terrain is made, as its constructor
    // fixes the heights. The trail needs at least one point.
    plan.landscape.clearings.push_back(worksClearing(plan.landscape.trail.back()));
    buildDestination(scene, areaOf(plan.landscape), [&](Destination& destination) {
        const Terrain terrain(destination.land, plan.landscape);
        const std::string name(Constants::MoonsNameBySceneIndex(plan.sceneIndex));
        const Works works = buildWorks(terrain, name, plan.walls, plan.trim);
        Moon moon{destination, terrain, works, addDayClock(destination), {works.roofExit}};
        Random random(plan.sceneIndex);
        // It is called without a check, so the plan must set it. It comes before addThresholds and
        // addFacility because both read the fire exits it may add.
        plan.furnish(moon, random);

        addAmbience(moon, plan.ambience);
        addThresholds(moon);
        addLandmarks(moon);
        addDusk(moon);
        addWildlife(moon, plan.wildlife);
        auto& facility =
            addFacility(scene, destination.environment, plan.facility, {works.entrance, moon.fireExits});
        addIndoorSpawner(scene, facility, moon.clock.cycle, plan.indoors);
    });
}

} // namespace content
