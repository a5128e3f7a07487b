#pragma once

#include "engine/render/camera.h"
#include "engine/render/flat_art.h"
#include "engine/ui/rect.h"

namespace engine {

class Painter;

/// What a canvas draws for one object.
class Graphic : public Component {
public:
    Color color;
    /// Touches stop here instead of reaching what lies behind. Objects with `PointerEvents` always do that.
    bool blocksPointers = false;

    virtual void paint(Painter& painter, const Area& area) = 0;
};

/// Draws the objects below it, parents first, and finds the one under a finger. Its space has the origin
/// in the middle. A canvas below another is independent of it.
class Canvas : public FlatArt {
public:
    enum class Mode {
        Overlay,
        /// Like an overlay, but not while its camera is switched off.
        Camera,
        /// In its object's x-y plane, read by looking along +z.
        World,
    };

    Mode mode = Mode::Overlay;
    /// In the world, its size in units. On the screen, what must fit the window: the longer side grows.
    Vec2 size{1280, 720};
    /// In the world only.
    float metresPerUnit = 0.001f;
    /// A canvas in the world takes touches only while it has a live camera.
    Ref<Camera> camera;

    /// Window pixels to the unit; 1 in the world.
    float scaleFactor() const;
    Area area() const;
    bool isShown() const;

    std::optional<Vec2> fromScreen(Vec2 screenPoint) const;
    std::optional<Vec2> toScreen(Vec2 canvasPoint) const;
    /// The topmost object that stops a touch at this window pixel, or null.
    Object* objectAt(Vec2 screenPoint) const;

    Space space() const override { return mode == Mode::World ? Space::World : Space::Screen; }
    Bounds localBounds() const override;
    const std::vector<FlatBatch>& batches() override;

private:
    void onCreate() override;
    /// To window pixels, or to the object's space.
    Mapping toOutput() const;

    std::vector<FlatBatch> batches_;
};

} // namespace engine
