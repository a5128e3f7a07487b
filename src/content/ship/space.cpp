/*
 * Makes the backdrop of stars, sun and planet, and the scene in which the ship waits. The backdrop
 * is a function of its own, so that another scene can have it without the ship. The waiting scene
 * adds a berth that spawns the ship, the lever that launches it, and a deep trigger that brings
 * back whoever falls.
 */
#include "content/ship/space.h"

#include "content/crew/crew.h"
#include "content/kit/paint.h"
#include "content/kit/wires.h"
#include "content/online/online.h"
#include "content/ship/ship.h"
#include "content/ship/transit.h"
#include "engine/render/environment.h"
#include "game/common/funnel.h"
#include "game/player/player_actions.h"
#include "game/player/player_health.h"
#include "game/session/travel.h"

namespace content {
namespace {

// Points from the scene to the sun. The sky takes it as it is and the light takes its opposite, so
// the drawn sun and the light on things agree.
constexpr Vec3 kTowardsSun{-0.72f, 0.42f, -0.55f};

/// The planet's disc, shaded as a ball, with a thin rim of air.
Bitmap bandedPlanet() {
    return paint(384, [](Vec2 uv) {
        constexpr float kRadius = 0.95f;
        // Turns 0 to 1 into -1 to 1, then stretches it so that the ball ends at 0.95 of the half
        // width. The rest, up to a reach of about 1.05 at the middle of a side, is room for the
        // rim of air.
        const Vec2 point = (uv * 2.0f - 1.0f) / kRadius;
        const float reach = length(point);
        // Outside the ball 1 - reach² is negative; the clamp keeps the root valid and leaves a
        // normal that lies flat in the picture.
        const Vec3 normal = normalized(Vec3{point, std::sqrt(std::max(0.0f, 1 - reach * reach))});
        // Starts at -0.12 and not 0, so dusk reaches a little past the edge of the lit half. The
        // direction is the picture's own: changing `kTowardsSun` does not move the planet's lit
        // side.
        const float daylight =
            fractionBetween(-0.12f, 0.75f, dot(normal, normalized(Vec3{-0.75f, 0.45f, 0.4f})));
        const Color air = rgb(0xf0b98a).shaded(0.1f + 0.9f * daylight);
        // The range runs backwards on purpose: the air is fullest at a reach of 1 and gone at 1 /
        // kRadius, where the bitmap ends.
        if (reach > 1) return air.withAlpha(0.7f * daylight * fractionBetween(1 / kRadius, 1, reach));

        const float latitude = normal.y * 0.94f + normal.x * 0.3f + 0.07f * mottle(uv, 8, 5);
        // The noise is read at x = 0, so it changes with latitude alone and comes out as belts.
        // The mottle in `latitude` makes their edges wavy, and the weights, 0.6 for broad belts
        // and 0.4 for fine ones, add up to 1.
        const float belt = 0.6f * blotches({0, latitude * 0.4f + 0.5f}, {1, 22}, 8) +
                           0.4f * blotches({0, latitude * 0.4f + 0.5f}, {1, 70}, 9);
        const Color ground = blend(rgb(0x7c3b26), rgb(0xe2b57c), fractionBetween(0.25f, 0.75f, belt));
        // The high power keeps the haze to the rim: at a reach of 0.9 the air's share is about
        // 0.14, at the rim 0.6.
        return blend(ground.shaded(0.04f + daylight), air, 0.6f * std::pow(reach, 14.0f));
    });
}

} // namespace

void addOuterSpace(Builder scene) {
    auto& environment = scene.child("space").add<Environment>();
    environment.sky = {.zenith = rgb(0x020308),
                       .horizon = rgb(0x070a14),
                       .towardsSun = kTowardsSun,
                       .sunSize = 2.5f,
                       .stars = 1,
                       .hasAir = false};
    environment.ambientSky = rgb(0x3a4254);
    environment.ambientEquator = rgb(0x33363f);
    environment.ambientGround = rgb(0x2e2622);

    Builder sun = scene.child("sun");
    sun->setLocalRotation(lookAlong(-kTowardsSun));
    auto& light = sun.add<Light>();
    light.kind = Light::Kind::Directional;
    light.color = rgb(0xffeeda);
    light.intensity = 0.55f;
    light.baked = true;

    const Vec3 planetAt{95, -12, 250};
    // Turned along the line from the scene's origin to the planet, so the flat plate is seen face
    // on from there.
    scene.child("planet", planetAt)
        .shape(plate(Vec2(210)).turned(lookAlong(planetAt)),
               {.texture = bandedPlanet, .glow = 1, .blend = Blend::Alpha, .fogged = false});
}

void buildSpaceVoid(Builder& scene) {
    addOuterSpace(scene);
    scene.child("safe harbour").add<UndamageableScene>();
    addRevival(scene);
    addStartBlocker(scene);

    Builder berth = scene.child("berth");
    berth.add<Identity>();
    auto& spawner = berth.add<SpawnServerGamobjectsOnConnect>();
    spawner.item = templates::ship;
    spawner.point = berth;
    spawner.makeDontDestroyOnLoad = true;

    auto& milestone = berth.add<ActionTrackFunnel>();
    milestone.trigerOnEnable = true;
    milestone.step = 2;
    milestone.eventName = "boarded the ship";

    addLaunchLever(scene);

    Builder catcher = scene.child("fall catcher", {0, -40, 0});
    // Reaches from 65 to 15 below the origin, clear of anybody aboard, and is wide enough for
    // those who drift sideways as they fall.
    catcher.triggerBox({400, 50, 400});
    catcher.add<DestroyOnTrigger>().tpPlayer =
        catcher.event(teleportPlayerTo(scene.child("back aboard", {0, 1.05f, -3})));
}

} // namespace content
