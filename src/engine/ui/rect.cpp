/*
 * Works out where objects lie on their canvas. `Placed::of` climbs to the nearest canvas and
 * applies `child` on the way back down, each step handing on area, mapping, clip and group
 * settings. Nothing is cached here, so a changed rectangle counts at the next call, and each call
 * walks the parents again.
 */
#include "engine/ui/rect.h"

#include "engine/ui/canvas.h"

namespace engine {
namespace {

Area parentArea(const Object& object) {
    return object.parent() ? Placed::of(*object.parent()).area : Area{};
}

} // namespace

Area Rect::area() const {
    return Placed::of(object()).area;
}

Vec2 Rect::localPosition() const {
    return pivotWithin(parentArea(object()));
}

void Rect::setLocalPosition(Vec2 position) {
    // The anchors' share is in both positions and cancels out: going from 30 to 50 adds 20.
    anchoredPosition += position - localPosition();
}

void Rect::movePivot(Vec2 fraction) {
    // `size` is enough even for a stretched rectangle, since `pivotWithin` already moves with the
    // anchors' share. At size 100, a pivot going from 0.5 to 1 adds 50.
    anchoredPosition += (fraction - std::exchange(pivot, fraction)) * size;
}

std::optional<Vec2> Rect::fromScreen(Vec2 screenPoint) const {
    const Canvas* canvas = object().getInParents<Canvas>();
    const auto point = canvas ? canvas->fromScreen(screenPoint) : std::nullopt;
    return point ? std::optional(Placed::of(object()).toCanvas.back(*point)) : std::nullopt;
}

std::optional<Vec2> Rect::toScreen(Vec2 localPoint) const {
    const Canvas* canvas = object().getInParents<Canvas>();
    return canvas ? canvas->toScreen(Placed::of(object()).toCanvas(localPoint)) : std::nullopt;
}

void Rect::moveToScreen(Vec2 screenPoint) {
    const Canvas* canvas = object().getInParents<Canvas>();
    if (const auto point = canvas && object().parent() ? canvas->fromScreen(screenPoint) : std::nullopt)
        setLocalPosition(Placed::of(*object().parent()).toCanvas.back(*point));
}

Area Rect::areaWithin(const Area& parent) const {
    // In a parent 400 wide, anchors 0 and 1 with size -20 give 380, which a pivot of 0.5 lays from
    // -190 to 190. A size below -400 gives 0, not a negative width.
    const Vec2 whole = glm::max(parent.size() * (anchorMax - anchorMin) + size, Vec2(0));
    return {-whole * pivot, whole * (1.0f - pivot)};
}

Mapping Rect::mappingWithin(const Area& parent) const {
    const Quat turn = object().localRotation();
    const Vec3 scale = object().localScale();
    return {pivotWithin(parent), Vec2(turn * kRight) * scale.x, Vec2(turn * kUp) * scale.y};
}

Vec2 Rect::pivotWithin(const Area& parent) const {
    return parent.part({anchorMin, anchorMax}).at(pivot) + anchoredPosition;
}

Placed Placed::of(const Object& object) {
    // The canvas ends the climb, so groups on objects above it have no effect.
    if (const Canvas* canvas = object.get<Canvas>()) {
        Placed root{canvas->area()};
        root.joinGroupsOf(object);
        return root;
    }
    return (object.parent() ? of(*object.parent()) : Placed{}).child(object);
}

Placed Placed::child(const Object& object) const {
    Placed placed = *this;
    if (const Rect* rect = object.get<Rect>()) {
        placed.area = rect->areaWithin(area);
        placed.toCanvas = toCanvas * rect->mappingWithin(area);
        // Overlapped with the inherited clip, so a child cannot show what a parent cuts off.
        if (rect->clipsChildren) placed.clip = clip.overlap(placed.toCanvas(placed.area));
    }
    placed.joinGroupsOf(object);
    return placed;
}

void Placed::joinGroupsOf(const Object& object) {
    for (const auto& component : object.components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (!group || !group->isEnabled()) continue;
        // Two groups at 0.5 leave 0.25. The flags can only be switched off on the way down, never
        // on again.
        alpha *= group->alpha;
        interactable &= group->interactable;
        blocksPointers &= group->blocksPointers;
    }
}

} // namespace engine
