/*
 * Converts between float colours and rows of four-byte pixels; coordinates are not checked against
 * the size.
 */
#include "engine/core/bitmap.h"

#include "engine/core/math.h"

namespace engine {

Bitmap::Bitmap(int width, int height, Color fill)
    : width(width), height(height), bytes(std::size_t(width) * height * 4) {
    // The vector already starts as zeros, which is `kClear`.
    if (fill == kClear) return;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) set(x, y, fill);
}

Color Bitmap::at(int x, int y) const {
    const std::uint8_t* pixel = &bytes[(std::size_t(y) * width + x) * 4];
    return Color{float(pixel[0]), float(pixel[1]), float(pixel[2]), float(pixel[3])} * (1.0f / 255);
}

void Bitmap::set(int x, int y, Color color) {
    std::uint8_t* pixel = &bytes[(std::size_t(y) * width + x) * 4];
    // Rounds to the nearest step, so 0.5 is stored as 128; anything above 1 is lost.
    for (const float channel : {color.r, color.g, color.b, color.a})
        *pixel++ = std::uint8_t(std::lrint(clamp01(channel) * 255));
}

} // namespace engine
