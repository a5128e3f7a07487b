#include "content/kit/baking.h"

#include "engine/anim/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/baked_light_store.h"
#include "engine/render/environment.h"
#include "game/lighting/day_tint.h"
#include "game/lighting/zones.h"

#include <glm/ext/matrix_transform.hpp>

namespace content {
namespace {

constexpr Color kLitAmbient{0.06f, 0.075f, 0.11f}, kDarkAmbient{0.06f, 0.075f, 0.11f};
constexpr Color kNightSun{0.13f, 0.03f, 0.02f}, kNightShadow{0.08f, 0.12f, 0.24f},
    kNightSky{0.045f, 0.05f, 0.11f};

/// What a subject is made of.
class Survey {
public:
    explicit Survey(const Object& root) { visit(root, Mat4(1), BakeRole::Fixed); }

    BakeScene scene;
    /// Those that take the lightmap.
    std::vector<MeshRenderer*> renderers;
    std::vector<std::pair<Light*, BakeScene::Lamp>> lamps;

    /// Null when there is nothing to load; the renderers then keep to the ambient light.
    std::shared_ptr<const BakedLightStore::Subject> load(Runtime& runtime, const std::string& name) const {
        const auto subject = runtime.shared<BakedLightStore>().load(name, scene);
        // Each mesh keeps the whole subject, so that the next copy of a room finds it loaded.
        for (std::size_t i = 0; subject && i < renderers.size(); ++i)
            renderers[i]->mesh = SharedMesh(subject, subject->meshes[i].get());
        return subject;
    }

private:
    // Placements are built up from the root, since one through the world would depend on where that stands.
    void visit(const Object& object, const Mat4& placement, BakeRole role) {
        if (auto* renderer = object.get<MeshRenderer>()) addSurface(*renderer, placement, role);
        if (auto* light = object.get<Light>(); light && light->baked) addLamp(*light, placement, role);
        for (const Object* child : object.children())
            if (!child->get<ProbeVolume>())
                visit(*child,
                      glm::scale(glm::translate(placement, child->localPosition()) *
                                     glm::mat4_cast(child->localRotation()),
                                 child->localScale()),
                      roleOf(*child, role));
    }

    static BakeRole roleOf(const Object& object, BakeRole inherited) {
        if (const auto* marker = object.get<PrepareToBake>()) return marker->role;
        const bool changes = !object.isActiveSelf() || object.get<Animator>() || object.get<RigidBody>();
        return changes ? BakeRole::LeftAlone : inherited;
    }

    void addSurface(MeshRenderer& renderer, const Mat4& placement, BakeRole role) {
        if (role == BakeRole::LeftAlone || !renderer.mesh || renderer.probeMode != ProbeMode::Blend) return;
        const bool takesLightmap = role != BakeRole::ShadowCaster;
        scene.surfaces.push_back(
            {renderer.mesh, renderer.materials, placement, takesLightmap, role != BakeRole::Removable});
        if (takesLightmap) renderers.push_back(&renderer);
    }

    void addLamp(Light& light, const Mat4& placement, BakeRole role) {
        // One that cannot be baked shines as it is drawn.
        light.baked = role != BakeRole::LeftAlone;
        if (!light.baked) return;
        lamps.push_back({&light,
                         {light.kind, placement[3], normalized(Vec3(placement[2])),
                          light.color.shaded(light.intensity), light.range, light.spotAngle}});
    }
};

void bakeInterior(Object& root, const Interior& interior, PrefabLightmapData& data) {
    Survey survey(root);
    BakeScene& scene = survey.scene;
    scene.texelSize = interior.texelSize;
    for (const Bounds& space : interior.spaces) {
        scene.probeBounds.include(space.min);
        scene.probeBounds.include(space.max);
    }
    BakeScene::LightSet lit{.sky = interior.spill, .ambient = kLitAmbient};
    BakeScene::LightSet dark{.sky = interior.spill, .ambient = kDarkAmbient};
    for (const auto& [light, lamp] : survey.lamps) {
        data.m_LightInfo.push_back({light});
        lit.lamps.push_back(lamp);
        if (!light->object().isWithin(*interior.switchedLamps)) dark.lamps.push_back(lamp);
    }
    scene.sets = {lit, dark};

    const auto subject = survey.load(root.runtime(), root.name);
    if (!subject) return;
    for (MeshRenderer* renderer : survey.renderers) data.m_RendererInfo.push_back({renderer});
    data.m_Lightmaps = subject->lightmaps;
    data.probeSets = subject->probes;
    data.probeVolume->grid = subject->probes[PrefabLightmapData::kLitSet];
}

/// The sun goes into red, the sky into green and the lamps into blue.
BakeScene::LightSet kindsOfLight(const Survey& survey, const Light& sun) {
    constexpr float kLikeEnough = 0.3f;
    const Color usual = LightmapTint{}.lamps;
    BakeScene::LightSet set{
        .lamps = {{.kind = Light::Kind::Directional, .forward = sun.object().forward(), .color = {1, 0, 0}}},
        .sky = {0, 0.65f, 0},
        .ambient = {0, 0.4f, 0}};
    for (auto [light, lamp] : survey.lamps) {
        const Color off = light->color - usual;
        // One channel holds one colour, so a lamp of another shines as it is drawn.
        light->baked = length(Vec3{off.r, off.g, off.b}) < kLikeEnough;
        lamp.color = {0, 0, light->intensity};
        if (light->baked) set.lamps.push_back(lamp);
    }
    return set;
}

void takeDayColors(ColorsInfo& colors, Environment& environment, const Light& sun) {
    colors.DaySun = sun.color.shaded(sun.intensity);
    colors.DayShadow = environment.ambientSky;
    colors.DaySky = environment.fog.color;

    // The sky is multiplied by twice the fog's colour from now on, and by day should look as it was painted.
    Sky& sky = environment.sky;
    const Color tint = sky.tint = colors.DaySky;
    for (Color* color : {&sky.zenith, &sky.sunColor, &sky.cloudColor})
        *color = *color * Color{0.5f / tint.r, 0.5f / tint.g, 0.5f / tint.b};
}

void bakeOutdoors(const std::string& name, const Object& land, const Bounds& area, Environment& environment,
                  const Light& sun, DynamicLightmap& tinter) {
    Survey survey(land);
    BakeScene& scene = survey.scene;
    scene.sets = {kindsOfLight(survey, sun)};
    scene.keepsKindsApart = true;
    scene.texelSize = 0.5f;
    scene.raysPerTexel = 48;
    scene.probeBounds = area;
    scene.probeSpacing = 3.5f;

    const auto subject = survey.load(land.runtime(), name);
    if (!subject) return;
    const LightmapTint day{tinter.colorsInfo->DaySun, tinter.colorsInfo->DayShadow};
    for (MeshRenderer* renderer : survey.renderers) renderer->lightmapIndex = 0;
    tinter.originalTextures = subject->lightmaps;
    tinter.texture2Ds = {std::make_shared<LiveTexture>(day.appliedTo(subject->lightmaps[0]->pixels()))};
    environment.lightmaps = tinter.texture2Ds;
    tinter.probeVolume->grid = subject->probes[0];
    tinter.probeVolume->tint = day;
}

Bounds grown(const Bounds& bounds, Vec3 margin) {
    return {bounds.min - margin, bounds.max + margin};
}

} // namespace

Builder bakeAs(Builder part, BakeRole role) {
    part.add<PrepareToBake>().role = role;
    return part;
}

IndoorLightProbeTrigger& lightInterior(Builder root, const Interior& interior) {
    auto& data = root.add<PrefabLightmapData>();
    data.probeVolume = root.add<ProbeVolume>();
    data.probeVolume->regions = interior.spaces;
    root.whenFinished([root, interior, &data] { bakeInterior(root, interior, data); });

    const Builder zone = root.child("light zone");
    addZoneVolumes(zone, interior.spaces);
    return zone.add<IndoorLightProbeTrigger>();
}

DynamicLightmap& lightOutdoors(Builder scene, Builder land, const Bounds& area, Environment& environment,
                               Light& sun) {
    // Far enough for the ship as it comes down, and not as far as the facility.
    constexpr Vec3 kProbeReach{300};
    const Builder daylight = scene.child("daylight");
    daylight.add<OutsideLightProbeMode>().UseBlendProbes = true;
    auto& colors = daylight.add<ColorsInfo>();
    colors.NightSun = kNightSun;
    colors.NightShadow = kNightShadow;
    colors.NightSky = kNightSky;

    auto& tinter = daylight.add<DynamicLightmap>();
    tinter.colorsInfo = colors;
    tinter.probeVolume = land.add<ProbeVolume>();
    tinter.probeVolume->regions = {grown(area, kProbeReach)};
    scene.whenFinished([=, &colors, &environment, &sun, &tinter] {
        takeDayColors(colors, environment, sun);
        bakeOutdoors(scene->name, land, area, environment, sun, tinter);
    });
    return tinter;
}

void addTemplateRoom(Builder frame, std::string_view name) {
    // A mover is followed a little beyond its room, until an edge trigger has told it.
    constexpr Vec3 kOverreach{20};
    const auto subject = frame->runtime().shared<BakedLightStore>().loadUnchecked(std::string(name));
    if (!subject) return;
    auto& volume = frame.add<ProbeVolume>();
    volume.grid = SharedProbeGrid(subject, subject->probes[PrefabLightmapData::kLitSet].get());
    volume.regions = {grown(volume.grid->bounds, kOverreach)};
}

void addZoneVolumes(Builder zone, const std::vector<Bounds>& spaces) {
    // A trigger answers to a player's side, and the zone is chosen at their middle. So whoever touches the
    // inner box is in the zone, and whoever has left the outer one is not.
    constexpr Vec3 kInset{0.5f, 0, 0.5f};
    const Builder inner = zone.child("inner edge");
    for (const Bounds& space : spaces) {
        zone.triggerBox(space.size(), space.center());
        inner.triggerBox(space.size() - 2.0f * kInset, space.center());
    }
    zone.add<UpdateApplyerTrigger>().onExit = true;
    inner.add<UpdateApplyerTrigger>().onEnter = true;
}

} // namespace content
