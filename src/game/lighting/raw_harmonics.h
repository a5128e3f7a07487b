#pragma once

#include "engine/core/bitmap.h"
#include "game/lighting/sh_utility.h"

#include <functional>

namespace game::SHTools {
using namespace engine;

/// Its faces look along +x, -x, +y, -y, +z and -z.
struct Cubemap {
    struct Location {
        int face;
        Vec2 uv;
    };

    std::array<Bitmap, 6> faces;
    bool isSrgb = false;
};

/// A function on the sphere by its plain projection coefficients. It converts from and to a stored probe.
class RawSphericalHarmonicsL2 {
    using Raw = RawSphericalHarmonicsL2;

public:
    using Function = std::function<Color(Vec3 direction)>;
    using Projector = std::function<Raw(const Function&)>;

    /// The cosine lobe's factors for the three bands.
    static constexpr float AHat0 = 3.1415927f, AHat1 = 2.0943952f, AHat2 = 0.7853982f;

    RawSphericalHarmonicsL2() = default;
    RawSphericalHarmonicsL2(const Probe& stored) : sh(SHUtility::EngineConventionToRawCoefficients(stored)) {}
    operator Probe() const { return AsEngineConvention(); }
    Probe AsEngineConvention() const { return SHUtility::RawCoefficientsToEngineConvention(sh); }
    const Probe& AsRaw() const { return sh; }

    float& at(int channel, int coefficient) { return sh.at(channel, coefficient); }
    float at(int channel, int coefficient) const { return sh.at(channel, coefficient); }
    /// Its red, green and blue.
    Vec3 operator[](int coefficient) const;
    void set(int coefficient, Vec3 channels);

    Color Evaluate(Vec3 direction) const;
    void Clear() { sh = {}; }

    static Raw Lerp(const Raw& a, const Raw& b, float t) { return ofRaw(SHUtility::Lerp(a.sh, b.sh, t)); }
    /// Only the part of `filter` that is symmetric about z counts.
    static Raw Convolve(const Raw& function, const Raw& filter);
    /// Cut off after band 2.
    static Raw Product(const Raw& a, const Raw& b);
    static Vec3 IntegralOfProduct(const Raw& a, const Raw& b);
    static Raw ConvolveRadianceToIrradiance(const Raw& radiance);
    static Raw DeConvolveIrradianceToRadiance(const Raw& irradiance);
    static Raw WindowHanning(const Raw& raw, float w) { return ofRaw(SHUtility::WindowHanning(raw.sh, w)); }
    static Raw WindowLancosz(const Raw& raw, float w) { return ofRaw(SHUtility::WindowLancosz(raw.sh, w)); }

    static void ConvolveRadianceToIrradianceInPlace(Raw& raw) { raw.ConvolveRadianceToIrradiance(); }
    static void DeConvolveIrradianceToRadianceInPlace(Raw& raw) { raw.DeConvolveIrradianceToRadiance(); }
    static void WindowHanningInPlace(Raw& raw, float w) { raw.WindowHanning(w); }
    static void WindowLancoszInPlace(Raw& raw, float w) { raw.WindowLancosz(w); }

    // These change the value itself.
    void Convolve(const Raw& filter) { *this = Convolve(*this, filter); }
    void Product(const Raw& other) { *this = Product(*this, other); }
    void ConvolveRadianceToIrradiance() { *this = ConvolveRadianceToIrradiance(*this); }
    void DeConvolveIrradianceToRadiance() { *this = DeConvolveIrradianceToRadiance(*this); }
    void WindowHanning(float w) { SHUtility::WindowHanningInPlace(sh, w); }
    void WindowLancosz(float w) { SHUtility::WindowLancoszInPlace(sh, w); }

    /// The directions must be spread evenly; by default they are random, and the same in every call.
    static Raw ProjectIntoSHMonteCarlo(const Function& f, int sampleCount);
    static Raw ProjectIntoSHMonteCarlo(const Function& f, int sampleCount,
                                       const std::function<Vec3(int sample)>& directionOf);
    static Raw ProjectIntoSHRiemann(const Function& f, int samplesPhi, int samplesTheta);

    static Cubemap::Location GetCubemapSampleLocation(Vec3 direction);
    static Raw ProjectCubemapIntoSHHelper(const Cubemap& map, const Projector& project, bool toIrradiance);
    static Raw ProjectCubemapIntoSHMonteCarlo(const Cubemap& map, int sampleCount, bool toIrradiance);
    static Raw ProjectCubemapIntoSHRiemann(const Cubemap& map, int samplesPhi, int samplesTheta,
                                           bool toIrradiance);

    Raw operator+(const Raw& other) const { return ofRaw(sh + other.sh); }
    Raw operator*(float factor) const { return ofRaw(sh * factor); }
    bool operator==(const Raw&) const = default;
    bool Equals(const Raw& other) const { return *this == other; }
    std::size_t GetHashCode() const;

private:
    static Raw ofRaw(const Probe& coefficients);
    void addSample(Vec3 direction, Color value, float weight);

    Probe sh;
};

} // namespace game::SHTools
