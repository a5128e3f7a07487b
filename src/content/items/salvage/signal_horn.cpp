#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/synth.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

Look describe() {
    Look look{.iconTurn = {-25, 115, 0}};
    const Shape flare = lying(lathe({{0.012f, 0}, {0.02f, 0.12f}, {0.04f, 0.19f}, {0.082f, 0.23f}}, 10));
    look.add(flare + flare.insideOut().tinted(rgb(0x666666)), brass);
    look.add(across(torus(0.04f, 0.011f, 10)).at({0, -0.04f, 0.05f}), brass);
    look.add(lying(cylinder(0.021f, 0.025f, 8)), steel);
    look.add(sphere(0.048f).scaled({1, 1, 1.3f}).at({0, 0, -0.065f}), signalRed);
    return look;
}

Samples clatter() {
    return (metal(0.25f, 820, 7) + saw(0.09f, {520, 400}).bandPass(1100).fade(0.02f, 0.04f) * 0.5f)
        .level(0.5f);
}

Samples honk() {
    const Wave blast =
        (saw(0.3f, {330, 392, 380}) + square(0.3f, {335, 397, 384})).bandPass(1150, 1.2f).fade(0.02f, 0.05f);
    const Wave breath = saw(0.16f, {300, 250}).bandPass(900).fade(0.03f, 0.08f);
    return (blast + breath.after(0.33f) * 0.7f).distorted(3).room(0.4f).level(0.75f);
}

void build(Builder& root) {
    buildItem<describe>(root, {.value = 42,
                               .weight = 1,
                               .clatter = clatter,
                               .hold = {.grip = {0, -0.01f, -0.06f}, .turn = {-20, -25, 0}}})
        .soundsWhenUsed(honk, 45, gestures::press);
}

} // namespace

const Template templates::signalHorn = templateOf<build>("Signal horn");

} // namespace content
