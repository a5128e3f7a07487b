/*
 * Brings ordered goods down to a pad near the ship. The pad carries a service object whose
 * animator flies the craft, and the craft carries the OrderDelivery, the visible model and the
 * schedule. Calling landEvent starts one visit: the model appears and descends, the items are
 * released while it hovers, and the delivery is reported done after it has gone. The flight clip
 * and the delayed wires run side by side and agree only through the shared time constants, all
 * counted from the call.
 */
#include "content/economy/economy.h"
#include "content/kit/synth.h"
#include "content/kit/wires.h"
#include "content/moons/destination.h"
#include "engine/render/particle_system.h"
#include "game/economy/delivery.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

/// Before the foot of the ship's steps, where whoever comes down them sees what was dropped, on the ground
/// that every destination keeps level.
constexpr Vec3 kPad{-4.2f, 0, -13.8f};
// Heights above the pad: where the craft waits to drop its load, and where it is kept between
// visits.
constexpr float kHover = 3.4f, kAway = 90;
/// Seconds from the call.
constexpr float kArrives = 6.5f, kDrops = 7.5f, kLeaves = 10, kGone = 14;

Samples jetsLoop() {
    // Both layers last 2 s, so they reach the seam of the loop together.
    return (noise(2, 9).bandPass(1100, 1).level(0.5f) +
            saw(2, 140).lowPass(600).tremolo(24, 0.5f).level(0.3f))
        .looped()
        .level(0.5f);
}

Samples jingle() {
    return melody("E5 G5 A5 - G5 E5 D5 - E5 G5 C6 - - -", 0.19f, chime, 0.5f).room(0.7f).level(0.55f);
}

Samples hatch() {
    return (metal(0.4f, 320, 2) + noise(0.5f, 3).highPass(2500).decay(0.4f).level(0.4f)).level(0.6f);
}

void addPad(Builder pad) {
    pad.shape(lathe({{1.9f, 0.04f}, {1.55f, 0.04f}}, 10), hazardStripes);
    pad.shape(cone(0.09f, 0.05f, 0.3f, 3).at({2.05f, 0.15f, 0}).ring(3), amberGlow);
}

/// A parcel drum slung between three jets.
void addModel(Builder model) {
    model.shape(
        lathe({{0, -0.55f}, {0.55f, -0.55f}, {0.9f, -0.2f}, {0.9f, 0.8f}, {0.5f, 1.35f}, {0, 1.5f}}, 8),
        panelled(rgb(0xd9772a)));
    model.shape(cylinder(0.93f, 0.28f, 8).at(kUp * 0.05f), hazardStripes);
    model.shape(cylinder(0.42f, 0.04f, 8).at(kDown * 0.56f), warmGlow);
    model.shape(rod({0, 1.4f, 0}, {0, 2.2f, 0}, 0.03f, 3), steel);
    model.shape(sphere(0.1f, 4).at(kUp * 2.2f), redGlow);
    const Vec3 jet{1.65f, 0.6f, 0};
    // One beam and nozzle are built at +x and repeated three times around the axis. The 120 degree
    // steps of the flames below have to match this ring.
    model.shape((beam({0.8f, 0.5f, 0}, jet, {0.14f, 0.2f}) + cone(0.36f, 0.24f, 0.8f, 6).at(jet)).ring(3),
                darkSteel);
    for (const float heading : {0.0f, 120.0f, 240.0f}) {
        // The nozzle is 0.8 high and centred on the jet, so its mouth is 0.4 below; the flame
        // starts 0.05 under that. The quarter turn about x sets the flame upright.
        auto& flame = model.child("flame", euler(0, heading, 0) * (jet + kDown * 0.45f), {90, 0, 0})
                          .add<ParticleSystem>();
        flame.shape = ParticleSystem::Shape::Cone;
        flame.coneAngle = 3;
        flame.radius = 0.06f;
        // Particles move along with the craft. In world space they would be left hanging behind it
        // during the fast descent and climb.
        flame.inWorldSpace = false;
        flame.rate = 35;
        flame.lifetime = {0.25f};
        flame.speed = {4, 5};
        flame.size = {0.7f};
        flame.sizeOverLife = {{0, 1}, {1, 0.2f}};
        flame.startColor = rgb(0xa8dcff);
        flame.endColor = rgb(0x2a58ff);
        flame.material.blend = Blend::Additive;
    }
    // The lamp travels with the craft, so its light cannot be baked into the scene.
    model.lamp(kDown, rgb(0xffe2ae), 7, 0.7f).baked = false;
    model.soundLoop(jetsLoop, {.range = 70, .volume = 0.7f});
}

} // namespace

void addDeliveryCraft(const Destination& place) {
    const Builder pad = place.land.child("delivery pad", kPad);
    addPad(pad);
    const Builder service = pad.child("delivery service");
    const Builder craft = service.child("delivery craft", kUp * kAway);
    // The model is hidden apart from the craft, so the craft can be out of sight while the
    // OrderDelivery and the schedule on it stay active.
    const Builder model = craft.child("craft model").hidden();
    addModel(model);

    const auto up = [](float metres) { return kUp * metres; };
    auto& animator = service.add<Animator>();
    animator.addState("away");
    // The craft falls from 90 to 16 in the first 3.25 s, then slows to 3.4 at 6.5 s. It sinks
    // gently to 3.1 by 10 s, is at 12 by 11.5 s and back at 90 at 14 s, turning 300 degrees at a
    // steady rate throughout.
    animator
        .addState("visit", Clip()
                               .position(craft, {{0, up(kAway)},
                                                 {kArrives / 2, up(16)},
                                                 {kArrives, up(kHover)},
                                                 {kLeaves, up(kHover - 0.3f)},
                                                 {kLeaves + 1.5f, up(12)},
                                                 {kGone, up(kAway)}})
                               .rotation(craft, {{0, {}}, {kGone, {0, 300, 0}}}, Ease::Linear))
        .onTrigger("visit", 0);

    auto& delivery = craft.add<OrderDelivery>();
    // Five points 72 degrees apart, 0.8 from the centre and 1.5 up. They belong to the pad and not
    // to the craft, so they neither rise nor turn with it, and they stay below its underside,
    // which is about 2.5 up at its lowest.
    for (const float heading : {0.0f, 72.0f, 144.0f, 216.0f, 288.0f})
        delivery.dropPoints.emplace_back(pad.child("drop point", euler(0, heading, 0) * Vec3{0.8f, 1.5f, 0}));
    constexpr Voicing kLoudspeaker{.range = 90, .isNoise = true};
    // The timed wires have an object of their own, so that take-off can switch them off without
    // disabling the OrderDelivery on the craft.
    const Builder schedule = craft.child("schedule");
    // The first group is what players see and hear: the jingle at 4.5 s, the hatch at 7.5 s, and
    // the model hidden at 14 s. TakeDeliveredItems is timed to the hatch, and DeliveryDone comes
    // at 15 s, a second after the craft has vanished, so a new visit need not cut this one short.
    delivery.landEvent =
        schedule.event(inHostOrder({show(model), trigger(animator, "visit"),
                                    after(kArrives - 2, {playSound(jingle, kLoudspeaker)}),
                                    after(kDrops, {playSound(hatch)}), after(kGone, {hide(model)})}),
                       after(kDrops, {call(delivery, &OrderDelivery::TakeDeliveredItems)}),
                       after(kGone + 1, {call(delivery, &OrderDelivery::DeliveryDone)}));
    // Nothing is dropped behind a ship that is leaving: the order waits for the next landing.
    place.rules.extend(place.takingOff, {hide(schedule), hide(model)});
}

} // namespace content
