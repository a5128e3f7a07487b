/*
 * Describes the bilge pump, a heavy find carried in both hands: a ribbed motor and a copper pump
 * casing on a common base, with its clatter and its facts passed on to the shared item builder.
 */
#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/synth.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

Look describe() {
    constexpr Material kCasting = painted(rgb(0x4c8a5a));
    Look look;
    look.add(box({0.44f, 0.03f, 0.22f}).at({0, 0.015f, 0}) + box({0.3f, 0.05f, 0.1f}).at({0, 0.05f, 0}),
             darkSteel);
    look.add(across(cylinder(0.085f, 0.24f)).at({0.09f, 0.15f, 0}), kCasting);
    look.add(across(cylinder(0.1f, 0.012f)).at({0.02f, 0.15f, 0}).row(4, {0.045f, 0, 0}), kCasting);
    // The shaft runs from -0.11 to -0.01 and so ends inside both the casing, whose back is at
    // -0.105, and the motor, which begins at -0.03.
    look.add(across(cylinder(0.04f, 0.1f, 6)).at({-0.06f, 0.15f, 0}), steel);
    look.add(across(lathe({{0, -0.045f}, {0.125f, -0.045f}, {0.125f, 0.02f}, {0.05f, 0.06f}, {0, 0.06f}}))
                 .at({-0.15f, 0.155f, 0}),
             copper);
    look.add(
        pipe({{-0.14f, 0.24f, 0.04f}, {-0.14f, 0.32f, 0.04f}, {-0.1f, 0.34f, 0.04f}, {-0.05f, 0.34f, 0.04f}},
             0.028f),
        copper);
    look.add(across(cylinder(0.048f, 0.016f, 8)).at({-0.05f, 0.34f, 0.04f}), brass);
    look.add(box({0.09f, 0.05f, 0.08f}).at({0.09f, 0.26f, 0}), safetyYellow);
    return look;
}

Samples clatter() {
    return (thud(0.35f, 65) + metal(0.6f, 170, 2) * 0.6f +
            noise(0.3f).bandPass({400, 900}, 5).decay(0.3f).after(0.1f) * 0.4f)
        .level(0.8f);
}

void build(Builder& root) {
    // The hands take the two ends at x = 0.21 and -0.21, where motor and casing stop. Lengthening
    // either part means moving the grip.
    buildItem<describe>(root, {.value = 62,
                               .weight = 26,
                               .isHeavy = true,
                               .clatter = clatter,
                               .hold = inBothHands({0.21f, 0.15f, 0}, 0.3f)});
}

} // namespace

const Template templates::bilgePump = templateOf<build>("Bilge pump");

} // namespace content
