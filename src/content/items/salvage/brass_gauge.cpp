/*
 * Describes the brass gauge, a light find held in one hand by its stem: a turned case with a dial,
 * ticks and a needle, plus its clatter and facts. The front is towards -z, so parts nearer the
 * viewer have a smaller z.
 */
#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/synth.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

Look describe() {
    Look look;
    look.add(lying(lathe({{0, -0.02f},
                          {0.085f, -0.02f},
                          {0.085f, -0.035f},
                          {0.103f, -0.035f},
                          {0.103f, 0.02f},
                          {0.07f, 0.04f},
                          {0, 0.04f}},
                         12)),
             brass);
    look.add(lying(cylinder(0.086f, 0.004f, 12)).at({0, 0, -0.022f}), painted(rgb(0xf6eed6)));
    const Shape tick = plate({0.006f, 0.018f}).at({0, 0.067f, -0.025f});
    // Each tick is moved to the rim first and then turned about the centre. The seven stand from
    // -120 to 120 degrees, which leaves a gap at the bottom, and the two at -120 and -80 are red.
    // The needle at -50 stops short of them.
    for (int i = -3; i <= 3; ++i) look.add(tick.turned({0, 0, 40 * i}), i < -1 ? signalRed : rubber);
    look.add(prism({{-0.007f, -0.02f}, {0.007f, -0.02f}, {0, 0.07f}}, 0.004f)
                 .turned({0, 0, -50})
                 .at({0, 0, -0.028f}),
             signalRed);
    look.add(lying(cylinder(0.012f, 0.012f, 6)).at({0, 0, -0.029f}), darkSteel);
    look.add(rod({0, -0.095f, 0}, {0, -0.2f, 0}, 0.018f), copper);
    look.add(cylinder(0.032f, 0.026f, 6).faceted().at({0, -0.2f, 0}).row(2, {0, 0.085f, 0}), brass);
    return look;
}

Samples clatter() {
    return (metal(0.35f, 1150, 3) + thud(0.12f, 190) + crackle(0.15f, 70).level(0.2f)).level(0.55f);
}

void build(Builder& root) {
    buildItem<describe>(
        root, {.value = 35,
               .weight = 2,
               .clatter = clatter,
               .hold = {.grip = {0, -0.16f, 0}, .turn = {10, 20, 0}, .hand = {0.3f, -0.25f, 0.5f}}});
}

} // namespace

const Template templates::brassGauge = templateOf<build>("Brass gauge");

} // namespace content
