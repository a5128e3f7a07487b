/*
 * Keeps a tree of objects whose world transforms, activity and component lookups are derived from
 * local state. A changed local pose marks the subtree as moved, and world values are rebuilt when
 * they are next read. Activity spreads downwards from setActive and setParent, and the affected
 * components are then refreshed. Creating and destroying objects is left to the runtime's World.
 */
#include "engine/scene/object.h"

#include "engine/scene/component.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Object::Object(Runtime& runtime, std::string name) : name(std::move(name)), runtime_(runtime) {}

Object::~Object() = default;

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

void Object::setLayer(Layer layer) {
    if (std::exchange(layer_, layer) == layer) return;
    for (const auto& component : components_) component->onLayerChanged();
}

void Object::setActive(bool active) {
    activeSelf_ = active;
    refreshActivity();
}

void Object::destroy() {
    if (!std::exchange(doomed_, true)) runtime_.world().doom(*this);
}

void Object::keepAcrossLoads() {
    // The flag counts only on the root, so keeping one object keeps its whole tree.
    root().kept_ = true;
}

void Object::moveToActiveScene() {
    root().kept_ = false;
}

bool Object::isKeptAcrossLoads() const {
    return parent_ ? parent_->isKeptAcrossLoads() : kept_;
}

Object& Object::root() {
    return parent_ ? parent_->root() : *this;
}

Object& Object::addChild(std::string childName) {
    return runtime_.world().create(std::move(childName), this);
}

void Object::setParent(Object* parent, Keep keep) {
    if (parent == parent_) return;
    if (parent && parent->isWithin(*this)) throw std::logic_error("cannot put " + path() + " below itself");
    // Pose, scale and kept_ are read while the old parents are still linked. An object that
    // becomes a root thus carries on its old tree's kept state.
    const Pose worldPose = pose();
    const Vec3 worldScale = scale();
    kept_ = isKeptAcrossLoads();

    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    markMoved();

    if (keep == Keep::WorldPose) {
        setPose(worldPose);
        const Vec3 around = parent_ ? parent_->scale() : Vec3(1);
        // A world scale of 2 under a parent scaled by 4 becomes 0.5. If the parent is flat on some
        // axis, no quotient exists and the local scale stays.
        if (around.x * around.y * around.z != 0) setLocalScale(worldScale / around);
    }
    refreshActivity();
}

void Object::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts without this object, which has just been taken out. Of A, B, C, moving A to
    // 1 gives B, A, C, and a too large index puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Object* Object::descendant(std::string_view descendantName) const {
    for (Object* child : children_) {
        if (child->name == descendantName) return child;
        // Depth first: a match deep below one child comes before the next sibling.
        if (Object* found = child->descendant(descendantName)) return found;
    }
    return nullptr;
}

void Object::setLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) markMoved();
}

void Object::setLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    // Elsewhere the conjugate stands in for the inverse, which holds only at unit length.
    localRotation_ = glm::normalize(rotation);
    markMoved();
}

void Object::setLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) markMoved();
}

Quat Object::rotation() const {
    if (moved_) updateWorld();
    return worldRotation_;
}

Vec3 Object::scale() const {
    // Multiplied axis by axis, so the shear from a rotated object below an unevenly scaled parent
    // is not expressed.
    return parent_ ? parent_->scale() * localScale_ : localScale_;
}

void Object::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

void Object::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::setPose(const Pose& pose) {
    setPosition(pose.position);
    setRotation(pose.rotation);
}

Vec3 Object::toLocal(Vec3 worldPoint) const {
    // The parents are undone first, from the root down, then this object's own position, rotation
    // and scale. With position 1 and scale 2, a point at 5 becomes 2; an axis scaled to 0 gives 0.
    const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
    Vec3 local = glm::conjugate(localRotation_) * (inParent - localPosition_);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = localScale_[axis] == 0 ? 0 : local[axis] / localScale_[axis];
    return local;
}

void Object::throwMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} needs a {}", path(), readableName(type)));
}

void* Object::search(const void* key, Cast cast) const {
    void* match = nullptr;
    for (const auto& component : components_)
        if ((match = cast(*component))) break;
    // A miss is recorded too, as null, so attach must forget these answers: the new component may
    // be a match.
    found_.emplace_back(key, match);
    return match;
}

void Object::attach(Component* component) {
    components_.emplace_back(component);
    forgetFound();
    // This must precede the index and refreshLife, which both reach the object through the
    // component.
    component->object_ = this;
    if (!isPrototype_) runtime_.world().index().add(*component);
    component->refreshLife();
}

void Object::refreshActivity() {
    // All flags first and all callbacks after, so that a callback sees the whole tree in its new state.
    std::vector<Component*> affected;
    spreadActivity(affected);
    for (Component* component : affected) component->refreshLife();
}

void Object::spreadActivity(std::vector<Component*>& affected) {
    // Children read their parent's active_, so the parent is settled first. If it did not change,
    // nothing below can have changed, and the walk ends.
    const bool active = activeSelf_ && (parent_ ? parent_->active_ : !underConstruction_);
    if (std::exchange(active_, active) == active) return;
    for (const auto& component : components_) {
        if (!active) component->stopRoutines();
        affected.push_back(component.get());
    }
    for (Object* child : children_) child->spreadActivity(affected);
}

void Object::markMoved() {
    // Whatever is below a moved object is already marked, because updating a child updates its
    // parents first. So onMoved comes once until the pose is read again.
    if (std::exchange(moved_, true)) return;
    if (hasMotionWatchers_)
        for (const auto& component : components_) component->onMoved();
    for (Object* child : children_) child->markMoved();
}

void Object::updateWorld() const {
    Mat4 local = glm::mat4_cast(localRotation_);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale_[axis];
    local[3] = Vec4(localPosition_, 1);
    world_ = parent_ ? parent_->matrix() * local : local;
    // The parent's rotation is read directly, without a moved_ check, so the matrix call above
    // must come first.
    worldRotation_ = parent_ ? parent_->worldRotation_ * localRotation_ : localRotation_;
    moved_ = false;
}

} // namespace engine
