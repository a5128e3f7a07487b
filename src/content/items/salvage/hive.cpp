#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/synth.h"
#include "game/enemies/circuit_bees.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

/// Six-sided combs, stacked like an insulator around a charged core, under a spark gap.
Look describe() {
    constexpr float kPitch = 0.095f;
    Look look;
    for (float height = 0.02f; const float radius : {0.17f, 0.22f, 0.2f, 0.14f}) {
        look.add(lathe({{0, 0}, {radius, 0}, {radius, 0.025f}, {0.6f * radius, 0.065f}, {0, 0.065f}}, 6)
                     .faceted()
                     .at(kUp * height),
                 painted(rgb(0xe8a838)));
        look.add(cylinder(0.62f * radius, kPitch, 6).at(kUp * (height + 0.03f)), glowing(rgb(0x58c8ff)));
        height += kPitch;
    }
    look.add(pipe({{0.05f, 0.36f, 0}, {0.12f, 0.46f, 0}, {0.04f, 0.54f, 0}}, 0.012f, 4).andMirrored(),
             copper);
    look.add(cone(0.1f, 0.04f, 0.05f, 6).at(kUp * 0.4f), copper);
    look.add(sphere(0.028f, 5).at(kUp * 0.54f), glowing(rgb(0xd0f0ff)));
    return look;
}

Samples clatter() {
    return (thud(0.2f, 120) + saw(0.5f, {190, 110}).lowPass(1100).decay(0.5f) * 0.4f).level(0.6f);
}

void build(Builder& root) {
    const ItemParts parts = buildItem<describe>(root, {.value = 120,
                                                       .weight = 6,
                                                       .isHeavy = true,
                                                       .clatter = clatter,
                                                       .hold = inBothHands({0.2f, 0.2f, 0}, 0.4f)});
    root.add<BeeHive>().item = parts.item;
}

} // namespace

const Template templates::hive = templateOf<build>("Hive");

} // namespace content
