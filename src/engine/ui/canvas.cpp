/*
 * Paints a tree of objects into batches and finds the object under a touch. Both use the same
 * walk, parents before children, so what is drawn last is also what is hit first. Placement is in
 * canvas units; `toOutput` leads from there to window pixels or, in the world, to the object's own
 * plane, where touches arrive as camera rays.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/input.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointers.h"

namespace engine {
namespace {

/// Visits in drawing order; `visit` returns whether to go on to the object's children.
template <class Visit>
void walk(Object& object, const Placed& placed, const Visit& visit) {
    // Refusing an object skips everything below it. The first object's own state is not checked
    // here, so callers ask `isShown` first.
    if (!visit(object, placed)) return;
    for (Object* child : object.children())
        if (child->isActiveSelf() && !child->get<Canvas>()) walk(*child, placed.child(*child), visit);
}

bool stopsTouches(const Object& object) {
    const Graphic* graphic = object.get<Graphic>();
    const PointerEvents* events = object.get<PointerEvents>();
    return (events && events->isLive()) || (graphic && graphic->isLive() && graphic->blocksPointers);
}

} // namespace

void Canvas::onCreate() {
    shared<Pointers>();
}

float Canvas::scaleFactor() const {
    if (mode == Mode::World) return 1;
    // The smaller ratio makes the whole `size` fit: 1920 x 1200 over 1280 x 720 gives 1.5, and an
    // area of 1280 x 800 units.
    const Vec2 ratio = glm::max(shared<Input>().screenSize, Vec2(1)) / size;
    return std::min(ratio.x, ratio.y);
}

Area Canvas::area() const {
    const Vec2 whole = mode == Mode::World ? size : shared<Input>().screenSize / scaleFactor();
    return {whole * -0.5f, whole * 0.5f};
}

bool Canvas::isShown() const {
    return isLive() && (mode != Mode::Camera || !camera || camera->isLive());
}

Mapping Canvas::toOutput() const {
    if (mode == Mode::World) return Mapping::scaling(metresPerUnit);
    return Mapping::scaling(scaleFactor(), shared<Input>().screenSize * 0.5f);
}

std::optional<Vec2> Canvas::fromScreen(Vec2 screenPoint) const {
    if (mode != Mode::World) return toOutput().back(screenPoint);
    if (!camera || !camera->isLive()) return std::nullopt;
    const Ray ray = camera->rayThrough(screenPoint);
    const Vec3 from = object().toLocal(ray.origin);
    // The difference of two converted points drops the object's position and leaves a pure
    // direction.
    const Vec3 along = object().toLocal(ray.origin + ray.direction) - from;
    // Only a ray that starts on the -z side and heads for +z counts, which also keeps the division
    // below away from zero. With `from.z` -2 and `along.z` 0.5, the plane is met after 4 steps of
    // `along`.
    const bool meetsFront = from.z < 0 && along.z > 0;
    if (!meetsFront) return std::nullopt;
    return toOutput().back(Vec2(from - along * (from.z / along.z)));
}

std::optional<Vec2> Canvas::toScreen(Vec2 canvasPoint) const {
    const Vec2 point = toOutput()(canvasPoint);
    if (mode != Mode::World) return point;
    const Camera* viewer = camera ? camera.get() : Camera::main(runtime());
    return viewer ? viewer->toScreen(object().toWorld(Vec3(point, 0))) : std::nullopt;
}

Object* Canvas::objectAt(Vec2 screenPoint) const {
    const auto point = isShown() ? fromScreen(screenPoint) : std::nullopt;
    if (!point) return nullptr;
    Object* topmost = nullptr;
    walk(object(), Placed::of(object()), [&](Object& visited, const Placed& placed) {
        // Later visits are drawn on top, so the last match wins.
        if (placed.blocksPointers && placed.covers(*point) && stopsTouches(visited)) topmost = &visited;
        return placed.blocksPointers;
    });
    return topmost;
}

Bounds Canvas::localBounds() const {
    const Area whole = toOutput()(area());
    return {Vec3(whole.min, 0), Vec3(whole.max, 0)};
}

const std::vector<FlatBatch>& Canvas::batches() {
    // Made before the check below because its constructor empties the batches; otherwise a hidden
    // canvas would return its old ones.
    Painter painter(*this, batches_);
    if (!isShown()) return batches_;
    const Mapping output = toOutput();
    walk(object(), Placed::of(object()), [&](Object& visited, const Placed& placed) {
        if (placed.alpha <= 0 || placed.clip.isEmpty()) return false;
        for (const auto& component : visited.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->isLive()) continue;
            painter.mapping = output * placed.toCanvas;
            // An unlimited clip is passed on as it is: infinity times the zeros in the axes would
            // give NaN.
            painter.clip = std::isinf(placed.clip.min.x) ? placed.clip : output(placed.clip);
            painter.alpha = placed.alpha;
            graphic->guarded([&] { graphic->paint(painter, placed.area); });
        }
        return true;
    });
    return batches_;
}

} // namespace engine
