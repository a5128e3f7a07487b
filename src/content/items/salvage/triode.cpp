#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/synth.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

Look describe() {
    Look look{.iconTurn = {0, 20, -25}};
    look.add(rod({0.025f, -0.03f, 0}, {0.025f, 0, 0}, 0.006f, 4).ring(4), brass);
    look.add(cylinder(0.048f, 0.06f, 8).at({0, 0.03f, 0}), painted(rgb(0x6b3524)));
    look.add(box({0.008f, 0.11f, 0.05f}).at({0.03f, 0.14f, 0}).andMirrored(), steel);
    look.add(rod({0, 0.06f, 0}, {0, 0.24f, 0}, 0.004f, 4), steel);
    look.add(cylinder(0.016f, 0.011f, 6).at({0, 0.095f, 0}).row(5, {0, 0.022f, 0}), glowing(rgb(0xff8a30)));
    look.add(lathe({{0.048f, 0.215f}, {0.02f, 0.245f}, {0.012f, 0.27f}, {0, 0.27f}}, 8), steel);
    look.add(lathe({{0.044f, 0.06f}, {0.068f, 0.15f}, {0.048f, 0.215f}}, 8),
             glass.tinted(rgb(0xbfe0ea, 0.35f)));
    return look;
}

Samples clatter() {
    return (chime(0.22f, 2900) + chime(0.15f, 3700).after(0.07f) * 0.5f + thud(0.06f, 300)).level(0.4f);
}

void build(Builder& root) {
    buildItem<describe>(root, {.value = 38,
                               .weight = 0.5f,
                               .clatter = clatter,
                               .hold = {.grip = {0.02f, 0.02f, 0}, .turn = {8, 0, 6}}});
}

} // namespace

const Template templates::triode = templateOf<build>("Glass triode");

} // namespace content
