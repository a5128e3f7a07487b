#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/synth.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

Look describe() {
    Look look{.iconTurn = {0, 10, -30}};
    look.add(lathe({{0, 0.04f}, {0.03f, 0.04f}, {0.054f, 0.12f}, {0.054f, 0.19f}, {0.04f, 0.24f}}, 8),
             painted(rgb(0xe9e2cf)));
    look.add(lathe({{0.041f, 0.24f}, {0.022f, 0.285f}, {0, 0.32f}}, 8), signalRed);
    look.add(prism({{0.03f, 0.05f}, {0.1f, 0}, {0.092f, 0.07f}, {0.045f, 0.14f}}, 0.008f)
                 .turned({0, 45, 0})
                 .ring(4),
             signalRed);
    look.add(cone(0.032f, 0.018f, 0.03f, 8).at({0, 0.028f, 0}), darkSteel);
    look.add(lying(cylinder(0.026f, 0.016f, 8)).at({0, 0.175f, -0.05f}), brass);
    look.add(lying(cylinder(0.018f, 0.02f, 8)).at({0, 0.175f, -0.05f}), painted(rgb(0x4fb4e0)));
    return look;
}

Samples clatter() {
    return (metal(0.16f, 1500, 6) + crackle(0.3f, {90, 20}, 4).bandPass(2600).level(0.4f)).level(0.45f);
}

void build(Builder& root) {
    buildItem<describe>(root, {.value = 33,
                               .weight = 1,
                               .clatter = clatter,
                               .hold = {.grip = {0.025f, 0.11f, 0}, .turn = {20, 25, 12}}});
}

} // namespace

const Template templates::tinRocket = templateOf<build>("Tin rocket");

} // namespace content
