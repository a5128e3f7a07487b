/*
 * Bakes a scene into lightmap coordinates and, for each of its light sets, a lightmap and a grid
 * of probes. The geometry is prepared once: `Atlas` must come first, since it writes the
 * triangles' `texels` that both `coordinatesOf` and the lightmapper read. Each set is then lit,
 * and its probes are measured against that finished lighting, so they pick up bounced light
 * without tracing further bounces.
 */
#include "engine/bake/baker.h"

#include "engine/bake/lightmapper.h"
#include "engine/bake/sampling.h"

namespace engine::bake {
namespace {

constexpr int kProbeRays = 128;

Color colorOf(Vec3 channels) {
    return {channels.r, channels.g, channels.b};
}

std::vector<BakedLight::Coordinate>
coordinatesOf(const BakeScene& scene, const std::vector<Triangle>& triangles, const Atlas& atlas) {
    // Counts vertices just as the triangles number them, over the surfaces with a lightmap only.
    std::size_t count = 0;
    for (const BakeScene::Surface& surface : scene.surfaces)
        if (surface.takesLightmap) count += surface.mesh->vertices.size();
    std::vector<BakedLight::Coordinate> coordinates(count);
    for (const Triangle& triangle : triangles)
        for (int i = 0; triangle.takesLightmap && i < 3; ++i) {
            // Whole numbers are the middles of texels, so half a texel is added before scaling to
            // 16 bits: place 0 in a width of 4 becomes 0.5 / 4 * 65535, rounded to 8192.
            const Vec2 place =
                glm::round((triangle.texels[i] + 0.5f) / Vec2(atlas.width, atlas.height) * float(UINT16_MAX));
            coordinates[triangle.vertices[i]] = {std::uint16_t(place.x), std::uint16_t(place.y)};
        }
    return coordinates;
}

// x runs fastest, then y, then z, which has to agree with `ProbeGrid::indexOf`. In a grid of 3 by
// 4 cells per layer, index 17 is the cell (2, 1, 1).
glm::ivec3 cellAt(const ProbeGrid& grid, int index) {
    return {index % grid.size.x, index / grid.size.x % grid.size.y, index / (grid.size.x * grid.size.y)};
}

/// A probe in a wall or under the ground would darken what stands near it: it takes its neighbours' light.
void fillBuried(std::vector<std::optional<Probe>>& probes, const ProbeGrid& grid) {
    constexpr int kFarthest = 3;
    for (int round = 0; round < kFarthest; ++round) {
        // Reading from a copy limits each round to one cell of spreading, and keeps the result
        // independent of the order in which the threads run.
        const auto known = probes;
        inParallel(int(probes.size()), [&](int index) {
            if (known[index]) return;
            Probe sum;
            int count = 0;
            for (int side = 0; side < 6; ++side) {
                glm::ivec3 cell = cellAt(grid, index);
                // Sides 0 and 1 step along x, 2 and 3 along y, 4 and 5 along z. Past the border
                // the clamp leads back to the cell itself, which is unknown and adds nothing.
                cell[side / 2] += side % 2 ? 1 : -1;
                if (const auto& other = known[grid.indexOf(clamp(cell, glm::ivec3(0), grid.size - 1))]) {
                    sum = sum + *other;
                    ++count;
                }
            }
            if (count > 0) probes[index] = sum * (1 / float(count));
        });
    }
}

ProbeGrid gridOf(const BakeScene& scene, const std::function<std::optional<Probe>(Vec3)>& measure) {
    // At least one cell along each axis, even where the bounds are thinner than the spacing.
    ProbeGrid grid{scene.probeBounds,
                   glm::max(glm::round(scene.probeBounds.size() / scene.probeSpacing), 1.0f)};
    std::vector<std::optional<Probe>> probes(std::size_t(grid.size.x) * grid.size.y * grid.size.z);
    inParallel(int(probes.size()),
               [&](int index) { probes[index] = measure(grid.middleOf(cellAt(grid, index))); });
    fillBuried(probes, grid);
    // Probes still buried after all the rounds become a default `Probe`.
    for (const auto& probe : probes) grid.probes.push_back(ProbeGrid::pack(probe.value_or(Probe{})));
    return grid;
}

} // namespace

BakedLight bake(const BakeScene& scene) {
    std::vector<Triangle> triangles = trianglesOf(scene);
    const Atlas atlas(triangles, scene.texelSize);
    const Tracer tracer(triangles);
    const Lightmapper lightmapper(scene, triangles, atlas, tracer);

    BakedLight baked{.fingerprint = scene.fingerprint(),
                     .coordinates = coordinatesOf(scene, triangles, atlas)};
    for (const BakeScene::LightSet& set : scene.sets) {
        const Lighting lighting = lightmapper.light(set);
        // Nothing for a buried point, which leaves it to `fillBuried`.
        const auto measure = [&](Vec3 point) -> std::optional<Probe> {
            if (isBuried(tracer, point, onSphere)) return std::nullopt;
            Probe probe = Probe::uniform(set.ambient);
            for (int i = 0; i < kProbeRays; ++i) {
                // The mean cosine over all directions is a quarter.
                const Vec3 direction = onSphere(i, kProbeRays);
                const Vec3 seen = lightmapper.seenAlong({point, direction}, lighting, set.sky);
                probe.addLight(direction, colorOf(seen * (4.0f / kProbeRays)));
            }
            // The rays above meet only surfaces and sky, so lamps have to be added on their own.
            for (const BakeScene::Lamp& lamp : set.lamps) {
                const auto [towards, light] = arrivalFrom(lamp, tracer, point);
                probe.addLight(towards, colorOf(light));
            }
            return probe;
        };
        // Lightmap and probes are added together, so both lists follow the order of `scene.sets`.
        baked.lightmaps.push_back(std::make_shared<LiveTexture>(lightmapper.picture(lighting)));
        baked.probes.push_back(std::make_shared<ProbeGrid>(gridOf(scene, measure)));
    }
    return baked;
}

} // namespace engine::bake
