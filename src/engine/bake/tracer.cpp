/*
 * Wraps an Embree scene built once from the shadow-casting triangles and then only queried. The
 * constructor copies the corners into Embree's buffers but keeps pointers to the triangles, in the
 * same order, so that a hit's primitive number leads back to its triangle. One query finds the
 * nearest hit, the other only asks whether anything is in the way.
 */
#include "engine/bake/tracer.h"

#include <embree3/rtcore.h>

#include <numeric>
#include <stdexcept>

namespace engine::bake {
namespace {

RTCRay converted(const Ray& ray, float reach) {
    const auto& [from, along] = ray;
    // The order follows `RTCRay`: origin, near limit, direction, time, far limit, mask, id, flags.
    // The full mask excludes no geometry.
    return {from.x, from.y, from.z, 0, along.x, along.y, along.z, 0, reach, ~0u, 0, 0};
}

} // namespace

// With one thread the tree, and so the winner among coinciding triangles, is the same each time.
Tracer::Tracer(const std::vector<Triangle>& triangles) : device_(rtcNewDevice("threads=1")) {
    if (!device_) throw std::runtime_error("the ray tracer does not run on this processor");
    for (const Triangle& triangle : triangles)
        if (triangle.castsShadows) casters_.push_back(&triangle);
    scene_ = rtcNewScene(device_);
    // Trades some speed for accuracy, so that rays do not slip through the shared edges of
    // triangles.
    rtcSetSceneFlags(scene_, RTC_SCENE_FLAG_ROBUST);
    // Without casters the scene is still committed, but empty, and every ray misses.
    if (!casters_.empty()) {
        const RTCGeometry geometry = rtcNewGeometry(device_, RTC_GEOMETRY_TYPE_TRIANGLE);
        auto* corners = static_cast<Vec3*>(rtcSetNewGeometryBuffer(
            geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, sizeof(Vec3), 3 * casters_.size()));
        auto* indices = static_cast<unsigned*>(rtcSetNewGeometryBuffer(
            geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, 3 * sizeof(unsigned), casters_.size()));
        for (const Triangle* caster : casters_)
            for (const Vec3& corner : caster->corners) *corners++ = corner;
        // Corners are not shared, so the indices simply count up: triangle 2 uses 6, 7 and 8.
        std::iota(indices, indices + 3 * casters_.size(), 0);
        rtcCommitGeometry(geometry);
        rtcAttachGeometry(scene_, geometry);
        // The attached scene holds its own reference, so this one can go.
        rtcReleaseGeometry(geometry);
    }
    rtcCommitScene(scene_);
}

Tracer::~Tracer() {
    rtcReleaseScene(scene_);
    rtcReleaseDevice(device_);
}

std::optional<Tracer::Hit> Tracer::cast(const Ray& ray) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit query{.ray = converted(ray, INFINITY), .hit = {.geomID = RTC_INVALID_GEOMETRY_ID}};
    rtcIntersect1(scene_, &context, &query);
    const RTCHit& hit = query.hit;
    if (hit.geomID == RTC_INVALID_GEOMETRY_ID) return std::nullopt;
    const Triangle* triangle = casters_[hit.primID];
    // Embree's u and v belong to the second and third corners: u = 0.2 and v = 0.3 give weights
    // 0.5, 0.2, 0.3. The distance counts in lengths of the ray's direction, which is metres only
    // for a unit direction.
    return Hit{triangle,
               {1 - hit.u - hit.v, hit.u, hit.v},
               query.ray.tfar,
               !triangle->isTwoSided && dot(triangle->front, ray.direction) > 0};
}

bool Tracer::isBlocked(const Ray& ray, float reach) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRay query = converted(ray, reach);
    rtcOccluded1(scene_, &context, &query);
    // Embree marks an occluded ray by setting its far limit to minus infinity.
    return query.tfar < 0;
}

} // namespace engine::bake
