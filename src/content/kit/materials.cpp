/*
 * Computes textures from noise: each function gives `paint` a size and a rule that turns a
 * position, from 0 to 1 across the texture, into a colour. Metal and painted ones multiply their
 * pattern by `wear`, under seeds of their own. Cell counts are whole numbers, which lets a pattern
 * continue when the texture repeats.
 */
#include "content/kit/materials.h"

#include "content/kit/paint.h"

namespace content::textures {
namespace {

constexpr int kSize = 128;

float grain(Vec2 uv, int seed) {
    return speckle(uv, Vec2(kSize), seed) - 0.5f;
}

/// Near 1, with stains and a few bright scratches.
float wear(Vec2 uv, int seed) {
    const float stains = fractionBetween(0.52f, 0.8f, mottle(uv, 4, seed));
    const float scratch = fractionBetween(0.9f, 1, blotches(uv, {6, 96}, seed + 9));
    return 0.9f - 0.22f * stains + 0.1f * scratch + 0.06f * grain(uv, seed) +
           0.08f * (mottle(uv, 8, seed + 5) - 0.5f);
}

} // namespace

Bitmap worn() {
    return paint(kSize, [](Vec2 uv) { return grey(wear(uv, 1)); });
}

Bitmap panels() {
    return paint(2 * kSize, [](Vec2 uv) {
        const float seam = gridDistance(uv, {2, 2});
        // Dots sit at the centres of 16 by 16 cells. Those next to a seam are 0.031 from it and
        // the following row 0.094, so the 0.05 keeps one row on each side.
        const bool onRivet = seam < 0.05f && length(glm::fract(uv * 16.0f) - 0.5f) < 0.11f;
        const float drips = fractionBetween(0.6f, 1, blotches(uv, {40, 2}, 7)) * glm::fract(uv.y * 2);
        float level = wear(uv, 20) * (0.92f + 0.1f * speckle(uv, {2, 2}, 3)) - 0.13f * drips;
        level *= blend(0.84f, 1.0f, seam / 0.06f);
        // At 256 pixels the dark groove reaches about one pixel from the seam, and the bright edge
        // about one more.
        if (seam < 0.004f)
            level *= 0.4f;
        else if (seam < 0.009f)
            level *= 1.2f;
        if (onRivet) level *= 0.7f;
        return grey(level);
    });
}

Bitmap treadPlate() {
    return paint(kSize, [](Vec2 uv) {
        const Vec2 cell = glm::floor(uv * 10.0f), inCell = uv * 10.0f - cell - 0.5f;
        // Neighbouring cells slant opposite ways. The 10 cells to a side must stay an even number,
        // or the alternation breaks where the texture repeats.
        const float slant = int(cell.x + cell.y) % 2 ? 1 : -1;
        const float across = (inCell.x + slant * inCell.y) / 0.17f,
                    along = (inCell.x - slant * inCell.y) / 0.66f;
        const float bump = across * across + along * along;
        // Below 1 is the raised ellipse, up to 1.9 its dark rim, and beyond that the plain plate.
        const float level = wear(uv, 40) * (bump < 1 ? 1.1f : bump < 1.9f ? 0.72f : 0.86f);
        return grey(gridDistance(uv, {1, 1}) < 0.008f ? level * 0.5f : level);
    });
}

Bitmap grating() {
    return paint(kSize, [](Vec2 uv) {
        const bool onBar = gridDistance(uv, {16, 4}) < 0.016f;
        return grey(wear(uv, 60) * (onBar ? 1 : 0.2f));
    });
}

Bitmap ribs() {
    return paint(kSize,
                 [](Vec2 uv) { return grey(wear(uv, 80) * (0.82f + 0.18f * std::sin(uv.x * 16 * kPi))); });
}

Bitmap rust() {
    return paint(kSize, [](Vec2 uv) {
        const Color scale = blend(rgb(0x54301e), rgb(0xa05a2c), mottle(uv, 16, 101));
        const float eaten = fractionBetween(0.36f, 0.55f, mottle(uv, 4, 100));
        return blend(rgb(0x6f7172), scale, eaten).shaded(wear(uv, 110) + 0.08f);
    });
}

Bitmap hazardStripes() {
    return paint(kSize, [](Vec2 uv) {
        const Color stripe = glm::fract((uv.x + uv.y) * 2) < 0.5f ? rgb(0xe0ac22) : rgb(0x1e1d1b);
        return blend(stripe, rgb(0x66625a), fractionBetween(0.64f, 0.72f, mottle(uv, 8, 120)))
            .shaded(wear(uv, 125));
    });
}

Bitmap concrete() {
    return paint(2 * kSize, [](Vec2 uv) {
        // The second noise hides part of the cracks, so that they do not close into a net of
        // cells.
        const bool cracked = crackDistance(uv, 4, 140) < 0.012f && blotches(uv, {4, 4}, 143) > 0.55f;
        const float level = 0.68f + 0.3f * mottle(uv, 4, 145) + 0.1f * grain(uv, 150);
        return grey(cracked || gridDistance(uv, {1, 2}) < 0.003f ? level * 0.62f : level);
    });
}

Bitmap cloth() {
    return paint(kSize / 2, [](Vec2 uv) {
        const float creases = blotches(uv, {3, 10}, 160);
        return grey(0.72f + 0.14f * creases + 0.14f * mottle(uv, 4, 161) + 0.06f * grain(uv, 165));
    });
}

Bitmap planks() {
    return paint(kSize, [](Vec2 uv) {
        // The 6 matches the gaps in the next line, so each board gets a brightness of its own.
        const float level = 0.62f + 0.2f * blotches(uv, {3, 64}, 180) + 0.18f * speckle(uv, {1, 6}, 181);
        return grey(glm::fract(uv.y * 6) < 0.07f ? level * 0.45f : level);
    });
}

Bitmap readout() {
    return paint(kSize, [](Vec2 uv) {
        // The row count of 16 also stands in the grids {1, 16} and {24, 16}, which gives each row
        // its own length and keeps words within it; change them together.
        const bool inLine = glm::fract(uv.y * 16) < 0.5f && uv.x < 0.3f + 0.62f * speckle(uv, {1, 16}, 200);
        const bool inWord = speckle(uv, {24, 16}, 201) > 0.2f && speckle(uv, {128, 64}, 202) > 0.3f;
        const bool lit = inLine && inWord && gridDistance(uv, {1, 1}) > 0.07f;
        return grey(lit ? 1 : 0.2f - 0.18f * distance(uv, Vec2(0.5f)));
    });
}

} // namespace content::textures
