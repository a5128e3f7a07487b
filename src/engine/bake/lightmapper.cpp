/*
 * Computes the light on the atlas's texels. The constructor gives each texel a sample point and
 * traces its rays once, storing which texels they meet and how much sky and open space they find.
 * `light` then combines lamps with bounces read from those stored lists, `seenAlong` lets others
 * look up the result along a ray, and `picture` turns it into a bitmap. The triangles, atlas and
 * tracer are held by reference and must outlive the lightmapper.
 */
#include "engine/bake/lightmapper.h"

#include "engine/bake/sampling.h"
#include "engine/render/environment.h"

namespace engine::bake {
namespace {

constexpr int kBounces = 2;
/// How far a sample keeps from its surface, and from the walls beside it.
constexpr float kLift = 0.015f, kClearance = 0.03f;
/// Surfaces nearer than this keep ambient light away.
constexpr float kOcclusionReach = 1.5f;

/// More often near the normal, as a surface takes its light.
Vec3 overSurface(const glm::mat3& frame, int index, int count, int seed) {
    // Lifting an even spread on the disc up to the hemisphere makes directions as frequent as
    // their cosine. Averages over these rays therefore need no cosine factor.
    const Vec2 aside = onDisc(index, count, seed);
    return frame * Vec3(aside, std::sqrt(1 - dot(aside, aside)));
}

/// Along the surface, from within something solid; the point itself when there is none within reach.
Vec3 nearestWayOut(const Tracer& tracer, Vec3 point, const glm::mat3& frame, float reach) {
    constexpr int kWays = 8;
    Vec3 way = point;
    for (int i = 0; i < kWays; ++i) {
        const Vec3 direction = turnAbout(frame[2], 360.0f * float(i) / kWays) * frame[0];
        // Meeting a triangle from behind means that the point is inside something. `reach` shrinks
        // with each find, so the nearest exit of the eight wins, and the result lies a little
        // beyond that wall.
        if (const auto hit = tracer.cast({point, direction}); hit && hit->isBehind && hit->distance < reach) {
            reach = hit->distance;
            way = point + direction * reach + hit->triangle->front * kClearance;
        }
    }
    return way;
}

} // namespace

Lightmapper::Lightmapper(const BakeScene& scene, const std::vector<Triangle>& triangles, const Atlas& atlas,
                         const Tracer& tracer)
    : triangles_(triangles), atlas_(atlas), tracer_(tracer), texelSize_(scene.texelSize),
      rays_(scene.raysPerTexel), samples_(atlas.texels.size()), seen_(atlas.texels.size()) {
    // Each call writes only its own texel's entries, so the threads need no lock.
    inParallel(int(samples_.size()), [this](int texel) {
        samples_[texel] = placeSample(texel);
        if (samples_[texel].isValid) lookAround(texel);
    });
}

Lightmapper::Sample Lightmapper::placeSample(int texel) const {
    const auto& [chart, index, weights] = atlas_.texels[texel];
    if (chart == Atlas::kNone) return {};
    const Triangle& triangle = triangles_[index];
    const Vec3 point = weighted(triangle.corners, weights),
               middle = weighted(triangle.corners, Vec3(1.0f / 3));
    const Vec3 smooth = normalized(weighted(triangle.normals, weights));
    const glm::mat3 frame = frameAround(triangle.front);

    // Corner normals can cancel out; the flat triangle's direction then serves.
    const Vec3 normal = smooth == Vec3() ? triangle.front : smooth;
    // Towards the middle, to keep clear of a wall standing on the triangle's edge, and then off
    // the surface, so that rays do not start on it.
    const auto inwards = [&](float metres) {
        return moveTowards(point, middle, metres) + triangle.front * kLift;
    };
    const auto isOpen = [&](Vec3 position) {
        return !isBuried(tracer_, position,
                         [&](int i, int count) { return overSurface(frame, i, count, 0); });
    };

    const Vec3 own = inwards(kClearance);
    if (isOpen(own)) return {.isValid = true, .position = own, .normal = normal};
    // Under a wall or a crate, a texel shows on the side that it is nearest to.
    for (const Vec3& other : {nearestWayOut(tracer_, own, frame, texelSize_), inwards(texelSize_ / 2)})
        if (isOpen(other)) return {.isValid = true, .isMoved = true, .position = other, .normal = normal};
    // An invalid sample gets its light from `fillGaps`.
    return {};
}

void Lightmapper::lookAround(int texel) {
    Sample& sample = samples_[texel];
    const Vec3 front = triangles_[atlas_.texels[texel].triangle].front;
    const glm::mat3 frame = frameAround(sample.normal);
    const float share = 1 / float(rays_);
    for (int i = 0; i < rays_; ++i) {
        Vec3 direction = overSurface(frame, i, rays_, texel);
        // A rounded normal leans over its flat triangle.
        if (dot(direction, front) < 0) direction = glm::reflect(direction, front);
        const auto hit = tracer_.cast({sample.position, direction});
        // Nearby hits count in part, and a miss in full. With four rays, two that miss and hits at
        // 0.75 and 3 metres give an openness of (1 + 1 + 0.5 + 1) / 4 = 0.875 and a sky share of
        // 0.5.
        sample.openness += share * (hit ? clamp01(hit->distance / kOcclusionReach) : 1);
        if (!hit)
            sample.skyShare += share;
        else if (const int other = texelAt(*hit); other != Atlas::kNone)
            seen_[texel].push_back(other);
    }
}

// Back faces and surfaces without a lightmap have no texel, and so reflect nothing.
int Lightmapper::texelAt(const Tracer::Hit& hit) const {
    if (hit.isBehind || !hit.triangle->takesLightmap) return Atlas::kNone;
    const int texel = atlas_.indexAt(weighted(hit.triangle->texels, hit.weights));
    return atlas_.texels[texel].chart == Atlas::kNone ? Atlas::kNone : texel;
}

// The texel must belong to a chart, since its triangle is looked up unchecked.
Vec3 Lightmapper::reflected(int texel, const Lighting& lighting) const {
    return lighting[texel] * triangles_[atlas_.texels[texel].triangle].albedo;
}

Vec3 Lightmapper::seenAlong(const Ray& ray, const Lighting& lighting, Color sky) const {
    const auto hit = tracer_.cast(ray);
    if (!hit) return channelsOf(sky);
    const int texel = texelAt(*hit);
    return texel == Atlas::kNone ? Vec3() : reflected(texel, lighting);
}

Lighting Lightmapper::light(const BakeScene::LightSet& set) const {
    Lighting direct = ofEachSample([&](int, const Sample& sample) {
        Vec3 sum;
        for (const BakeScene::Lamp& lamp : set.lamps) {
            const auto [towards, light] = arrivalFrom(lamp, tracer_, sample.position, sample.normal);
            const float cosine = dot(towards, sample.normal);
            // Lamps that are not directional fall off more gently towards grazing angles: a cosine
            // of 0.5 counts as 0.75, while 0 and 1 stay as they are.
            sum += light * (lamp.kind == Light::Kind::Directional ? cosine : cosine * (2 - cosine));
        }
        return sum;
    });
    blur(direct, 1);

    Lighting total(direct.size()), leaving(direct.size());
    // `leaving` starts out black, so the first pass gathers only sky and ambient light. Each later
    // pass adds one more reflection, up to `kBounces`.
    for (int bounce = 0; bounce <= kBounces; ++bounce) {
        total = ofEachSample([&](int texel, const Sample& sample) {
            Vec3 gathered;
            for (const int other : seen_[texel]) gathered += leaving[other];
            // Divides by all the rays, not just those in the list: the others brought sky or
            // darkness.
            return gathered / float(rays_) + channelsOf(set.sky) * sample.skyShare +
                   channelsOf(set.ambient) * sample.openness;
        });
        // Before the direct light is added, so that the shadows of lamps are not softened again.
        if (bounce == kBounces) blur(total, 2);
        for (int texel = 0; texel < std::ssize(total); ++texel) {
            total[texel] += direct[texel];
            // Only after the whole pass, so that every texel gathers from the same state.
            if (atlas_.texels[texel].chart != Atlas::kNone) leaving[texel] = reflected(texel, total);
        }
    }
    return total;
}

Lighting Lightmapper::ofEachSample(const std::function<Vec3(int, const Sample&)>& measure) const {
    Lighting lighting(samples_.size());
    inParallel(int(samples_.size()), [&](int texel) {
        if (samples_[texel].isValid) lighting[texel] = measure(texel, samples_[texel]);
    });
    // Rays can meet texels without a sample too, so these need a value before the next bounce
    // reads them.
    fillGaps(lighting);
    return lighting;
}

void Lightmapper::fillGaps(Lighting& lighting) const {
    constexpr int kFarthest = 2;
    inParallel(int(lighting.size()), [&](int texel) {
        // Only texels without a valid sample are written and only valid ones are read, so the
        // threads do not disturb each other.
        if (samples_[texel].isValid || atlas_.texels[texel].chart == Atlas::kNone) return;
        Vec4 sum;
        // Widens the square only while nothing has been found; `w` counts the neighbours. With
        // none within two texels, the texel stays as it was.
        for (int reach = 1; reach <= kFarthest && sum.w == 0; ++reach)
            for (int up = -reach; up <= reach; ++up)
                for (int right = -reach; right <= reach; ++right)
                    if (const int other = atlas_.neighbour(texel, right, up);
                        other != Atlas::kNone && samples_[other].isValid)
                        sum += Vec4(lighting[other], 1);
        if (sum.w > 0) lighting[texel] = Vec3(sum) / sum.w;
    });
}

void Lightmapper::blur(Lighting& lighting, int times) const {
    // Never through a wall. Nor from one side alone: that would shift the light at a chart's edge, and show
    // the seam.
    const auto isInPlace = [&](int texel) {
        // The first test also guards the index, as `kNone` is negative. Moved samples were
        // measured away from their texel, so they are not mixed with their neighbours.
        return texel != Atlas::kNone && samples_[texel].isValid && !samples_[texel].isMoved;
    };
    for (int pass = 0; pass < 2 * times; ++pass) {
        // Even passes run vertically and odd ones horizontally, so `times` counts pairs.
        const int right = pass % 2, up = 1 - right;
        // Results go into a new vector, and `lighting` keeps the previous pass until all are done.
        lighting = ofEachSample([&](int texel, const Sample&) {
            const int before = atlas_.neighbour(texel, -right, -up),
                      after = atlas_.neighbour(texel, right, up);
            if (!isInPlace(before) || !isInPlace(texel) || !isInPlace(after)) return lighting[texel];
            // Weights of 1, 2, 1: a lone 4 between zeros becomes 2.
            return (lighting[before] + lighting[after] + 2.0f * lighting[texel]) / 4.0f;
        });
    }
}

Bitmap Lightmapper::picture(const Lighting& lighting) const {
    Bitmap map(atlas_.width, atlas_.height);
    for (int texel = 0; texel < std::ssize(lighting); ++texel) {
        // Scaled so that `kLightmapRange` becomes 1.
        const Vec3 value = lighting[texel] / kLightmapRange;
        map.set(texel % map.width, texel / map.width, {value.r, value.g, value.b});
    }
    return map;
}

} // namespace engine::bake
