#pragma once

#include "engine/core/bitmap.h"

namespace engine {

enum class Blend { Opaque, Cutout, Alpha, Additive };

/// How a surface looks: texture times tint times the mesh's vertex colours, lit unless it glows.
struct Material {
    Texture texture = nullptr;
    Color tint;
    /// The size of one repeat of the texture, for shapes that are mapped by their size.
    float metresPerRepeat = 1;
    /// 0 is lit by its surroundings alone; 1 shows its full colour in the dark.
    float glow = 0;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    /// Off for what must show through any weather, such as stars.
    bool fogged = true;

    constexpr bool isSeeThrough() const { return blend == Blend::Alpha || blend == Blend::Additive; }
    constexpr Material tinted(Color color) const {
        Material copy = *this;
        copy.tint = color;
        return copy;
    }
    constexpr bool operator==(const Material&) const = default;
};

} // namespace engine
