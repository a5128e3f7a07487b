/*
 * Builds the two battery lights, the torch and the work lamp, from a look, a hold and a beam. Both
 * go through addBeam, which hangs the lit lens and the spot light on one object and hands it to
 * the battery, so lens and light go out together.
 */
#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/synth.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

constexpr Material kReflector = painted(rgb(0xdfe4e6));

struct Beam {
    /// The middle of the lens, which looks along +z.
    Vec3 lens;
    float lensRadius;
    Color color;
    float range, angle, intensity;
    float batterySeconds;
};

void addBeam(const ItemParts& parts, const Beam& beam) {
    // The extra "switch" object is the parent that runsOnBattery shows and hides, so nothing else
    // may be hung on it.
    Builder shine = parts.model.child("switch", beam.lens).child("beam");
    shine.shape(lying(cylinder(beam.lensRadius, 0.006f)), glowing(beam.color));
    auto& light = shine.add<Light>();
    light.kind = Light::Kind::Spot;
    light.color = beam.color;
    light.range = beam.range;
    light.spotAngle = beam.angle;
    light.intensity = beam.intensity;
    parts.runsOnBattery(beam.batterySeconds, shine);
    parts.item.commonAnimation = gestures::press;
}

Samples clatter() {
    return (thud(0.1f, 240) + noise(0.05f).bandPass(1800).decay(0.04f).repeated(2, 0.07f)).level(0.45f);
}

Look describeTorch() {
    Look look{.iconTurn = {-30, 120, 0}};
    look.add(lying(cylinder(0.025f, 0.2f, 8)), safetyYellow);
    look.add(lying(cylinder(0.028f, 0.016f, 8)).at({0, 0, -0.1f}).row(3, {0, 0, 0.035f}), rubber);
    look.add(lying(lathe({{0.026f, 0.09f}, {0.048f, 0.13f}, {0.048f, 0.165f}, {0, 0.165f}})), darkSteel);
    // The reflector's face is at 0.167. The lit disc, 0.006 thick around 0.168, reaches 0.171 and
    // has the same radius, so it covers the reflector when on and uncovers it when off.
    look.add(lying(cylinder(0.04f, 0.004f)).at({0, 0, 0.165f}), kReflector);
    look.add(box({0.018f, 0.014f, 0.03f}).at({0, 0.028f, 0.05f}), signalRed);
    return look;
}

void buildTorch(Builder& root) {
    const Hold hold{.grip = {0, -0.015f, -0.04f}, .turn = {-2, -4, 0}, .hand = {0.26f, -0.2f, 0.46f}};
    addBeam(buildItem<describeTorch>(root, {.weight = 1, .clatter = clatter, .hold = hold}),
            {{0, 0, 0.168f}, 0.04f, rgb(0xffe2ae), 18, 52, 1.5f, 150});
}

Look describeWorkLamp() {
    Look look{.iconTurn = {0, 145, 0}};
    look.add(bevelledBox({0.14f, 0.13f, 0.13f}, 0.014f), painted(rgb(0xd0662a)));
    look.add(box({0.146f, 0.03f, 0.136f}).at({0, -0.052f, 0}), rubber);
    look.add(lying(cone(0.055f, 0.078f, 0.05f)).at({0, 0.01f, 0.085f}), darkSteel);
    look.add(lying(cylinder(0.068f, 0.004f)).at({0, 0.01f, 0.11f}), kReflector);
    // Two bars at -0.012 and 0.032 lie evenly about the lens at 0.01. Their backs are at 0.1185,
    // clear of the lit disc, which ends at 0.116.
    look.add(box({0.14f, 0.007f, 0.007f}).at({0, -0.012f, 0.122f}).row(2, {0, 0.044f, 0}), darkSteel);
    look.add(
        pipe({{0, 0.06f, -0.05f}, {0, 0.115f, -0.05f}, {0, 0.115f, 0.05f}, {0, 0.06f, 0.05f}}, 0.011f, 5),
        rubber);
    look.add(box({0.05f, 0.07f, 0.01f}).at({0, 0.005f, -0.068f}), steel);
    return look;
}

void buildWorkLamp(Builder& root) {
    // The grip is the top of the carrying handle, at 0.115. The wrist rolls by 60 degrees, which
    // setHold cancels for the lamp, so the beam stays level.
    const Hold hold{
        .grip = {0, 0.115f, 0}, .turn = {-2, -4, 0}, .hand = {0.3f, -0.13f, 0.5f}, .wrist = {0, 0, 60}};
    const ItemParts lamp = buildItem<describeWorkLamp>(root, {.weight = 3, .clatter = clatter, .hold = hold});
    addBeam(lamp, {{0, 0.01f, 0.113f}, 0.068f, rgb(0xf2f6ff), 28, 76, 2, 300});
    // Worn on the chest, the lamp can go on shining while the hands carry something else; the
    // torch leaves both settings alone.
    lamp.item.useWhenHoldingAnotherItem = true;
    lamp.item.parentIndex = worn::onChest;
}

} // namespace

const Template templates::torch = templateOf<buildTorch>("Torch");
const Template templates::workLamp = templateOf<buildWorkLamp>("Work lamp");

} // namespace content
