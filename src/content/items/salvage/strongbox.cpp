#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/synth.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

Look describe() {
    Look look;
    look.add(bevelledBox({0.4f, 0.27f, 0.26f}, 0.015f), painted(rgb(0x3d5578)));
    look.add(box({0.04f, 0.28f, 0.27f}).at({0.135f, 0, 0}).andMirrored(), brass);
    look.add(box({0.404f, 0.008f, 0.264f}).at({0, 0.075f, 0}), rubber);
    look.add(lying(cone(0.04f, 0.052f, 0.03f)).at({0, -0.01f, -0.14f}), steel);
    look.add(box({0.075f, 0.014f, 0.025f}).turned({0, 0, 30}).at({0, -0.01f, -0.162f}), brass);
    look.add(box({0.12f, 0.004f, 0.07f}).at({0, 0.136f, 0}), painted(rgb(0xe4d8b4)));
    look.add(
        pipe({{0.2f, 0.03f, -0.07f}, {0.23f, 0, -0.07f}, {0.23f, 0, 0.07f}, {0.2f, 0.03f, 0.07f}}, 0.01f, 4)
            .andMirrored(),
        steel);
    return look;
}

Samples clatter() {
    return (thud(0.4f, 55) + metal(0.08f, 3100, 2).repeated(5, 0.045f).after(0.04f) * 0.25f).level(0.8f);
}

void build(Builder& root) {
    buildItem<describe>(root, {.value = 84,
                               .weight = 32,
                               .isHeavy = true,
                               .clatter = clatter,
                               .hold = inBothHands({0.215f, 0, -0.06f}, 0.3f)});
}

} // namespace

const Template templates::strongbox = templateOf<build>("Strongbox");

} // namespace content
