#pragma once

#include "engine/render/live_texture.h"
#include "engine/render/probe.h"
#include "engine/scene/component.h"

namespace engine {

/// A lightmap's texel of 1 stands for this much light.
inline constexpr float kLightmapRange = 2;

/// Grows from nothing at `start` to complete at `end`; what lies beyond is not drawn.
struct Fog {
    bool enabled = false;
    Color color = kBlack;
    float start = 10;
    float end = 60;
};

struct Sky {
    /// Multiplies everything in the sky, twice over: middle grey changes nothing.
    Color tint{0.5f, 0.5f, 0.5f};
    Color zenith = rgb(0x05070d);
    /// In fog, the horizon has the fog's colour instead.
    Color horizon = rgb(0x141a24);
    Vec3 towardsSun{0.4f, 0.5f, 0.75f};
    Color sunColor = rgb(0xffe6c0);
    /// The disc's width in degrees; 0 for no sun.
    float sunSize = 0;
    /// How much of the sky they cover, from 0 to 1.
    float clouds = 0;
    Color cloudColor = rgb(0x9a9ca3);
    /// Their brightness, from 0 to 1.
    float stars = 0;
    /// Without air there is no horizon.
    bool hasAir = true;
};

/// A scene's air and light.
class Environment : public Component {
public:
    Fog fog;
    Sky sky;

    /// The light on surfaces that face up, sideways and down.
    Color ambientSky{0.4f, 0.42f, 0.46f};
    Color ambientEquator{0.3f, 0.3f, 0.32f};
    Color ambientGround{0.18f, 0.17f, 0.16f};

    /// A camera below `height` sees no sky and no directional light, and this fog and ambient light.
    struct Underground {
        float height = -INFINITY;
        Fog fog{.enabled = true, .color = rgb(0x05070a), .start = 4, .end = 36};
        Color ambient{0.1f, 0.115f, 0.15f};
    } underground;

    std::vector<SharedTexture> lightmaps;

    /// The one that counts, which is the newest live one, or null.
    static Environment* current(Runtime& runtime);

    Probe ambientProbe() const { return Probe::gradient(ambientSky, ambientEquator, ambientGround); }
};

} // namespace engine
