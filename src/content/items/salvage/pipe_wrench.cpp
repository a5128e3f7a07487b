#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/synth.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

Look describe() {
    Look look{.iconTurn = eulerAngles(euler(0, 0, -40) * euler(-60, 0, 0))};
    // The jaws open towards -x.
    look.add(box({0.04f, 0.022f, 0.3f}), painted(rgb(0xd0662a)));
    look.add(bevelledBox({0.05f, 0.032f, 0.13f}, 0.008f).at({0, 0, -0.1f}), rubber);
    look.add(box({0.085f, 0.03f, 0.035f}).at({-0.02f, 0, 0.15f}), steel);
    look.add(box({0.025f, 0.02f, 0.17f}).at({0.035f, 0, 0.17f}) +
                 beam({0.045f, 0, 0.25f}, {-0.06f, 0, 0.235f}, {0.035f, 0.03f}),
             steel);
    look.add(lying(cylinder(0.026f, 0.03f, 8)).at({0.035f, 0, 0.12f}), brass);
    return look;
}

Samples clatter() {
    return (metal(0.4f, 930, 11) + metal(0.25f, 1010, 12).after(0.09f) * 0.6f).level(0.6f);
}

void build(Builder& root) {
    buildItem<describe>(
        root, {.value = 22,
               .weight = 3,
               .clatter = clatter,
               .hold = {.grip = {0, 0, -0.1f}, .turn = {-62, -15, 0}, .hand = {0.33f, -0.25f, 0.5f}}});
}

} // namespace

const Template templates::pipeWrench = templateOf<build>("Pipe wrench");

} // namespace content
