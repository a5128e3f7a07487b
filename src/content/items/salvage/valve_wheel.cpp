#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/synth.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

Look describe() {
    Look look{.iconTurn = {-40, 20, 0}};
    look.add(torus(0.15f, 0.02f, 12), signalRed);
    look.add(beam({0.02f, -0.025f, 0}, {0.145f, 0, 0}, {0.024f, 0.016f}).ring(5), signalRed);
    look.add(cylinder(0.04f, 0.04f, 8).at({0, -0.025f, 0}), darkSteel);
    look.add(cylinder(0.022f, 0.03f, 6).faceted(), brass);
    look.add(rod({0, -0.04f, 0}, {0, -0.075f, 0}, 0.016f), steel);
    return look;
}

Samples clatter() {
    return (metal(0.7f, 430, 5) + metal(0.3f, 445, 5).after(0.13f) * 0.4f).level(0.6f);
}

void build(Builder& root) {
    buildItem<describe>(
        root, {.value = 28,
               .weight = 4.5f,
               .clatter = clatter,
               .hold = {.grip = {0.13f, 0, -0.075f}, .turn = {-60, 25, 0}, .hand = {0.37f, -0.25f, 0.52f}}});
}

} // namespace

const Template templates::valveWheel = templateOf<build>("Valve wheel");

} // namespace content
