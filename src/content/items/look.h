#pragma once

#include "content/kit/materials.h"
#include "content/kit/shapes.h"

namespace content {

/// An item's shapes as data, so that its model, its collider and its icon all come from one description.
/// It stands as it would on the floor, with its best side towards -z.
struct Look {
    struct Part {
        Shape shape;
        Material material;
    };

    std::vector<Part> parts;
    /// The Euler angles by which it is turned for its icon.
    Vec3 iconTurn{0, 25, 0};

    void add(Shape shape, const Material& material) { parts.push_back({std::move(shape), material}); }
    Bounds bounds() const;
};

/// Draws it on the CPU in the tints of its materials, without their textures.
Bitmap paintIcon(const Look& look);

/// For what is made upright on a lathe but lies along z: its top comes to point at +z.
inline Shape lying(const Shape& upright) {
    return upright.turned({90, 0, 0});
}

/// The same along x: its top comes to point at -x.
inline Shape across(const Shape& upright) {
    return upright.turned({0, 0, 90});
}

} // namespace content
