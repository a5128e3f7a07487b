/*
 * Recolours a copy of a lightmap on the processor, texel by texel, as the sum of three colours
 * weighted by its channels.
 */
#include "engine/render/lightmap_tint.h"

#include <algorithm>

namespace engine {

Bitmap LightmapTint::appliedTo(const Bitmap& lightmap) const {
    // Adding 0.5 before the cut rounds to the nearest: 99.6 becomes 100.1 and is stored as 100.
    // Sums above 255 stay at 255 instead of wrapping.
    const auto toByte = [](float value) { return std::uint8_t(std::clamp(value + 0.5f, 0.0f, 255.0f)); };
    Bitmap tinted = lightmap;
    for (std::size_t i = 0; i < tinted.bytes.size(); i += 4) {
        std::uint8_t* texel = &tinted.bytes[i];
        const Color light = sun * texel[0] + sky * texel[1] + lamps * texel[2];
        texel[0] = toByte(light.r);
        texel[1] = toByte(light.g);
        texel[2] = toByte(light.b);
        texel[3] = 255;
    }
    return tinted;
}

} // namespace engine
