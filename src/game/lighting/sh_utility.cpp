/*
 * Supplies the basis functions and the scalings that the other harmonics code builds on. Most of
 * them multiply each coefficient by a factor chosen by its term or its band, on a copy that is
 * returned. One function instead repacks a probe into seven vectors for shaders.
 */
#include "game/lighting/sh_utility.h"

#include <stdexcept>

namespace game::SHTools::SHUtility {
namespace {

constexpr float kNormalization[Probe::kTerms] = {
    SH_L0_NORMALIZATION,  SH_L1_NORMALIZATION,   SH_L1_NORMALIZATION,
    SH_L1_NORMALIZATION,  SH_L2_2_NORMALIZATION, SH_L2_1_NORMALIZATION,
    SH_L20_NORMALIZATION, SH_L21_NORMALIZATION,  SH_L22_NORMALIZATION};

template <class FactorOf>
Probe scaledByTerm(Probe sh, FactorOf factorOf) {
    for (int channel = 0; channel < Probe::kChannels; ++channel)
        for (int term = 0; term < Probe::kTerms; ++term) sh.at(channel, term) *= factorOf(term);
    return sh;
}

} // namespace

// The normalization and the direction's polynomial share one term order, so the same index serves
// both.
float SHBasis(int index, Vec3 direction) {
    if (index < 0 || index >= Probe::kTerms) throw std::invalid_argument("Invalid SH basis index");
    return kNormalization[index] * Probe::terms(direction)[index];
}

// From t = 1 on this returns b exactly, so a fade ends on its target without rounding error or
// overshoot.
Probe Lerp(const Probe& a, const Probe& b, float t) {
    return t >= 1 ? b : blend(a, b, t);
}

Probe scaledByBand(Probe sh, const std::array<float, 3>& factors) {
    return scaledByTerm(sh, [&](int term) { return factors[bandOf(term)]; });
}

// A stored coefficient already contains its normalization divided by π, so this takes both out;
// RawCoefficientsToEngineConvention puts them back.
Probe EngineConventionToRawCoefficients(Probe sh) {
    return scaledByTerm(sh, [](int term) { return kPi / kNormalization[term]; });
}

Probe RawCoefficientsToEngineConvention(Probe sh) {
    return scaledByTerm(sh, [](int term) { return kNormalization[term] / kPi; });
}

void EngineConventionToRawCoefficientsInPlace(Probe& sh) {
    sh = EngineConventionToRawCoefficients(sh);
}

void RawCoefficientsToEngineConventionInPlace(Probe& sh) {
    sh = RawCoefficientsToEngineConvention(sh);
}

std::array<Vec4, 7> GetShaderCoefficients(const Probe& sh) {
    std::array<Vec4, 7> packed;
    for (int c = 0; c < Probe::kChannels; ++c) {
        // Term 6 goes with 3z² - 1. Its -1 joins the constant here and its 3 goes into the z²
        // factor below: with term 0 at 0.5 and term 6 at 0.1, these are 0.4 and 0.3.
        packed[c] = {sh.at(c, 3), sh.at(c, 1), sh.at(c, 2), sh.at(c, 0) - sh.at(c, 6)};
        packed[3 + c] = {sh.at(c, 4), sh.at(c, 5), 3 * sh.at(c, 6), sh.at(c, 7)};
    }
    // The last term of all three channels shares one vector, and the 1 only fills it up.
    packed[6] = {sh.at(0, 8), sh.at(1, 8), sh.at(2, 8), 1};
    return packed;
}

Probe WindowHanning(const Probe& sh, float w) {
    return scaledByBand(sh, {1, (1 - 1 / w) / 2, (1 + 1 / w) / 2});
}

// Damps the higher bands by (sin x / x)⁴ with x = π · band / w. For w = 4 the factors are about
// 0.657 and 0.164. Band 0 gets its limit, 1, directly, as the formula would divide zero by zero.
Probe WindowLancosz(const Probe& sh, float w) {
    const auto factor = [w](float band) {
        const float angle = kPi * band / w;
        return std::pow(std::sin(angle) / angle, 4.0f);
    };
    return scaledByBand(sh, {1, factor(1), factor(2)});
}

void WindowHanningInPlace(Probe& sh, float w) {
    sh = WindowHanning(sh, w);
}

void WindowLancoszInPlace(Probe& sh, float w) {
    sh = WindowLancosz(sh, w);
}

} // namespace game::SHTools::SHUtility
