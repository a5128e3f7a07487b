/*
 * Draws what one camera sees in the order that blending needs: solid mesh sections from near to
 * far, the sky, then the see-through items from far to near. Those items are queued as closures
 * with a distance and run after one sort. The closures refer to the pass and its mesh list, so a
 * pass serves a single draw.
 */
#include "engine/render/gl/camera_pass.h"

#include "engine/render/billboards.h"
#include "engine/render/gl/sky_pass.h"
#include "engine/render/gl/surface_pass.h"

#include <algorithm>

namespace engine::gl {
namespace {

class CameraPass {
public:
    CameraPass(Gpu& gpu, FlatPainter& flats, const View& view) : gpu_(gpu), flats_(flats), view_(view) {}

    void draw() {
        const Camera& camera = view_.camera;
        const bool wantsSky = camera.clear == Camera::Clear::Sky;
        if (camera.clear == Camera::Clear::Color) gpu_.clearColor(camera.clearColor);
        // Underground no sky is drawn, so the fog's colour fills the place it would have covered.
        if (wantsSky && view_.isUnderground) gpu_.clearColor(view_.fog.color);
        // Done in each clear mode, so that the depth left by an earlier camera hides nothing of
        // this one's view.
        gpu_.clearDepth();

        findMeshes();
        for (const SeenMesh& seen : meshes_) drawOrDefer(seen);
        if (wantsSky && !view_.isUnderground) drawSky(gpu_, view_);

        deferArt();
        deferLines();
        deferParticles();
        // Farthest first. The sort is stable, so items at one distance, such as the sections of
        // one mesh, keep the order in which they were queued.
        std::ranges::stable_sort(deferred_, std::greater{}, &Deferred::distance);
        for (const Deferred& item : deferred_) item.draw();
    }

private:
    struct Deferred {
        float distance;
        std::function<void()> draw;
    };

    template <class T>
    std::vector<T*> shown() const {
        std::vector<T*> live = allLive<T>(view_.camera.runtime());
        std::erase_if(live, [&](const T* component) { return !view_.shows(component->object()); });
        return live;
    }

    void findMeshes() {
        for (const MeshRenderer* renderer : shown<MeshRenderer>()) {
            if (!renderer->mesh) continue;
            const Mat4 placement = view_.placement(renderer->object());
            const Bounds bounds = renderer->mesh->bounds.transformed(placement);
            if (!view_.frames(bounds)) continue;
            // A single unfogged material would still show beyond the fog, so it keeps the whole
            // mesh.
            if (view_.isLostInFog(distanceTo(bounds)) &&
                std::ranges::all_of(renderer->materials, &Material::fogged))
                continue;
            meshes_.push_back({renderer, placement, bounds, lighting_.on(*renderer, bounds)});
        }
        // By the middle of the span of distances, so that a room comes after most of what stands in it.
        std::ranges::stable_sort(meshes_, {}, [](const SeenMesh& seen) {
            // The eye is the origin, so the second term is the distance of the farthest corner.
            // The sum is twice the middle: a room that spans 0 to 10 gives 10, while a chair from
            // 2 to 3 gives 5 and goes first.
            return distanceTo(seen.bounds) + length(glm::max(-seen.bounds.min, seen.bounds.max));
        });
    }

    void drawOrDefer(const SeenMesh& seen) {
        const auto& materials = seen.renderer->materials;
        const std::size_t sections = std::min(materials.size(), seen.renderer->mesh->sections.size());
        for (std::size_t i = 0; i < sections; ++i) {
            // Holds a reference into meshes_, which must not grow or be reordered until the
            // deferred items have run.
            const auto draw = [this, &seen, i] { drawSection(gpu_, view_, seen, i); };
            if (materials[i].isSeeThrough())
                deferred_.push_back({length(seen.bounds.center()), draw});
            else
                draw();
        }
    }

    void deferArt() {
        std::vector<FlatArt*> arts = shown<FlatArt>();
        std::ranges::stable_sort(arts, {}, &FlatArt::order);
        for (FlatArt* art : arts) {
            if (art->space() != FlatArt::Space::World) continue;
            const Mat4 placement = view_.placement(art->object());
            const Bounds bounds = art->localBounds().transformed(placement);
            if (!view_.frames(bounds) || view_.isLostInFog(distanceTo(bounds))) continue;
            // Copies the placement, a local of this loop, since the item runs after the loop has
            // ended.
            deferred_.push_back(
                {distanceTo(bounds),
                 [=, this] { art->guarded([&] { flats_.drawInWorld(art->batches(), view_, placement); }); }});
        }
    }

    void deferLines() {
        // Lines are not culled here: ribbon gives no triangles for one outside the view.
        for (const LineRenderer* line : shown<LineRenderer>())
            deferred_.push_back({distance(line->position(), view_.eye), [=, this] {
                                     flats_.draw(billboards_.ribbon(*line), view_, line->material);
                                 }});
    }

    void deferParticles() {
        for (ParticleSystem* system : shown<ParticleSystem>()) {
            const float away = distance(system->position(), view_.eye);
            // Measured to the near side: a system 410 away with a reach of 20 gives 390, so a far
            // plane of 400 keeps it.
            const float nearest = away - system->reach();
            if (nearest > view_.camera.farPlane || (system->material.fogged && view_.isLostInFog(nearest)))
                continue;
            deferred_.push_back({away, [=, this] { drawParticles(*system); }});
        }
    }

    void drawParticles(ParticleSystem& system) {
        // Trails go first, so that the sprites are drawn over them.
        if (system.trails.enabled) flats_.draw(billboards_.trails(system), view_, system.trails.material);
        flats_.draw(billboards_.sprites(system), view_, system.material);
    }

    Gpu& gpu_;
    FlatPainter& flats_;
    const View& view_;
    // Members are built in the order of declaration, so this must follow the view and come before
    // the billboards, which refer to both.
    const ViewLighting lighting_{view_};
    const Billboards billboards_{view_, lighting_};
    std::vector<SeenMesh> meshes_;
    std::vector<Deferred> deferred_;
};

} // namespace

void drawView(Gpu& gpu, FlatPainter& flats, const View& view) {
    CameraPass(gpu, flats, view).draw();
}

} // namespace engine::gl
