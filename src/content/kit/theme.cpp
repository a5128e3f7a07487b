/*
 * Draws the white textures that screens tint: a plate with two cut corners, its worn outline and
 * fading warning stripes. The plate and its outline come from the same polygon, so their outer
 * edges coincide.
 */
#include "content/kit/theme.h"

#include "content/kit/stencil.h"

namespace content::theme {
namespace {

constexpr int kPlatePixels = 96;

/// Two opposite corners are cut off.
void addPlate(Stencil& stencil, float inset) {
    // 0.41 is about the square root of 2 minus 1, which keeps the slanted edge of the outline as
    // thick as the straight ones.
    const float low = inset, high = 100 - inset, cut = 26 + inset * 0.41f;
    stencil.polygon({{low, low}, {100 - cut, low}, {high, cut}, {high, high}, {cut, high}, {low, 100 - cut}});
}

} // namespace

Bitmap plate() {
    Stencil stencil(kPlatePixels);
    addPlate(stencil, 0);
    return stencil.bitmap();
}

Bitmap plateOutline() {
    Stencil stencil(kPlatePixels);
    addPlate(stencil, 0);
    addPlate(stencil.erasing(), 4.2f);
    Bitmap outline = stencil.bitmap();
    // The paint has worn off the sides, which stretch, and held in the corners.
    const auto wear = [](int at) {
        // The middle third, pixels 32 to 64, runs from 0 to 1; the wear at 48 is about 0.36.
        const float along = engine::fractionBetween(1, 2, float(at) * 3 / kPlatePixels);
        return std::sqrt(std::abs(std::sin(along * engine::kPi))) * (0.45f + 0.1f * std::sin(along * 23));
    };
    for (int y = 0; y < outline.height; ++y)
        for (int x = 0; x < outline.width; ++x)
            outline.set(x, y, engine::kWhite.withAlpha(outline.at(x, y).a * (1 - wear(x)) * (1 - wear(y))));
    return outline;
}

Bitmap stripes() {
    constexpr int kHeight = 32, kRepeats = 8;
    Bitmap picture(kHeight * kRepeats, kHeight);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Adding `kHeight` keeps the remainder from going negative. A stripe fills about half
            // of the 32-pixel period.
            const float fromMiddle = std::abs(float((x + kHeight - y) % kHeight) - kHeight / 2.0f);
            const float fade = float(x) / float(picture.width);
            picture.set(x, y, engine::kWhite.withAlpha(engine::clamp01(kHeight / 4.0f - fromMiddle) * fade));
        }
    }
    return picture;
}

} // namespace content::theme
