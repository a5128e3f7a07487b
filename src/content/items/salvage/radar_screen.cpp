#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/synth.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

Look describe() {
    Look look;
    look.add(bevelledBox({0.4f, 0.28f, 0.2f}, 0.02f), painted(rgb(0xc2b590)));
    look.add(lying(taperedBox({0.32f, 0.22f}, {0.18f, 0.12f}, 0.1f)).at({0, 0, 0.15f}), darkSteel);
    look.add(lying(torus(0.11f, 0.013f)).at({-0.055f, 0, -0.1f}), rubber);
    look.add(lying(cylinder(0.105f, 0.008f, 12)).at({-0.055f, 0, -0.1f}),
             {.tint = rgb(0x17502c), .glow = 0.6f});
    const Shape trace = lying(torus(0.055f, 0.002f)) +
                        plate({0.004f, 0.095f}).at({0, 0.05f, 0}).turned({0, 0, -40}) +
                        plate(Vec2(0.014f)).at({-0.05f, 0.06f, 0});
    look.add(trace.at({-0.055f, 0, -0.106f}), {.tint = greenGlow.tint, .glow = 0.6f});
    look.add(lying(cylinder(0.021f, 0.03f, 6)).at({0.13f, -0.075f, -0.11f}).row(2, {0, 0.07f, 0}), rubber);
    look.add(box({0.05f, 0.025f, 0.02f}).at({0.13f, 0.075f, -0.1f}), signalRed);
    look.add(box({0.22f, 0.006f, 0.012f}).at({0, 0.14f, -0.04f}).row(4, {0, 0, 0.028f}), rubber);
    return look;
}

Samples clatter() {
    return (thud(0.3f, 95) + crackle(0.25f, {160, 20}, 3).level(0.35f) + chime(0.3f, 1870) * 0.15f)
        .level(0.7f);
}

void build(Builder& root) {
    buildItem<describe>(root, {.value = 55,
                               .weight = 17,
                               .isHeavy = true,
                               .clatter = clatter,
                               .hold = inBothHands({0.19f, -0.02f, -0.06f})});
}

} // namespace

const Template templates::radarScreen = templateOf<build>("Radar screen");

} // namespace content
