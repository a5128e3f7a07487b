/*
 * Takes objects and components from building through their callbacks to destruction. New objects
 * are either linked and active at once, or built whole under a construction flag and then brought
 * to life. Components wait in a queue until they are started, which enters them in the lists of
 * the repeating callbacks. Destruction is deferred: doomed things are only noted, and one pass
 * later runs their last callbacks, marks them expired, drops the pointers to them and frees them.
 * The queues hold `Ref`s, so an entry whose target has gone is skipped.
 */
#include "engine/scene/world.h"

#include "engine/scene/component.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Reads the pointed-to object, so it has to run while that memory is still held.
constexpr auto isExpired = [](const auto& pointer) { return !pointer->life().isAlive(); };

} // namespace

World::World(Runtime& runtime)
    : runtime_(runtime), onStep_{&Component::onStep, Component::kStepBit},
      onFrame_{&Component::onFrame, Component::kFrameBit},
      onLateFrame_{&Component::onLateFrame, Component::kLateFrameBit} {}

World::~World() = default;

Object& World::allocate(std::string name) {
    return *objects_.emplace_back(new Object(runtime_, std::move(name)));
}

// Links parent and child directly. A child created below a prototype inherits the mark, so `roots`
// leaves out the whole tree.
Object& World::create(std::string name, Object* parent) {
    Object& object = allocate(std::move(name));
    object.active_ = !parent || parent->active_;
    if (parent) {
        object.parent_ = parent;
        object.layer_ = parent->layer_;
        object.isPrototype_ = parent->isPrototype_;
        parent->children_.push_back(&object);
    }
    return object;
}

// The world pose is turned into a local one before the parent is attached, and `bringToLife` then
// keeps the local pose. With an unrotated, unscaled parent at x = 10, a pose at x = 12 becomes
// local x = 2.
Object& World::instantiate(Template recipe, const Pose& pose, Object* parent) {
    if (!recipe) throw std::logic_error("cannot instantiate a template that is not set");
    Object& object = construct(std::string(recipe.name), recipe.build);
    object.setLocalPosition(parent ? parent->toLocal(pose.position) : pose.position);
    object.setLocalRotation(parent ? inverse(parent->rotation()) * pose.rotation : pose.rotation);
    bringToLife(object, parent);
    return object;
}

// The construction flag stays set until `bringToLife`. If `build` throws, the half-built object is
// destroyed and the exception goes on to the caller.
Object& World::construct(std::string name, const std::function<void(Object&)>& build) {
    Object& object = allocate(std::move(name));
    object.underConstruction_ = true;
    try {
        build(object);
    } catch (...) {
        object.destroy();
        throw;
    }
    return object;
}

void World::bringToLife(Object& constructed, Object* parent) {
    constructed.underConstruction_ = false;
    constructed.setParent(parent, Keep::LocalPose);
    constructed.refreshActivity();
}

// Emptying `children_` first keeps the children out of the holder's destruction. Components are
// refreshed only after every child is detached, so none comes to life while a sibling still hangs
// on the holder.
void World::releaseChildren(Object& holder) {
    std::vector<Component*> affected;
    for (Object* child : std::exchange(holder.children_, {})) {
        child->parent_ = nullptr;
        child->markMoved();
        child->spreadActivity(affected);
    }
    holder.destroy();
    for (Component* component : affected) component->refreshLife();
}

const Object& World::prototype(Template recipe) {
    if (!recipe) throw std::logic_error("cannot read a template that is not set");
    for (const Object* known : prototypes_)
        if (known->name == recipe.name) return *known;
    Object& object = construct(std::string(recipe.name), [&](Object& root) {
        // Set before the recipe runs, so that children created by it inherit the mark.
        root.isPrototype_ = true;
        recipe.build(root);
    });
    // The recipe may have renamed its root, and the search above goes by name.
    object.name = recipe.name;
    return *prototypes_.emplace_back(&object);
}

std::vector<Object*> World::roots() const {
    std::vector<Object*> roots;
    for (const auto& object : objects_)
        if (!object->parent_ && !object->isPrototype_) roots.push_back(object.get());
    return roots;
}

void World::doom(Component& component) {
    doomedComponents_.emplace_back(component);
}

void World::awaitStart(Component& component) {
    awaitingStart_.emplace_back(component);
}

void World::startNewComponents() {
    // The queue is taken whole, so a component that is queued by an `onStart` waits for the next
    // call.
    for (const Ref<Component>& component : std::exchange(awaitingStart_, {})) {
        if (!component) continue;
        component->awaitsStart_ = false;
        if (!component->live_) continue;
        component->started_ = true;
        for (Callers* callers : {&onStep_, &onFrame_, &onLateFrame_})
            callers->components.push_back(component.get());
        component->guarded([&] { component->onStart(); });
    }
}

// Callbacks must not start components or free expired ones, as both change the list that is being
// walked. Components that are not live are passed over but keep their place, unless their idle bit
// is set.
void World::call(Callers& callers) {
    for (Component* component : callers.components)
        if (component->live_) component->guarded([&] { (component->*callers.callback)(); });
    std::erase_if(callers.components,
                  [&](const Component* component) { return component->idle_ & callers.idleBit; });
}

void World::destroyDoomed() {
    // Callbacks may doom more.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        std::vector<Object*> objects;
        std::vector<Component*> components;
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {}))
            if (component) components.push_back(component.get());
        const auto tops = std::exchange(doomedObjects_, {});
        const auto gather = [&] {
            for (const Ref<Object>& top : tops)
                if (top)
                    top->forEachInTree([&](Object& object) {
                        objects.push_back(&object);
                        for (const auto& component : object.components_)
                            components.push_back(component.get());
                    });
        };

        // A last callback may rescue a child or add one, so the trees are gathered again after them.
        gather();
        for (Component* component : components) component->finishLife();
        // Only `objects` is cleared: a rescued child drops out of it, while components from the
        // first gathering remain and expire. Components can therefore be listed twice, and
        // `finishLife` and `expire` must bear repeated calls.
        objects.clear();
        gather();
        for (Component* component : components) component->finishLife();

        for (Component* component : components) component->expire();
        for (Object* object : objects) object->expire();
        // Only a surviving parent needs its list mended; an expired one is freed together with its
        // list.
        for (Object* object : objects)
            if (object->parent_ && !isExpired(object->parent_))
                std::erase(object->parent_->children_, object);
        freeExpired(components);
    }
}

// The index and the callback lists let go of expired components before the owners' lists drop
// them, because the test for expiry reads the component.
void World::freeExpired(const std::vector<Component*>& expired) {
    index_.dropExpired();
    for (Callers* callers : {&onStep_, &onFrame_, &onLateFrame_})
        std::erase_if(callers->components, isExpired);
    // Only the objects that lost components need looking at; a client destroys objects one message at a time,
    // and a look at every object in the world for each would cost more than the rest of the message.
    std::vector<Object*> owners;
    for (const Component* component : expired) owners.push_back(&component->object());
    std::ranges::sort(owners);
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    // An expired owner is skipped, since the last line removes it along with its components.
    for (Object* owner : owners)
        if (!isExpired(owner) && std::erase_if(owner->components_, isExpired) > 0) owner->forgetFound();
    std::erase_if(objects_, isExpired);
}

// Last callbacks may create objects, hence the loop. Prototypes are forgotten first because they
// are destroyed here like any other parentless object.
void World::destroyEverything() {
    while (!objects_.empty()) {
        prototypes_.clear();
        for (const auto& object : objects_)
            if (!object->parent_) doom(*object);
        destroyDoomed();
    }
}

} // namespace engine
