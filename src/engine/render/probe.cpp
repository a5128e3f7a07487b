/*
 * Builds and evaluates light as nine coefficients per colour channel. `add` is how light gets in,
 * `lightOn` sums the coefficients against the same `terms` that `addLight` used, and `turned`
 * rotates them without going back to the lights. As everything is linear, probes can be added,
 * scaled and blended coefficient by coefficient. Directions must have unit length, since the terms
 * rely on x² + y² + z² = 1.
 */
#include "engine/render/probe.h"

#include <algorithm>

namespace engine {

void Probe::add(int term, Color amount) {
    at(0, term) += amount.r;
    at(1, term) += amount.g;
    at(2, term) += amount.b;
}

std::array<float, Probe::kTerms> Probe::terms(Vec3 d) {
    return {1, d.y, d.z, d.x, d.x * d.y, d.y * d.z, 3 * d.z * d.z - 1, d.x * d.z, d.x * d.x - d.y * d.y};
}

Probe Probe::uniform(Color light) {
    return gradient(light, light, light);
}

Probe Probe::gradient(Color sky, Color equator, Color ground) {
    // The light is equator + slope y + bulge y², and y² = 1/3 - (3z² - 1)/6 - (x² - y²)/2.
    const Color slope = (sky - ground) * 0.5f;
    // With a sky of 1, an equator of 0.5 and a ground of 0.2, the slope is 0.4 and the bulge 0.1.
    // Up gives 0.5 + 0.4 + 0.1 = 1, and down 0.5 - 0.4 + 0.1 = 0.2.
    const Color bulge = (sky + ground) * 0.5f - equator;
    Probe probe;
    probe.add(0, equator + bulge * (1.0f / 3));
    probe.add(1, slope);
    probe.add(6, bulge * (-1.0f / 6));
    probe.add(8, bulge * -0.5f);
    return probe;
}

void Probe::addLight(Vec3 towardsLight, Color light) {
    // The first three bands of max(0, cosine).
    constexpr float kWeights[kTerms] = {1.0f / 4,   1.0f / 2,  1.0f / 2,   1.0f / 2,  15.0f / 16,
                                        15.0f / 16, 5.0f / 64, 15.0f / 16, 15.0f / 64};
    const auto values = terms(towardsLight);
    // A surface that faces the light gets 1/4 + 1/2 + 5/16 = 1.0625 times its colour; the excess
    // comes from stopping at three bands.
    for (int term = 0; term < kTerms; ++term) add(term, light * (kWeights[term] * values[term]));
}

Color Probe::lightOn(Vec3 normal) const {
    const auto values = terms(normal);
    const auto sum = [&](int channel) {
        float total = 0;
        for (int term = 0; term < kTerms; ++term) total += at(channel, term) * values[term];
        // The sum can dip below zero: for one light from `addLight` it reaches about -0.04 where
        // the cosine is -0.53.
        return std::max(total, 0.0f);
    };
    return {sum(0), sum(1), sum(2)};
}

Probe Probe::turned(Quat rotation) const {
    // Band 1 is a vector, and band 2 a symmetric matrix without trace.
    const glm::mat3 turn = glm::mat3_cast(rotation);
    Probe result = *this;
    for (int channel = 0; channel < kChannels; ++channel) {
        float* c = &result.at(channel, 0);
        const Vec3 slope = turn * Vec3{c[3], c[1], c[2]};
        // The matrix is made so that n · form · n equals band 2 for a unit normal. Mixed terms
        // such as xy occur twice in that product, hence their halves here and the doubling when
        // they are read back.
        const glm::mat3 form = turn *
                               glm::mat3{{c[8] - c[6], c[4] / 2, c[7] / 2},
                                         {c[4] / 2, -c[8] - c[6], c[5] / 2},
                                         {c[7] / 2, c[5] / 2, 2 * c[6]}} *
                               glm::transpose(turn);
        std::ranges::copy(std::array{slope.y, slope.z, slope.x, 2 * form[0][1], 2 * form[1][2],
                                     form[2][2] / 2, 2 * form[0][2], (form[0][0] - form[1][1]) / 2},
                          c + 1);
    }
    return result;
}

Probe Probe::operator+(const Probe& other) const {
    Probe sum = *this;
    for (std::size_t i = 0; i < coefficients.size(); ++i) sum.coefficients[i] += other.coefficients[i];
    return sum;
}

Probe Probe::operator*(float factor) const {
    Probe scaled = *this;
    for (float& coefficient : scaled.coefficients) coefficient *= factor;
    return scaled;
}

} // namespace engine
