#pragma once

#include "engine/render/live_texture.h"
#include "engine/scene/component.h"

namespace engine {

struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// Unlit, blended triangles, three vertices each, seen from both sides and drawn in order.
struct FlatBatch {
    /// At most one of the two is set; with neither, the triangles show their colours alone.
    Texture texture = nullptr;
    SharedTexture liveTexture;
    std::vector<FlatVertex> vertices;
};

/// The base of what is drawn as flat triangles: canvases and text in the world.
class FlatArt : public Component {
public:
    enum class Space {
        /// Window pixels from the bottom left, over every camera, at the window's own resolution.
        Screen,
        /// The object's own space, drawn by the cameras that see its layer and hidden by what is nearer.
        World,
    };

    /// Among art on the screen, the higher order is drawn later.
    int order = 0;

    virtual Space space() const = 0;
    /// In the object's space, for culling art in the world.
    virtual Bounds localBounds() const = 0;
    /// Called only when the art is about to be drawn. The result holds until the next call.
    virtual const std::vector<FlatBatch>& batches() = 0;
};

} // namespace engine
