#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/synth.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

Look describe() {
    constexpr Material kCrystal{.texture = textures::worn, .tint = rgb(0x5fe6c8), .glow = 0.6f};
    Look look;
    look.add(lathe({{0, 0}, {0.07f, 0}, {0.085f, 0.035f}, {0.055f, 0.075f}, {0, 0.08f}}, 7).faceted(),
             painted(rgb(0x5d554e)));
    const Shape spike = lathe({{0.02f, 0}, {0.03f, 0.13f}, {0, 0.18f}}, 5).faceted();
    look.add(spike.turned({5, 0, -8}).at({0, 0.05f, 0}), kCrystal);
    look.add(
        spike.scaled(Vec3(0.62f)).turned({0, 0, 35}).at({-0.02f, 0.05f, 0}).ring(3).tinted(rgb(0x9fc4ff)),
        kCrystal);
    look.add(box({0.05f, 0.028f, 0.004f}).turned({20, 0, 10}).at({0.01f, 0.035f, -0.083f}),
             painted(rgb(0xeee0b0)));
    return look;
}

Samples clatter() {
    return (thud(0.15f, 140) + chime(0.6f, 2090) * 0.3f + chime(0.5f, 3130) * 0.2f).level(0.55f);
}

void build(Builder& root) {
    buildItem<describe>(root,
                        {.value = 58,
                         .weight = 5,
                         .clatter = clatter,
                         .hold = {.turn = {0, 20, 0}, .hand = {0.28f, -0.25f, 0.5f}, .wrist = {0, 0, -85}}});
}

} // namespace

const Template templates::coreSample = templateOf<build>("Core sample");

} // namespace content
