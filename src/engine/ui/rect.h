#pragma once

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

#include <optional>

namespace engine {

/// Where an object lies within its parent on a canvas, in the canvas's units with y up. The object's local
/// scale and its turn about z apply around the pivot. An object without one fills its parent.
class Rect : public Component {
public:
    /// Fractions of the parent. Where the two differ, the rectangle stretches with the parent.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// A fraction of the rectangle itself.
    Vec2 pivot{0.5f};
    /// From the anchors to the pivot.
    Vec2 anchoredPosition;
    /// Added to the distance between the anchors.
    Vec2 size{100};
    /// Nothing below it is drawn or touched outside it.
    bool clipsChildren = false;

    /// Its actual rectangle, around the pivot.
    Area area() const;
    Vec2 extent() const { return area().size(); }
    /// From the parent's pivot to this one, whatever the anchors are.
    Vec2 localPosition() const;
    void setLocalPosition(Vec2 position);
    /// Moves the pivot and leaves the rectangle where it is.
    void movePivot(Vec2 fraction);

    /// Window pixels to and from the space of `area`. Nothing when the canvas is not in view.
    std::optional<Vec2> fromScreen(Vec2 screenPoint) const;
    std::optional<Vec2> toScreen(Vec2 localPoint) const;
    /// Puts the pivot on a window pixel.
    void moveToScreen(Vec2 screenPoint);

    Area areaWithin(const Area& parent) const;
    Mapping mappingWithin(const Area& parent) const;

private:
    Vec2 pivotWithin(const Area& parent) const;
};

/// Fades, disables or lets touches through everything from its object down.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// Off: widgets still stop touches, but do not react.
    bool interactable = true;
    /// Off: touches reach whatever lies behind.
    bool blocksPointers = true;
};

/// An object's place on its canvas, with all that it inherits from its parents.
struct Placed {
    Area area;
    Mapping toCanvas;
    /// In the canvas's space.
    Area clip = Area::everything();
    float alpha = 1;
    bool interactable = true;
    bool blocksPointers = true;

    static Placed of(const Object& object);
    Placed child(const Object& object) const;
    bool covers(Vec2 canvasPoint) const {
        return clip.contains(canvasPoint) && area.contains(toCanvas.back(canvasPoint));
    }

private:
    void joinGroupsOf(const Object& object);
};

} // namespace engine
