#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/type_key.h"
#include "engine/scene/layers.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Runtime;

/// Whether a search also finds what is on inactive objects.
enum class Inactive { Skip, Include };

/// Which pose an object holds on to when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in the scene's hierarchy that carries components.
class Object final : public Tracked {
public:
    ~Object() override;

    std::string name;
    /// A free label, such as the kind of surface.
    std::string tag = "Untagged";

    Runtime& runtime() const { return runtime_; }
    /// The names from the root down to here, for messages.
    std::string path() const;

    Layer layer() const { return layer_; }
    void setLayer(Layer layer);

    /// Its own switch, whatever its parents' are.
    bool isActiveSelf() const { return activeSelf_; }
    /// It and all its parents are switched on.
    bool isActive() const { return active_; }
    void setActive(bool active);

    /// Takes effect, for everything below it too, at the end of the frame.
    void destroy();
    bool isDoomed() const { return doomed_; }

    /// Its whole root survives scene loads from now on.
    void keepAcrossLoads();
    /// Undoes `keepAcrossLoads`.
    void moveToActiveScene();
    bool isKeptAcrossLoads() const;

    Object* parent() const { return parent_; }
    Object& root();
    const std::vector<Object*>& children() const { return children_; }
    Object& addChild(std::string childName);
    void setParent(Object* parent, Keep keep = Keep::WorldPose);
    /// Children are visited, and drawn in the interface, in order.
    void setSiblingIndex(int index);
    /// True for the object itself too.
    bool isWithin(const Object& ancestor) const;
    /// The first object of that name below this one, depth first.
    Object* descendant(std::string_view descendantName) const;

    /// Visits this object and everything below it, parents first.
    template <class Visit>
    void forEachInTree(Visit&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->forEachInTree(visit);
    }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(matrix()[3]); }
    Quat rotation() const;
    /// Exact unless a turned child sits in an unevenly scaled parent.
    Vec3 scale() const;
    Pose pose() const { return {position(), rotation()}; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setPose(const Pose& pose);
    void translate(Vec3 offset) { setPosition(position() + offset); }

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 toWorld(Vec3 localPoint) const { return Vec3(matrix() * Vec4(localPoint, 1)); }
    Vec3 toLocal(Vec3 worldPoint) const;
    /// From this object's space to the world's.
    const Mat4& matrix() const {
        if (moved_) updateWorld();
        return world_;
    }

    /// On an object that is already live the component is created and enabled before this returns.
    template <class T, class... Args>
    T& add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        attach(component);
        return *component;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    T* get() const {
        return static_cast<T*>(
            find(&kTypeKey<T>, [](Component& component) -> void* { return dynamic_cast<T*>(&component); }));
    }

    /// Like `get`, but a missing component is an error.
    template <class T>
    T& require() const {
        if (T* match = get<T>()) return *match;
        throwMissing(typeid(T));
    }

    /// Looks at this object first. Inactive objects count.
    template <class T>
    T* getInParents() const {
        for (const Object* object = this; object; object = object->parent_)
            if (T* match = object->get<T>()) return match;
        return nullptr;
    }

    /// Looks at this object first, then depth first.
    template <class T>
    T* getInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* match = get<T>()) return match;
        for (const Object* child : children_)
            if (child->activeSelf_ || inactive == Inactive::Include)
                if (T* match = child->getInChildren<T>(inactive)) return match;
        return nullptr;
    }

    template <class T>
    std::vector<T*> allInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> matches;
        collect(matches, inactive);
        return matches;
    }

private:
    friend class Component;
    friend class World;

    Object(Runtime& runtime, std::string name);

    template <class T>
    void collect(std::vector<T*>& matches, Inactive inactive) const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        for (const Object* child : children_)
            if (child->activeSelf_ || inactive == Inactive::Include) child->collect(matches, inactive);
    }

    using Cast = void* (*)(Component&);
    /// Objects ask for the same few types again and again, mostly for ones they lack, and a failed cast costs
    /// a walk of the class tree for every component.
    void* find(const void* key, Cast cast) const {
        for (const auto& [known, match] : found_)
            if (known == key) return match;
        return search(key, cast);
    }
    void* search(const void* key, Cast cast) const;
    /// Whenever the components change.
    void forgetFound() { found_.clear(); }

    [[noreturn]] void throwMissing(const std::type_info& type) const;
    void attach(Component* component);
    void refreshActivity();
    void spreadActivity(std::vector<Component*>& affected);
    void markMoved();
    void updateWorld() const;

    Runtime& runtime_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    /// What `get` has found for each type it was asked for, nothing included.
    mutable std::vector<std::pair<const void*, void*>> found_;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Mat4 world_{1};
    mutable Quat worldRotation_;
    /// The world pose is stale; whenever this is set, it is set below too.
    mutable bool moved_ = true;

    Layer layer_ = Layer::Default;
    bool activeSelf_ = true;
    bool active_ = false;
    bool doomed_ = false;
    bool hasMotionWatchers_ = false;
    bool isPrototype_ = false;
    /// These two count on a root only.
    bool kept_ = false;
    bool underConstruction_ = false;
};

} // namespace engine
