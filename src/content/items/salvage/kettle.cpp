#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/synth.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

Look describe() {
    constexpr Material kEnamel = painted(rgb(0x4f93b8));
    Look look{.iconTurn = {0, -75, 0}};
    look.add(lathe({{0, 0}, {0.1f, 0}, {0.11f, 0.03f}, {0.095f, 0.1f}, {0.055f, 0.135f}}, 10), kEnamel);
    look.add(lathe({{0.06f, 0.132f}, {0.04f, 0.15f}, {0, 0.155f}}, 10), painted(rgb(0xeee6d2)));
    look.add(sphere(0.014f, 6).at({0, 0.163f, 0}), rubber);
    look.add(rod({0, 0.045f, 0.09f}, {0, 0.135f, 0.175f}, 0.028f, 6, 0.012f), kEnamel);
    look.add(pipe({{0, 0.11f, -0.08f},
                   {0, 0.2f, -0.085f},
                   {0, 0.225f, -0.05f},
                   {0, 0.225f, 0.05f},
                   {0, 0.2f, 0.08f},
                   {0, 0.11f, 0.075f}},
                  0.006f, 4),
             steel);
    look.add(rod({0, 0.225f, -0.05f}, {0, 0.225f, 0.05f}, 0.015f), painted(rgb(0x7a4526)));
    return look;
}

Samples clatter() {
    return (metal(0.3f, 610, 9) + metal(0.1f, 1700, 4).repeated(3, 0.06f).after(0.05f) * 0.35f).level(0.55f);
}

void build(Builder& root) {
    buildItem<describe>(root, {.value = 24,
                               .weight = 1.5f,
                               .clatter = clatter,
                               .hold = {.grip = {0, 0.225f, 0},
                                        .turn = {0, -35, 0},
                                        .hand = {0.32f, -0.08f, 0.54f},
                                        .wrist = {0, 0, 60}}});
}

} // namespace

const Template templates::kettle = templateOf<build>("Enamel kettle");

} // namespace content
