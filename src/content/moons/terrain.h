#pragma once

#include "content/kit/builder.h"

namespace content {

/// A round piece of ground; its centre is (x, z).
struct Patch {
    Vec2 center;
    float radius = 0;
};

/// A valley with the ship at (0, 0). Heights count from the ground under the ship's feet.
struct Landscape {
    /// The corners, in x and z, of the valley floor. Cliffs rise around it.
    Vec2 min, max;
    float cliffHeight = 20;
    /// The height of the untouched land.
    float (*relief)(Vec2 place) = nullptr;
    /// The way to the building. The land is levelled to it.
    std::vector<Vec3> trail;
    /// Level ground to build on, besides the ship's own.
    struct Clearing {
        Patch patch;
        float height = 0;
    };
    std::vector<Clearing> clearings;
    /// Where outdoor monsters appear and roam. The trail stays firm through it.
    std::vector<Patch> sands;

    Texture groundTexture = nullptr;
    /// What footsteps off the sand sound like.
    std::string_view surface = surfaces::gravel;
    Color soil, soilBlotches, sand, trodden, rock;
};

/// Builds the ground of a landscape, and tells the scenery where to stand.
class Terrain {
public:
    Terrain(Builder land, Landscape landscape);

    const Landscape& landscape() const { return landscape_; }
    /// What everything on this land is built below.
    Builder land() const { return land_; }
    Vec3 groundAt(Vec2 place) const;
    /// The object that takes the fixed shapes around a point, in the land's space, and is culled with them.
    Builder chunkAt(Vec3 point) const;
    Material rock() const;

    /// Points on the ground, `gap` apart and `aside` to the right of the trail, that look along it.
    std::vector<Pose> alongTrail(float gap, float aside) const;
    /// Up to `count` points on the ground, the same on every phone, off the trail and the clearings.
    std::vector<Vec3> scatter(int count, Random& random) const;
    /// From 0 on firm ground to 1 on sand.
    float sandiness(Vec2 place) const;

private:
    float heightAt(Vec2 place) const;
    float distanceToTrail(Vec2 place) const;
    Vertex cornerAt(int column, int row) const;
    void buildGround();

    Builder land_;
    Landscape landscape_;
    Vec2 origin_;
    int columns_, rows_, chunkColumns_;
    std::vector<Vertex> corners_;
    std::vector<Builder> chunks_;
};

/// Rolling noise from -1 to 1, with about `wavelength` metres between its hills.
float swell(Vec2 place, float wavelength, int seed);
/// Eases from 0 at `from` to 1 at `to`.
float ramp(float from, float to, float value);
constexpr Vec2 inPlan(Vec3 point) {
    return {point.x, point.z};
}

} // namespace content
