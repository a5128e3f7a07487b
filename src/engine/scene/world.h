#pragma once

#include "engine/scene/component_index.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

#include <functional>

namespace engine {

/// Owns every object of one runtime and takes its components through their lives.
class World {
public:
    explicit World(Runtime& runtime);
    ~World();

    /// An empty object, live at once if its parent is.
    Object& create(std::string name, Object* parent = nullptr);

    /// Builds and wires the template whole, puts it at the world pose, then brings it to life.
    Object& instantiate(Template recipe, const Pose& pose = {}, Object* parent = nullptr);

    /// The two halves of `instantiate`, for callers that have something to set in between.
    Object& construct(std::string name, const std::function<void(Object&)>& build);
    void bringToLife(Object& constructed, Object* parent = nullptr);
    /// Brings the children of a constructed holder to life together, as roots, and destroys the holder.
    void releaseChildren(Object& holder);

    /// A copy of the template to read its data from. It never comes to life and no search finds it.
    const Object& prototype(Template recipe);

    /// In creation order.
    std::vector<Object*> roots() const;
    ComponentIndex& index() { return index_; }

    /// Destroys now what would be destroyed at the end of the frame. Only for systems, outside any callback.
    void destroyDoomed();

private:
    friend class Component;
    friend class Object;
    friend class Runtime;

    /// The components that have a use for one of the repeating callbacks.
    struct Callers {
        void (Component::*callback)();
        std::uint8_t idleBit;
        std::vector<Component*> components;
    };

    Object& allocate(std::string name);
    void doom(Object& object) { doomedObjects_.emplace_back(object); }
    void doom(Component& component);
    void awaitStart(Component& component);
    void startNewComponents();
    void call(Callers& callers);
    /// Frees what has expired, of which these components are all.
    void freeExpired(const std::vector<Component*>& expired);
    void destroyEverything();

    Runtime& runtime_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> prototypes_;
    ComponentIndex index_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<Ref<Component>> awaitingStart_;
    Callers onStep_, onFrame_, onLateFrame_;
};

} // namespace engine
