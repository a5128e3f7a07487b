/*
 * Builds the string of coloured bulbs that runs along both sides of the ship, and draws its icon.
 * Alternate bulbs go into two shapes, one bright and one dim, on a renderer that is passed to the
 * animation.
 */
#include "content/economy/parts.h"
#include "content/kit/paint.h"
#include "content/ship/hull.h"
#include "content/ship/ship.h"
#include "game/lighting/lightmap_sets.h"

namespace content {
namespace {

constexpr Color kBulbColors[] = {rgb(0xff4436), rgb(0x48f06c), rgb(0xffc838), rgb(0x50a0ff), rgb(0xff64d8)};

} // namespace

Builder addColouredLights(const ShipParts& ship) {
    constexpr int kBulbs = 18, kBulbsPerSwag = 3;
    constexpr float kGap = 0.56f, kSag = 0.2f;
    constexpr Vec3 kFirstHook{2.05f, hull::kCeiling - 0.2f, -5.2f};
    const Shape bulb = lathe({{0, -0.16f}, {0.055f, -0.09f}, {0, 0}}, 3);

    std::vector<Vec3> cord;
    Shape bulbs[2];
    for (int i = 0; i < kBulbs; ++i) {
        // Bulbs 0, 3, 6 and so on hang at hook height and the two between them 0.2 lower, which
        // makes the swags.
        cord.push_back(kFirstHook + Vec3{0, i % kBulbsPerSwag ? -kSag : 0, kGap * float(i)});
        // Five colours against two halves means that each half gets every colour.
        bulbs[i % 2] += bulb.at(cord.back()).andMirrored().tinted(kBulbColors[i % std::size(kBulbColors)]);
    }
    const Builder string = ship.root.child("Coloured lights").hidden();
    string.swappableShape(bulbs[0], materials::glowing(kWhite));
    string.swappableShape(bulbs[1], materials::glowing(grey(0.4f)));
    string.shape(pipe(cord, 0.012f, 3).andMirrored(), materials::rubber);
    string.add<ChristmassLightAnimation>().Mesh = string.renderer();
    return string;
}

Bitmap colouredLightsIcon() {
    return paint(128, [](Vec2 uv) {
        // The cord is a parabola, 0.55 high in the middle and 0.825 at the edges.
        const auto cordAt = [](float x) { return 0.55f + 1.1f * (x - 0.5f) * (x - 0.5f); };
        Color color = rgb(0xb8b0a0, fractionBetween(0.03f, 0.015f, std::abs(uv.y - cordAt(uv.x))));
        for (int i = 0; i < 3; ++i) {
            const float x = 0.18f + 0.32f * float(i);
            // Stretching x by 1.5 before measuring makes the bulb an upright oval, about 0.127 by
            // 0.19 in half size. Its centre lies 0.19 below the cord, so its top touches it.
            const float away = length((uv - Vec2{x, cordAt(x) - 0.19f}) * Vec2{1.5f, 1});
            if (away < 0.19f) color = kBulbColors[i].withAlpha(fractionBetween(0.19f, 0.17f, away));
        }
        return color;
    });
}

} // namespace content
