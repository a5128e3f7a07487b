/*
 * Paints the facility's textures in code. The two wall surfaces are grey and get their colour from
 * the material's tint, while the signs and the dial are drawn as stencils and coloured by
 * `printed`. Noise seeds are fixed, so each call paints the same picture.
 */
#include "content/rooms/finishes.h"

#include "content/kit/paint.h"
#include "content/kit/stencil.h"

namespace content::textures {
namespace {

constexpr int kSignSize = 128, kWallSize = 256;

/// Paints through a stencil; `colorAt` gets the place and how much of it the stencil covers.
Bitmap printed(const Stencil& stencil, const std::function<Color(Vec2, float)>& colorAt) {
    const Bitmap mask = stencil.bitmap();
    return paint(kSignSize, [&](Vec2 uv) {
        return colorAt(uv, mask.at(int(uv.x * kSignSize), int(uv.y * kSignSize)).a);
    });
}

} // namespace

Bitmap blockwork() {
    return paint(kWallSize, [](Vec2 uv) {
        constexpr Vec2 kBlocks{4, 8};
        // Shifts every second row by 1/8 of the width, which is half a block, as four blocks span
        // the texture. `fract` wraps the shifted row round, so it still tiles.
        const Vec2 bonded{glm::fract(uv.x + float(int(uv.y * kBlocks.y) % 2) / 8), uv.y};
        const float damp = fractionBetween(0.55f, 0.9f, blotches(uv, {20, 2}, 301)) * mottle(uv, 4, 302);
        const float flaked = fractionBetween(0.68f, 0.71f, mottle(uv, 8, 303));
        const float level = 0.74f + 0.1f * speckle(bonded, kBlocks, 304) + 0.14f * mottle(uv, 4, 305) +
                            0.07f * speckle(uv, Vec2(kWallSize), 306) - 0.3f * damp - 0.14f * flaked;
        // Darkens to 0.6 in the middle of a joint and is back at full level 0.007 away from it.
        return grey(level * blend(0.6f, 1.0f, gridDistance(bonded, kBlocks) / 0.007f));
    });
}

Bitmap tiles() {
    return paint(kWallSize, [](Vec2 uv) {
        constexpr Vec2 kTiles{6, 6};
        const float glaze = speckle(uv, kTiles, 310);
        const float dirt = fractionBetween(0.45f, 0.85f, mottle(uv, 4, 311));
        // A tile whose speckle falls below 0.06 is dull at 0.62; the others start near 0.87.
        const float level = (glaze < 0.06f ? 0.62f : 0.86f + 0.12f * glaze) - 0.26f * dirt;
        return grey(gridDistance(uv, kTiles) < 0.005f ? level * 0.5f : level);
    });
}

Bitmap exitSign() {
    Stencil figure(kSignSize);
    figure.line({{58, 16}, {58, 84}, {86, 84}, {86, 16}}, 6)
        .line({{12, 50}, {66, 50}}, 10)
        .line({{30, 70}, {48, 50}, {30, 30}}, 10);
    return printed(figure, [](Vec2, float ink) { return blend(grey(0.36f), kWhite, ink); });
}

Bitmap voltageSign() {
    Stencil ink(kSignSize);
    ink.line({{8, 12}, {92, 12}, {50, 88}, {8, 12}}, 8).line({{55, 62}, {43, 42}, {57, 44}, {47, 22}}, 5);
    return printed(ink, [](Vec2 uv, float covered) {
        // The sloping sides of the triangle: the limit is 0.9 at the middle and about 0.1 at x =
        // 0.06, where it meets the base. Outside, only the inked border stays visible.
        const bool isInside = uv.y > 0.1f && uv.y < 0.9f - 1.81f * std::abs(uv.x - 0.5f);
        return blend(rgb(0xe0b428), grey(0.1f), covered).withAlpha(isInside ? 1 : covered);
    });
}

Bitmap dialFace() {
    Stencil ink(kSignSize);
    ink.ring({50, 50}, 46, 9).line({{50, 50}, {70, 72}}, 4).disc({50, 50}, 6);
    // Nine marks from -30 to 210 degrees, each 4 degrees long.
    for (float angle = -30; angle < 220; angle += 30) ink.arc({50, 50}, 33, angle - 2, angle + 2, 5);
    return printed(ink, [](Vec2 uv, float covered) {
        return blend(rgb(0xe6dfc4), grey(0.12f), covered).withAlpha(distance(uv, Vec2(0.5f)) < 0.49f);
    });
}

} // namespace content::textures
