#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/synth.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

Look describe() {
    Look look{.iconTurn = {0, 0, -20}};
    const Shape bell =
        lathe({{0.095f, 0}, {0.07f, 0.035f}, {0.056f, 0.1f}, {0.04f, 0.135f}, {0, 0.145f}}, 10);
    look.add(bell + bell.scaled(Vec3(0.97f)).insideOut().tinted(rgb(0x777777)), brass);
    look.add(torus(0.094f, 0.007f, 10), copper);
    look.add(lathe({{0.024f, 0.14f}, {0.013f, 0.17f}, {0.024f, 0.25f}, {0.018f, 0.28f}, {0, 0.285f}}, 6),
             painted(rgb(0x7a4526)));
    look.add(rod({0, 0.12f, 0}, {0.02f, 0.02f, 0}, 0.005f, 4) + sphere(0.02f, 6).at({0.02f, 0.012f, 0}),
             darkSteel);
    return look;
}

Samples clatter() {
    return (chime(0.5f, 1320) + thud(0.08f, 260)).level(0.5f);
}

Samples peal() {
    return (chime(1.2f, 1320) + metal(0.5f, 1985, 2) * 0.3f).repeated(3, 0.14f).level(0.7f);
}

void build(Builder& root) {
    buildItem<describe>(
        root, {.value = 46,
               .weight = 1.5f,
               .clatter = clatter,
               .hold = {.grip = {0, 0.22f, 0}, .turn = {-15, 0, -10}, .hand = {0.33f, -0.09f, 0.54f}}})
        .soundsWhenUsed(peal, 35, gestures::shake);
}

} // namespace

const Template templates::handBell = templateOf<build>("Hand bell");

} // namespace content
