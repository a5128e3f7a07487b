/*
 * Filters the lights once per view, then picks from them for each thing that is lit. The
 * constructor separates directional lights from the lamps whose range can show in the picture.
 * Both public queries choose a base probe and hand it to addLights, which folds the directional
 * lights into it and ranks the lamps. The result points into the lamp list and the environment's
 * lightmaps, so it must not outlive them.
 */
#include "engine/render/view_lighting.h"

#include <algorithm>

namespace engine {
namespace {

float fading(const Lamp& lamp, float distance) {
    // Half way out, this gives (1 - 0.25)² = 0.5625, and from the range onwards 0. The constructor
    // admits only lamps with a range above 0, so the division is sound.
    const float fraction = distance / lamp.light->range;
    const float left = std::max(1 - fraction * fraction, 0.0f);
    return left * left;
}

bool coneTouches(const Lamp& lamp, const Bounds& bounds) {
    if (lamp.light->kind != Light::Kind::Spot) return true;
    const float halfAngle = radians(lamp.light->spotAngle / 2);
    const Vec3 toCentre = bounds.center() - lamp.position;
    const float along = dot(toCentre, lamp.forward);
    const float aside = length(toCentre - lamp.forward * along);
    // Compares the distance from the cone's side with the radius of a sphere around the box. For a
    // spotAngle of 90, a centre 4 along and 6 aside is about 1.41 outside, so a radius of 2
    // touches and 1 does not.
    return std::cos(halfAngle) * aside - std::sin(halfAngle) * along <= length(bounds.size()) / 2;
}

/// 0 when the lamp does not reach the bounds. On something large, the lamps near the eye win.
float importance(const Lamp& lamp, const Bounds& bounds) {
    const float strength = fading(lamp, distanceTo(bounds, lamp.position));
    if (strength == 0 || !coneTouches(lamp, bounds)) return 0;
    // The eye is the origin here, so the lamp's length is its distance from the eye; the 1 keeps a
    // lamp at the eye finite.
    return strength * lamp.light->intensity * lamp.light->range / (1 + length(lamp.position));
}

} // namespace

ViewLighting::ViewLighting(const View& view) : view_(view), probes_(view.camera.runtime()) {
    for (const Light* light : allLive<Light>(view.camera.runtime())) {
        if (light->intensity <= 0) continue;
        if (light->kind == Light::Kind::Directional) {
            if (!view.isUnderground) suns_.push_back(light);
            continue;
        }
        // The last column is where the light's own origin lands, smoothing included.
        const Vec3 position(view.placement(light->object())[3]);
        if (light->range > 0 && !view.isLostInFog(length(position) - light->range) &&
            view.frames({position - light->range, position + light->range}))
            lamps_.push_back({light, position, light->object().forward()});
    }
}

Illumination ViewLighting::on(const MeshRenderer& renderer, const Bounds& bounds) const {
    const Environment& environment = view_.environment;
    // A negative index becomes a huge one, so the size test below rejects it as well.
    const auto lightmap = std::size_t(renderer.lightmapIndex);
    Illumination illumination;
    bool isBaked = true;
    if (lightmap < environment.lightmaps.size() && environment.lightmaps[lightmap]) {
        illumination.lightmap = &environment.lightmaps[lightmap];
    } else if (renderer.probeMode == ProbeMode::Custom) {
        illumination.probe = renderer.customProbe;
    } else if (const std::optional<Probe> blended = blendedProbe(renderer, bounds)) {
        illumination.probe = *blended;
    } else {
        illumination.probe = view_.ambient;
        // Only the plain ambient light lacks the baked lights, so only here are they added live;
        // elsewhere they would count twice.
        isBaked = false;
    }
    addLights(illumination, bounds, renderer.object().layer(), isBaked);
    return illumination;
}

std::optional<Probe> ViewLighting::blendedProbe(const MeshRenderer& renderer, const Bounds& bounds) const {
    if (renderer.probeMode != ProbeMode::Blend) return std::nullopt;
    // Bounds are relative to the eye, but probes are looked up in the world.
    return probes_.at(renderer.probeAnchor ? renderer.probeAnchor->position() : view_.eye + bounds.center());
}

Color ViewLighting::around(Vec3 point, Layer layer) const {
    constexpr float kShareOfLamps = 0.5f;
    const std::optional<Probe> baked = probes_.at(view_.eye + point);
    Illumination illumination{.probe = baked.value_or(view_.ambient)};
    addLights(illumination, {point, point}, layer, baked.has_value());
    Color light = illumination.probe.lightOn(kUp);
    for (int i = 0; i < illumination.lampCount; ++i) {
        const Lamp& lamp = *illumination.lamps[i];
        // A lamp of intensity 2 at half its range has strength 1.125 and adds 0.5625 of its color.
        const float strength = lamp.light->intensity * fading(lamp, distance(lamp.position, point));
        light = light + lamp.light->color * (strength * kShareOfLamps);
    }
    return light.withAlpha(1);
}

void ViewLighting::addLights(Illumination& illumination, const Bounds& bounds, Layer layer,
                             bool skipBaked) const {
    const auto counts = [&](const Light& light) {
        return light.layers.has(layer) && !(skipBaked && light.baked);
    };
    for (const Light* sun : suns_)
        if (counts(*sun)) illumination.probe.addLight(-sun->object().forward(), sun->color * sun->intensity);

    std::vector<std::pair<float, const Lamp*>> reaching;
    for (const Lamp& lamp : lamps_)
        if (const float weight = counts(*lamp.light) ? importance(lamp, bounds) : 0; weight > 0)
            reaching.emplace_back(weight, &lamp);
    // Strongest first, so the cut to kMostLamps drops the weakest.
    std::ranges::sort(reaching, std::greater{});
    illumination.lampCount = std::min(int(reaching.size()), Illumination::kMostLamps);
    for (int i = 0; i < illumination.lampCount; ++i) illumination.lamps[i] = reaching[i].second;
}

} // namespace engine
