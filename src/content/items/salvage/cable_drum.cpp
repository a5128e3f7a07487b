/*
 * Describes the cable drum, a heavy find held by its two flanges: a wound copper core on an axle
 * with a loose, tagged cable end, plus its clatter and facts.
 */
#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/synth.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

Look describe() {
    Look look{.iconTurn = {0, 35, 0}};
    look.add(across(cylinder(0.18f, 0.03f)).at({0.18f, 0, 0}).andMirrored(), painted(rgb(0xb08a55)));
    std::vector<Vec2> windings;
    // Thirteen points from -0.165 to 0.165 alternate between two radii to give ridges. The ends
    // meet the inner faces of the flanges, which close the open profile.
    for (int i = 0; i <= 12; ++i)
        windings.emplace_back(i % 2 ? 0.135f : 0.115f, -0.165f + 0.0275f * float(i));
    look.add(across(lathe(windings, 8)), copper);
    look.add(across(cylinder(0.045f, 0.42f, 6)), darkSteel);
    // The bars lie inside the windings and end at 0.2, so just 0.005 of each shows beyond the
    // flanges, like bolt heads.
    look.add(box({0.4f, 0.022f, 0.022f}).at({0, 0.09f, 0}).ring(3, kRight), steel);
    look.add(pipe({{0.08f, 0.12f, -0.04f}, {0.07f, 0.06f, -0.15f}, {0.03f, -0.06f, -0.165f}}, 0.016f),
             copper);
    look.add(box({0.05f, 0.06f, 0.03f}).turned({0, 0, -18}).at({0.025f, -0.08f, -0.165f}), safetyYellow);
    return look;
}

Samples clatter() {
    return (thud(0.25f, 110) + thud(0.2f, 125).after(0.12f) * 0.5f + pluck(0.35f, 70) * 0.3f).level(0.7f);
}

void build(Builder& root) {
    buildItem<describe>(root, {.value = 48,
                               .weight = 21,
                               .isHeavy = true,
                               .clatter = clatter,
                               .hold = inBothHands({0.2f, 0.02f, -0.05f}, 0.3f)});
}

} // namespace

const Template templates::cableDrum = templateOf<build>("Cable drum");

} // namespace content
