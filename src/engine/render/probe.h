#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <array>

namespace engine {

/// The light around a point, as spherical harmonics of three bands. The coefficients are scaled so that a
/// surface's light is their plain sum with `terms` of its normal. All zero is darkness.
struct Probe {
    static constexpr int kChannels = 3;
    static constexpr int kTerms = 9;

    /// Red's nine, then green's, then blue's.
    std::array<float, kChannels * kTerms> coefficients{};

    /// 1, y, z, x, xy, yz, 3z² - 1, xz, x² - y².
    static std::array<float, kTerms> terms(Vec3 direction);
    static Probe uniform(Color light);
    /// Surfaces that face up, sideways and down get exactly these.
    static Probe gradient(Color sky, Color equator, Color ground);

    float& at(int channel, int term) { return coefficients[channel * kTerms + term]; }
    float at(int channel, int term) const { return coefficients[channel * kTerms + term]; }

    void add(int term, Color amount);
    /// Adds a distant light that gives about `light` to a surface facing it.
    void addLight(Vec3 towardsLight, Color light);
    Color lightOn(Vec3 normal) const;
    /// The same light, turned with its surroundings.
    Probe turned(Quat rotation) const;

    Probe operator+(const Probe& other) const;
    Probe operator-(const Probe& other) const { return *this + other * -1; }
    Probe operator*(float factor) const;
    bool operator==(const Probe&) const = default;
};

} // namespace engine
