/*
 * Holds functions on the sphere as nine coefficients per colour channel and does arithmetic on
 * them: evaluation, convolution, products and conversion between radiance and irradiance.
 * Projection goes the other way: it samples a function in many directions and adds up each value
 * times the basis times a share of the sphere. Cubemaps take the same path, through a function
 * that looks up a texel for a direction.
 */
#include "game/lighting/raw_harmonics.h"

#include "engine/core/random.h"

#include <algorithm>

namespace game::SHTools {
namespace {
using Raw = RawSphericalHarmonicsL2;

/// The integral over the sphere of the product of three basis functions, given in rising order.
struct Coupling {
    // Rising order matters: Product steps through the permutations from here and would miss some
    // if it began at a later one.
    std::array<int, 3> terms;
    float integral;
};

/// All that are not zero, but for those with the constant function.
constexpr Coupling kCouplings[] = {
    {{1, 1, 6}, -0.12615663f}, {{2, 2, 6}, 0.25231326f}, {{3, 3, 6}, -0.12615663f}, {{1, 1, 8}, -0.21850969f},
    {{3, 3, 8}, 0.21850969f},  {{1, 2, 5}, 0.21850969f}, {{1, 3, 4}, 0.21850969f},  {{2, 3, 7}, 0.21850969f},
    {{4, 4, 6}, -0.18022375f}, {{6, 6, 6}, 0.18022375f}, {{6, 8, 8}, -0.18022375f}, {{5, 5, 6}, 0.090111874f},
    {{6, 7, 7}, 0.090111874f}, {{4, 5, 7}, 0.15607835f}, {{5, 5, 8}, -0.15607835f}, {{7, 7, 8}, 0.15607835f}};

// The sRGB curve: straight near black, a power above it. For example, 0.5 becomes about 0.214.
float gammaToLinear(float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

} // namespace

// Takes the numbers as they are. The public constructor would treat them as a stored probe and
// rescale them.
Raw Raw::ofRaw(const Probe& coefficients) {
    Raw raw;
    raw.sh = coefficients;
    return raw;
}

// Returns a copy, so changes have to go through set.
Vec3 Raw::operator[](int coefficient) const {
    return {at(0, coefficient), at(1, coefficient), at(2, coefficient)};
}

void Raw::set(int coefficient, Vec3 channels) {
    for (int channel = 0; channel < Probe::kChannels; ++channel) at(channel, coefficient) = channels[channel];
}

// Nothing is clamped: a sum of so few terms can dip below zero even for a function that does not.
Color Raw::Evaluate(Vec3 direction) const {
    Vec3 sum;
    for (int k = 0; k < Probe::kTerms; ++k) sum += (*this)[k] * SHUtility::SHBasis(k, direction);
    return {sum.r, sum.g, sum.b};
}

Raw Raw::Convolve(const Raw& function, const Raw& filter) {
    // These are √(4π / (2l + 1)) for bands l = 0, 1 and 2.
    constexpr float kBandFactors[] = {3.5449078f, 2.0466535f, 1.585331f};
    Raw result;
    for (int k = 0; k < Probe::kTerms; ++k) {
        const int band = SHUtility::bandOf(k);
        // The index band² + band picks the filter's term that is symmetric about z: 0, 2 or 6.
        // Coefficient 5, in band 2, is thus scaled by filter[6].
        result.set(k, function[k] * filter[band * band + band] * kBandFactors[band]);
    }
    return result;
}

// Every pair of terms feeds each term it couples with. An entry such as {1, 1, 6} stands for three
// orders and {1, 2, 5} for six; the loop visits each distinct order once, so equal terms are not
// counted twice.
Raw Raw::Product(const Raw& a, const Raw& b) {
    Raw result;
    const auto couple = [&](Coupling coupling) {
        do {
            const auto [i, j, k] = coupling.terms;
            result.set(k, result[k] + a[i] * b[j] * coupling.integral);
        } while (std::ranges::next_permutation(coupling.terms).found);
    };
    // With the constant function as one factor, the integral is that constant for two equal terms
    // and zero for two different ones.
    for (int k = 0; k < Probe::kTerms; ++k) couple({{0, k, k}, SHUtility::SH_L0_NORMALIZATION});
    for (const Coupling& coupling : kCouplings) couple(coupling);
    return result;
}

// The basis is orthonormal, so the integral is just the sum of matching products, for each
// channel.
Vec3 Raw::IntegralOfProduct(const Raw& a, const Raw& b) {
    Vec3 sum;
    for (int k = 0; k < Probe::kTerms; ++k) sum += a[k] * b[k];
    return sum;
}

Raw Raw::ConvolveRadianceToIrradiance(const Raw& radiance) {
    return ofRaw(SHUtility::scaledByBand(radiance.sh, {AHat0, AHat1, AHat2}));
}

Raw Raw::DeConvolveIrradianceToRadiance(const Raw& irradiance) {
    return ofRaw(SHUtility::scaledByBand(irradiance.sh, {1 / AHat0, 1 / AHat1, 1 / AHat2}));
}

void Raw::addSample(Vec3 direction, Color value, float weight) {
    for (int k = 0; k < Probe::kTerms; ++k)
        set(k, (*this)[k] + Vec3{value.r, value.g, value.b} * (SHUtility::SHBasis(k, direction) * weight));
}

Raw Raw::ProjectIntoSHMonteCarlo(const Function& f, int sampleCount) {
    Random random;
    return ProjectIntoSHMonteCarlo(f, sampleCount, [&](int) { return random.direction(); });
}

Raw Raw::ProjectIntoSHMonteCarlo(const Function& f, int sampleCount,
                                 const std::function<Vec3(int)>& directionOf) {
    Raw sum;
    for (int sample = 0; sample < sampleCount; ++sample) {
        const Vec3 direction = directionOf(sample);
        // Each sample stands for an equal share of the sphere's 4π; with 1000 samples that is
        // about 0.0126. A count of zero leaves the sum at zero.
        sum.addSample(direction, f(direction), 4 * kPi / float(sampleCount));
    }
    return sum;
}

Raw Raw::ProjectIntoSHRiemann(const Function& f, int samplesPhi, int samplesTheta) {
    const float phiStep = 2 * kPi / float(samplesPhi), thetaStep = kPi / float(samplesTheta);
    // The solid angle of one step at the equator: for 100 by 50 samples about 0.00395, close to
    // the product of the two steps. The tangents' product must not exceed 1, the limit of asin; 3
    // by 2 samples would give 1.73.
    const float patch = 4 * std::asin(std::tan(thetaStep / 2) * std::tan(phiStep / 2));
    Raw sum;
    for (int i = 0; i < samplesPhi; ++i)
        for (int j = 0; j < samplesTheta; ++j) {
            // Rings shrink towards the poles, so the sine also scales the weight below. The
            // samples at theta 0 weigh nothing.
            const float phi = float(i) * phiStep, theta = float(j) * thetaStep, ring = std::sin(theta);
            const Vec3 direction{std::cos(phi) * ring, std::sin(phi) * ring, std::cos(theta)};
            sum.addSample(direction, f(direction), patch * ring);
        }
    return sum;
}

// The longest component picks the face, and ties go to x, then y. For (1, -2, 0.5) that is y,
// negative, so face 3; (1, -0.5) / 4 + 0.5 gives uv (0.75, 0.375). The length does not matter, but
// it must not be zero.
Cubemap::Location Raw::GetCubemapSampleLocation(Vec3 d) {
    const Vec3 size = glm::abs(d);
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    const float sign = d[axis] < 0 ? -1.0f : 1.0f;
    const Vec2 onFace[] = {{-sign * d.z, -d.y}, {d.x, sign * d.z}, {sign * d.x, -d.y}};
    return {2 * axis + (sign < 0), onFace[axis] / (2 * size[axis]) + 0.5f};
}

Raw Raw::ProjectCubemapIntoSHHelper(const Cubemap& map, const Projector& project, bool toIrradiance) {
    const Raw radiance = project([&](Vec3 direction) {
        const auto [index, uv] = GetCubemapSampleLocation(direction);
        const Bitmap& face = map.faces[index];
        // Scaling by the size less one keeps a uv of 1 on the last texel: at width 64, 0.75
        // becomes 47 and 1 becomes 63.
        const Color texel = face.at(int(uv.x * float(face.width - 1)), int(uv.y * float(face.height - 1)));
        // Decoding has to come before the summing, since light adds up only in linear values.
        if (!map.isSrgb) return texel;
        return Color{gammaToLinear(texel.r), gammaToLinear(texel.g), gammaToLinear(texel.b)};
    });
    return toIrradiance ? ConvolveRadianceToIrradiance(radiance) : radiance;
}

Raw Raw::ProjectCubemapIntoSHMonteCarlo(const Cubemap& map, int sampleCount, bool toIrradiance) {
    return ProjectCubemapIntoSHHelper(
        map, [&](const Function& f) { return ProjectIntoSHMonteCarlo(f, sampleCount); }, toIrradiance);
}

Raw Raw::ProjectCubemapIntoSHRiemann(const Cubemap& map, int samplesPhi, int samplesTheta,
                                     bool toIrradiance) {
    return ProjectCubemapIntoSHHelper(
        map, [&](const Function& f) { return ProjectIntoSHRiemann(f, samplesPhi, samplesTheta); },
        toIrradiance);
}

std::size_t Raw::GetHashCode() const {
    std::size_t hash = 0;
    // Multiplying by 31 makes the order of the coefficients count; the unsigned hash simply wraps
    // on overflow.
    for (const float coefficient : sh.coefficients) hash = hash * 31 + std::hash<float>()(coefficient);
    return hash;
}

} // namespace game::SHTools
