#pragma once

#include "engine/render/probe.h"

/// Second-order spherical harmonics. A `Probe` is in the stored convention, which the renderer takes; the raw
/// convention holds the plain projection coefficients.
namespace game::SHTools::SHUtility {
using namespace engine;

inline constexpr float SH_L0_NORMALIZATION = 0.2820948f, SH_L1_NORMALIZATION = 0.48860252f,
                       SH_L2_2_NORMALIZATION = 1.0925485f, SH_L2_1_NORMALIZATION = 1.0925485f,
                       SH_L20_NORMALIZATION = 0.31539157f, SH_L21_NORMALIZATION = 1.0925485f,
                       SH_L22_NORMALIZATION = 0.54627424f;

constexpr int bandOf(int coefficient) {
    return coefficient == 0 ? 0 : coefficient < 4 ? 1 : 2;
}

/// Throws `std::invalid_argument` for an index outside 0 to 8.
float SHBasis(int index, Vec3 direction);
inline float SHBasisL0(Vec3 direction) {
    return SHBasis(0, direction);
}
inline float SHBasisL1_1(Vec3 direction) {
    return SHBasis(1, direction);
}
inline float SHBasisL10(Vec3 direction) {
    return SHBasis(2, direction);
}
inline float SHBasisL11(Vec3 direction) {
    return SHBasis(3, direction);
}
inline float SHBasisL2_2(Vec3 direction) {
    return SHBasis(4, direction);
}
inline float SHBasisL2_1(Vec3 direction) {
    return SHBasis(5, direction);
}
inline float SHBasisL20(Vec3 direction) {
    return SHBasis(6, direction);
}
inline float SHBasisL21(Vec3 direction) {
    return SHBasis(7, direction);
}
inline float SHBasisL22(Vec3 direction) {
    return SHBasis(8, direction);
}

/// `t` is held between 0 and 1.
Probe Lerp(const Probe& a, const Probe& b, float t);
Probe scaledByBand(Probe sh, const std::array<float, 3>& factors);

Probe EngineConventionToRawCoefficients(Probe sh);
Probe RawCoefficientsToEngineConvention(Probe sh);
void EngineConventionToRawCoefficientsInPlace(Probe& sh);
void RawCoefficientsToEngineConventionInPlace(Probe& sh);

/// Packed for a shader that takes dot products: three linear vectors, three quadratic ones, and x² - y².
std::array<Vec4, 7> GetShaderCoefficients(const Probe& sh);

// Windows damp the higher bands, against ringing.
Probe WindowHanning(const Probe& sh, float w);
Probe WindowLancosz(const Probe& sh, float w);
void WindowHanningInPlace(Probe& sh, float w);
void WindowLancoszInPlace(Probe& sh, float w);

} // namespace game::SHTools::SHUtility
