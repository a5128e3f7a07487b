#pragma once

#include "engine/physics/collider.h"

#include <functional>
#include <optional>

namespace engine {
namespace physics {
class Simulation;
}

inline constexpr Vec3 kGravity{0, -9.81f, 0};
inline constexpr LayerMask kDefaultCastLayers = LayerMask::all().without(Layer::IgnoreCasts);

enum class Triggers { Hit, Ignore };

/// What a cast or an overlap test can find.
struct CastFilter {
    constexpr CastFilter(LayerMask layers = kDefaultCastLayers, Triggers triggers = Triggers::Hit)
        : layers(layers), triggers(triggers) {}

    LayerMask layers;
    Triggers triggers;
};

struct Hit {
    Vec3 point;
    Vec3 normal;
    /// How far the ray, or the sphere's centre, has come.
    float distance = 0;
    Ref<Collider> collider;

    /// The object of the collider's rigid body if it has one, else its own.
    Object& object() const;
};

/// Questions to the physics world: `shared<Physics>()`. They see every pose that was set before them.
/// A cast ignores the colliders that it starts in; its direction may have any length but zero, and its reach
/// may be INFINITY. Lists of hits come nearest first, one for each collider.
class Physics {
public:
    explicit Physics(Runtime& runtime);

    std::optional<Hit> raycast(const Ray& ray, float reach, CastFilter filter = {}) const;
    /// The nearest hit that `accept` takes.
    std::optional<Hit> raycast(const Ray& ray, float reach, CastFilter filter,
                               const std::function<bool(const Hit&)>& accept) const;
    std::vector<Hit> raycastAll(const Ray& ray, float reach, CastFilter filter = {}) const;
    std::optional<Hit> linecast(Vec3 from, Vec3 to, CastFilter filter = {}) const;
    std::optional<Hit> linecast(Vec3 from, Vec3 to, CastFilter filter,
                                const std::function<bool(const Hit&)>& accept) const;
    std::optional<Hit> sphereCast(const Ray& ray, float radius, float reach, CastFilter filter = {}) const;

    /// In the order in which the colliders were enabled.
    std::vector<Collider*> overlapSphere(Vec3 center, float radius, CastFilter filter = {}) const;
    std::vector<Collider*> overlapBox(const Pose& pose, Vec3 halfSize, CastFilter filter = {}) const;

    /// Whether colliders on the two layers block each other and set off each other's triggers. At first all
    /// layers meet. Casts go by their filter alone.
    void setLayersMeet(Layer a, Layer b, bool meet);

private:
    physics::Simulation& simulation_;
};

} // namespace engine
