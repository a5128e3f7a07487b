#pragma once

#include "engine/bake/atlas.h"
#include "engine/bake/tracer.h"
#include "engine/core/bitmap.h"

namespace engine::bake {

/// The light on each texel of an atlas.
using Lighting = std::vector<Vec3>;

/// Finds out once what each texel sees, so that bounces, and further sets, need next to no rays.
class Lightmapper {
public:
    Lightmapper(const BakeScene& scene, const std::vector<Triangle>& triangles, const Atlas& atlas,
                const Tracer& tracer);

    Lighting light(const BakeScene::LightSet& set) const;
    /// What comes back along a ray.
    Vec3 seenAlong(const Ray& ray, const Lighting& lighting, Color sky) const;
    Bitmap picture(const Lighting& lighting) const;

private:
    /// Where a texel is measured: just off its surface, and in the open.
    struct Sample {
        bool isValid = false;
        bool isMoved = false;
        Vec3 position, normal;
        float skyShare = 0, openness = 0;
    };

    Sample placeSample(int texel) const;
    void lookAround(int texel);
    int texelAt(const Tracer::Hit& hit) const;
    Vec3 reflected(int texel, const Lighting& lighting) const;
    Lighting ofEachSample(const std::function<Vec3(int texel, const Sample&)>& measure) const;
    /// Gives the texels without a sample the light of their neighbours.
    void fillGaps(Lighting& lighting) const;
    void blur(Lighting& lighting, int times) const;

    const std::vector<Triangle>& triangles_;
    const Atlas& atlas_;
    const Tracer& tracer_;
    const float texelSize_;
    const int rays_;
    std::vector<Sample> samples_;
    /// For each texel, those that its rays meet.
    std::vector<std::vector<int>> seen_;
};

} // namespace engine::bake
