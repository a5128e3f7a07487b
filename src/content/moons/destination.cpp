/*
 * Builds what a landing place needs around its own scenery: the flight, the lever, borders, light
 * and navigation. The ship never moves; the map rises to it from below and sinks away again, while
 * the rules stay beside the ship. Three events carry the visit: `sendHome` asks for a take-off,
 * and `landed` and `takingOff` drive doors, sounds, flames and the cut scene. `buildDestination`
 * creates these events before the helpers that hang wires on them, lets the caller's `build` add
 * the place, and lowers the map last.
 */
#include "content/moons/destination.h"

#include "content/crew/crew.h"
#include "content/economy/economy.h"
#include "content/kit/baking.h"
#include "content/kit/synth.h"
#include "content/kit/wires.h"
#include "content/online/online.h"
#include "content/ship/hull.h"
#include "content/ship/transit.h"
#include "engine/audio/mixer.h"
#include "engine/nav/navigation.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_processing.h"
#include "engine/render/step_smoothing.h"
#include "game/common/constants.h"
#include "game/common/markers.h"
#include "game/enemies/zones.h"
#include "game/items/item_actions.h"
#include "game/player/player_actions.h"
#include "game/session/travel.h"
#include "game/world/ship_visit.h"
#include "game/world/take_off.h"

namespace content {
namespace {
using namespace synth;

// How far the map lies below the ship at the start of the landing and at the end of the take-off.
constexpr float kArrivalAltitude = 36, kDepartureAltitude = 150;
/// Seconds from lift-off.
constexpr float kDoorShutsAfter = 2.8f, kCutSceneAfter = 3.6f, kGoneAfter = 7.5f;

Samples thrustLoop() {
    // The layers are all 3 seconds long, so they end together and the sum can loop.
    const Wave hiss = noise(3, 2).bandPass(700, 0.8f).level(0.3f);
    const Wave whine = saw(3, 96).lowPass(420, 2).tremolo(11, 0.3f).level(0.25f);
    return (rumble(3, 110).level(1) + hiss + whine).looped().level(0.6f);
}

Samples touchdown() {
    // The delays set the order of a landing: the thud at once, the struts 0.03 s later, the
    // venting after 0.35 s. Meanwhile the engine's tone falls from 96 to 30 Hz.
    const Wave struts = metal(1.4f, 95, 4).level(0.5f).after(0.03f);
    const Wave venting = noise(1.8f, 5).bandPass({3200, 900}, 1).fade(0.15f, 1.4f).level(0.25f).after(0.35f);
    const Wave spinDown = saw(2.4f, {96, 30}).lowPass(380).fade(0.02f, 2).level(0.3f);
    return (thud(0.7f, 48) + struts + venting + spinDown).room(0.6f).level(0.8f);
}

Samples ignition() {
    const Wave spinUp = saw(1.6f, {30, 110}).lowPass({200, 700}, 2).fade(0.1f, 0.5f).level(0.5f);
    return (thud(0.5f, 60) + spinUp + rumble(1.8f, 160, 3).fade(0.3f, 1)).room(0.5f).level(0.8f);
}

void addBorder(Builder land, const Bounds& area) {
    constexpr float kThickness = 12, kHeight = 400;
    const Builder border = land.child("border", flattened(area.center()));
    border.add<MapBoarderTag>();
    const Vec3 size = area.size();
    // The middle of each wall lies half the area plus half a thickness from the centre, which puts
    // its inner face exactly on the edge. With a size of 104 that is 52 + 6 = 58, so the wall
    // spans 52 to 64. The walls along z are longer by two thicknesses and close the corners.
    for (const float side : {-0.5f, 0.5f}) {
        border.add<BoxCollider>(Vec3{kThickness, kHeight, size.z + 2 * kThickness},
                                kRight * (side * (size.x + kThickness)));
        border.add<BoxCollider>(Vec3{size.x, kHeight, kThickness}, kForward * (side * (size.z + kThickness)));
    }
}

void addCatcher(const Destination& place, const Bounds& area) {
    constexpr float kGap = 10, kThickness = 30, kOverhang = 200;
    // The top face lies `kGap` below the lowest point of the area. With a lowest point of -2 the
    // box is centred at -27 and spans -42 to -12. It also reaches 100 m past the area on each
    // side.
    const Vec3 center = flattened(area.center()) + kUp * (area.min.y - kGap - kThickness / 2);
    const Builder catcher = place.land.child("catcher", center);
    catcher.triggerBox({area.size().x + kOverhang, kThickness, area.size().z + kOverhang});
    catcher.add<KillEntitiesTrigger>();
    // The spot hangs on the scene and not on the map, so it stays inside the ship wherever the
    // land is at the time.
    catcher.add<DestroyOnTrigger>().tpPlayer =
        catcher.event(teleportPlayerTo(place.scene.child("cabin", {0, 1.1f, -3})));
}

void addNavigation(const Destination& place, const Bounds& area) {
    auto& ground = place.land.add<NavSurface>();
    ground.agent = {.radius = 0.6f, .height = 2, .climb = 0.6f};
    ground.cellSize = 0.4f;
    // The whole scene, so that monsters know of the ship too.
    ground.source = NavSurface::Source::WholeScene;
    ground.layers = layers::kSolid;
    ground.volume = area;
    // Baking has to wait for the landing: until then the map lies below the ship, and a mesh of
    // the whole scene would have them apart. The wire runs long after this function has returned,
    // so it holds a `Ref` to the surface.
    place.scene.extend(place.landed,
                       {ifHost({call([ground = Ref(ground)] { ground->runDetached(ground->bake()); })})});
}

void addThrust(const Destination& place) {
    // Sound and flames hang on `whileMoving`, so switching that one object starts and stops them
    // together.
    place.whileMoving.soundLoop(thrustLoop, {.range = 140, .volume = 0.8f});
    for (const float side : {-1.0f, 1.0f}) {
        auto& flame =
            place.whileMoving.child("flame", {side * 4.35f, 1.2f, -5.3f}, {20, 180, 0}).add<ParticleSystem>();
        flame.shape = ParticleSystem::Shape::Cone;
        flame.coneAngle = 4;
        flame.radius = 0.2f;
        flame.rate = 60;
        // With the speeds below, a particle travels between 2.7 m (0.3 s at 9 m/s) and 5.4 m (0.45
        // s at 12 m/s), which is the length of the flame.
        flame.lifetime = {0.3f, 0.45f};
        flame.speed = {9, 12};
        flame.size = {1.3f, 1.7f};
        flame.sizeOverLife = {{0, 1}, {1, 0.3f}};
        flame.startColor = rgb(0xffc880);
        flame.endColor = rgb(0xff4a10);
        flame.material.blend = Blend::Additive;
    }
}

/// The ship is no part of the scene, so an unseen box casts its shadow.
void addShipShadow(Builder land) {
    constexpr Vec3 kCorner{hull::kHalfWidth, 0, hull::kHalfLength};
    // Moving down by `kGround` undoes the land's own offset. The box then has the map's origin,
    // which is where the ship stands once the map is down.
    bakeAs(land.child("ship's shadow", kDown * hull::kGround), BakeRole::ShadowCaster)
        .shape(slab(-kCorner, kCorner + kUp * hull::kRoof), materials::steel)
        .renderer()
        .setEnabled(false);
}

Builder addCutScene(Builder scene) {
    constexpr Vec3 kEye{15, 4, -17};
    // Hidden until the take-off shows it. The eye is about 23 m from the scene's origin and looks
    // straight at it, since the way from `kEye` to the origin is `-kEye`.
    const Builder shot = scene.child("take-off camera", kEye).hidden();
    shot->setLocalRotation(lookAlong(-kEye));
    auto& camera = shot.add<Camera>();
    // Meant to win over the player's own camera for as long as the shot is active.
    camera.order = 10;
    camera.isMain = true;
    shot.add<Listener>();
    auto& cutScene = shot.add<CutSceneCamera>();
    cutScene.actionDropAllItems = shot.add<ActionDropAllItems>();
    cutScene.layer = shot.add<PostProcessing>();
    cutScene.activateSpectatorCameraOnDisable = true;
    return shot;
}

// Makes the mover that brings the map to `altitude` below the ship. The target is a child of the
// rules, which don't move with the map; as a child of the map it would run away from its own
// platform. An altitude of 0 is the landed position.
SyncMoveToPoint& glideTo(const Destination& place, std::string name, float altitude) {
    const Builder target = place.rules.child(std::move(name), kDown * altitude).hidden();
    auto& glide = target.add<SyncMoveToPoint>();
    glide.platform = place.map;
    glide.target = target;
    return glide;
}

void addFlight(const Destination& place) {
    const Builder rules = place.rules;
    auto& visit = rules.add<ShipVisit>();
    visit.descent = glideTo(place, "descent", 0);
    visit.ascent = glideTo(place, "ascent", kDepartureAltitude);
    visit.landed = place.landed;
    visit.takingOff = place.takingOff;
    // Both the lever and the clock's last hour end up here, because each only runs `sendHome`.
    rules.extend(place.sendHome, {call(visit, &ShipVisit::RequestTakeOff)});

    auto& travel = rules.add<serverChangeTargetScene>();
    travel.predefine = Constants::SpaceVoidSceneName;
    travel.onlyForServer = true;

    const Lever lever = addLever(rules, "Take off", true);
    // The grip appears with the landing, so nobody can pull the lever on the way down.
    lever.grip.hidden();
    rules.extend(lever.pulled, {runEvent(place.sendHome)});
    // Active from the start, and switched off when the cut scene begins.
    const Builder openDoorway = rules.child("open doorway");
    openDoorway.add<DecoyDoorActivity>();

    constexpr Voicing kThroughTheHull{.range = 90};
    visit.descending = rules.event(show(place.whileMoving));
    rules.extend(place.landed,
                 {hide(place.whileMoving), show(lever.grip), playSound(touchdown, kThroughTheHull),
                  shakeCamera(0.5f, 0.06f), ifHost({setShipDoor(true)})});
    // The delays count from lift-off and build on each other: the door shuts at 2.8 s, the outside
    // view starts at 3.6 s, and the scene changes at 7.5 s, which leaves the shot 3.9 s.
    // `addCutScene` runs right here, while the wires are made; only the showing is delayed. The
    // scene change has no `ifHost` around it, as `travel` is marked `onlyForServer`.
    rules.extend(place.takingOff,
                 {show(place.whileMoving), runEvent(lever.swing), playSound(ignition, kThroughTheHull),
                  shakeCamera(1.5f, 0.02f), after(kDoorShutsAfter, {ifHost({setShipDoor(false)})}),
                  after(kCutSceneAfter, {show(addCutScene(place.scene)), hide(openDoorway)}),
                  after(kGoneAfter, {call(travel, &serverChangeTargetScene::RequestSceneChange)})});
}

} // namespace

void buildDestination(Builder scene, const Bounds& area, const std::function<void(Destination&)>& build) {
    const Builder map = scene.child("map");
    map.add<Identity>();
    map.add<mapTag>();
    map.add<StepSmoothing>();
    const Builder rules = scene.child("rules");
    rules.add<Identity>();

    auto& environment = scene.child("air").add<Environment>();
    auto& sun = scene.child("sun").add<Light>();
    sun.kind = Light::Kind::Directional;
    sun.baked = true;

    const Builder land = map.child("land", kUp * hull::kGround);
    addShipShadow(land);

    // Lives only until this function returns, so `build` must copy the builders it wants to keep
    // and not hold on to the struct.
    Destination place{.scene = scene,
                      .map = map,
                      .land = land,
                      .rules = rules,
                      .whileMoving = rules.child("while moving").hidden(),
                      .environment = environment,
                      .sun = sun,
                      .daylight = lightOutdoors(scene, land, area, environment, sun),
                      .landed = rules.event(),
                      .takingOff = rules.event(),
                      .sendHome = rules.event()};
    place.takingOff.object().add<TakeOffEventTag>();
    addFlight(place);
    addThrust(place);
    addAutopilot(place);
    addDeliveryCraft(place);
    place.rules.extend(place.takingOff, {rechargeShipDoor()});
    addStartBlocker(scene);
    addBorder(place.land, area);
    addCatcher(place, area);
    addNavigation(place, area);
    // Comes after the shared parts, so the place can extend events that already have their wires.
    build(place);
    // Must stay last. Up to here the map is at the origin, and positions in the map and in the
    // scene agree.
    map->setLocalPosition(kDown * kArrivalAltitude);
}

// The light shines along the opposite of `towardsSun`, while the sky wants the direction itself at
// length 1. The vector may have any length but zero. For example, (0.8, 0.45, 0.3) puts the sun
// about 28 degrees above the horizon.
void placeSun(Destination& destination, Vec3 towardsSun, Color color, float intensity) {
    destination.sun.object().setRotation(lookAlong(-towardsSun));
    destination.sun.color = destination.environment.sky.sunColor = color;
    destination.sun.intensity = intensity;
    destination.environment.sky.towardsSun = normalized(towardsSun);
}

} // namespace content
