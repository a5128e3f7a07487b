#pragma once

#include "engine/bake/triangles.h"

struct RTCDeviceTy;
struct RTCSceneTy;

namespace engine::bake {

/// Casts rays at the triangles that cast shadows, from any number of threads.
class Tracer {
public:
    struct Hit {
        const Triangle* triangle;
        Vec3 weights;
        float distance;
        /// The ray came from within something solid.
        bool isBehind;
    };

    /// They must outlive it.
    explicit Tracer(const std::vector<Triangle>& triangles);
    Tracer(const Tracer&) = delete;
    ~Tracer();

    std::optional<Hit> cast(const Ray& ray) const;
    bool isBlocked(const Ray& ray, float reach) const;

private:
    std::vector<const Triangle*> casters_;
    RTCDeviceTy* device_;
    RTCSceneTy* scene_;
};

} // namespace engine::bake
