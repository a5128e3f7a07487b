#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/synth.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

Look describe() {
    Look look{.iconTurn = {-45, 20, 0}};
    const Shape flange =
        torus(0.13f, 0.007f, 14) + cylinder(0.045f, 0.008f, 10) +
        prism({{0.03f, -0.015f}, {0.126f, -0.042f}, {0.126f, 0.042f}, {0.03f, 0.015f}}, 0.006f)
            .turned({90, 0, 0})
            .ring(3);
    look.add(flange.at({0, -0.018f, 0}).row(2, {0, 0.036f, 0}), painted(rgb(0xc9ced4)));
    look.add(cylinder(0.108f, 0.026f, 14) + beam({0.1f, 0, 0.03f}, {0.13f, 0, -0.12f}, {0.003f, 0.024f}),
             painted(rgb(0x6a3d20)));
    look.add(cylinder(0.024f, 0.05f, 6), painted(rgb(0x2f6fc0)));
    return look;
}

Samples clatter() {
    return (metal(0.1f, 1250, 8) + noise(0.45f).bandPass(1500).tremolo({9, 30}).decay(0.45f) * 0.6f)
        .level(0.45f);
}

void build(Builder& root) {
    buildItem<describe>(
        root, {.value = 30,
               .weight = 1,
               .clatter = clatter,
               .hold = {.grip = {0.11f, 0, -0.06f}, .turn = {-65, 25, 0}, .hand = {0.35f, -0.23f, 0.5f}}});
}

} // namespace

const Template templates::tapeReel = templateOf<build>("Tape reel");

} // namespace content
