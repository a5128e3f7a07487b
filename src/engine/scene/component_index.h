#pragma once

#include "engine/core/type_key.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class Object;

/// For each type that has been searched for, its components in creation order.
class ComponentIndex {
public:
    struct Entry {
        Component* component;
        const Object* object;
        /// The component as the type searched for.
        void* typed;
    };

    ComponentIndex();
    ~ComponentIndex();

    template <class T>
    const std::vector<Entry>& entries() {
        return entries(&kTypeKey<T>,
                       [](Component& component) -> void* { return dynamic_cast<T*>(&component); });
    }

    const std::vector<Component*>& all() const;
    void add(Component& component);
    /// Drops the components whose handles have expired.
    void dropExpired();

private:
    using Cast = void* (*)(Component&);
    struct Lists;

    const std::vector<Entry>& entries(const void* key, Cast cast);

    std::unique_ptr<Lists> lists_;
};

} // namespace engine
