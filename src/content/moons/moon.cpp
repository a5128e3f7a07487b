#include "content/moons/moon.h"

#include "content/kit/wires.h"
#include "game/common/constants.h"
#include "game/player/interaction.h"

namespace content {
namespace {

Bounds areaOf(const Landscape& landscape) {
    constexpr float kUpTheCliffs = 6, kDeepest = -8, kHighest = 30;
    const Vec2 min = landscape.min - kUpTheCliffs, max = landscape.max + kUpTheCliffs;
    return {{min.x, kDeepest, min.y}, {max.x, kHighest, max.y}};
}

/// From high overhead: the same all over the valley, and unheard in the facility.
void addAmbience(const Moon& moon, Sound loop) {
    moon.destination.land.child("ambience", {0, 200, -50}).soundLoop(loop, {.range = 500, .volume = 0.6f}).minDistance = 300;
}

/// Whoever steps out of a door is told the time.
void showTimeAt(const Moon& moon, Builder door) {
    const Builder doorstep = door.child("doorstep");
    doorstep.triggerSphere(3);
    doorstep.extend(doorstep.add<OnTriggerEnterEvent>(), {runEvent(moon.clock.showTime)});
}

} // namespace

void buildMoon(Builder scene, MoonPlan plan) {
    plan.landscape.clearings.push_back(worksClearing(plan.landscape.trail.back()));
    buildDestination(scene, areaOf(plan.landscape), [&](Destination& destination) {
        const Terrain terrain(destination.land, plan.landscape);
        const std::string name(Constants::MoonsNameBySceneIndex(plan.sceneIndex));
        const Works works = buildWorks(terrain, name, plan.walls, plan.trim);
        Moon moon{destination, terrain, works, addDayClock(destination), {works.roofExit}};
        Random random(plan.sceneIndex);
        plan.furnish(moon, random);

        addAmbience(moon, plan.ambience);
        showTimeAt(moon, destination.land.child("ship's steps", {0, 1, -10}));
        showTimeAt(moon, works.entrance);
        for (const Builder& exit : moon.fireExits) showTimeAt(moon, exit);
    });
}

} // namespace content
