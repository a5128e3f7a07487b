#include "engine/render/probe.h"

#include <algorithm>

namespace engine {
namespace {

void addTerm(Probe& probe, int term, Color amount) {
    probe.at(0, term) += amount.r;
    probe.at(1, term) += amount.g;
    probe.at(2, term) += amount.b;
}

} // namespace

std::array<float, Probe::kTerms> Probe::terms(Vec3 d) {
    return {1, d.y, d.z, d.x, d.x * d.y, d.y * d.z, 3 * d.z * d.z - 1, d.x * d.z, d.x * d.x - d.y * d.y};
}

Probe Probe::uniform(Color light) {
    return gradient(light, light, light);
}

Probe Probe::gradient(Color sky, Color equator, Color ground) {
    // The light is equator + slope y + bulge y², and y² = 1/3 - (3z² - 1)/6 - (x² - y²)/2.
    const Color slope = (sky - ground) * 0.5f;
    const Color bulge = (sky + ground) * 0.5f - equator;
    Probe probe;
    addTerm(probe, 0, equator + bulge * (1.0f / 3));
    addTerm(probe, 1, slope);
    addTerm(probe, 6, bulge * (-1.0f / 6));
    addTerm(probe, 8, bulge * -0.5f);
    return probe;
}

void Probe::addLight(Vec3 towardsLight, Color light) {
    // The first three bands of max(0, cosine).
    constexpr float kWeights[kTerms] = {1.0f / 4,   1.0f / 2,  1.0f / 2,   1.0f / 2,  15.0f / 16,
                                        15.0f / 16, 5.0f / 64, 15.0f / 16, 15.0f / 64};
    const auto values = terms(towardsLight);
    for (int term = 0; term < kTerms; ++term) addTerm(*this, term, light * (kWeights[term] * values[term]));
}

Color Probe::lightOn(Vec3 normal) const {
    const auto values = terms(normal);
    const auto sum = [&](int channel) {
        float total = 0;
        for (int term = 0; term < kTerms; ++term) total += at(channel, term) * values[term];
        return std::max(total, 0.0f);
    };
    return {sum(0), sum(1), sum(2)};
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
