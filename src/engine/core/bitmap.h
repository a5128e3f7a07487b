#pragma once

#include "engine/core/color.h"

#include <cstdint>
#include <vector>

namespace engine {

/// 8-bit RGBA pixels. Row 0 is the bottom one, as with texture and screen coordinates.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kClear);

    Color at(int x, int y) const;
    void set(int x, int y, Color color);
};

/// A texture is named by the function that paints it. Whoever draws it paints it once and keeps the result.
using Texture = Bitmap (*)();

} // namespace engine
