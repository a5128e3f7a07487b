/*
 * Rotates spherical harmonics with one matrix for band 1 and one for band 2, which never mix. A
 * rotation given as Euler angles becomes three angles about z, y and z, and these become a product
 * of z turns and fixed quarter turns about x. Multiplying the result by a function gives the
 * turned coefficients.
 */
#include "game/lighting/sh_matrix.h"

#include <stdexcept>

namespace game::SHTools {
namespace {

constexpr float kHalfRootThree = 0.8660254f;

constexpr int sizeOf(SHLevel level) {
    return 2 * int(level) + 1;
}

// Serves const and mutable matrices alike. Any level but L1 leads to the band 2 array, so get and
// set deal with L0 beforehand.
template <class Matrix>
auto& element(Matrix& matrix, SHLevel level, int row, int col) {
    if (row < 0 || col < 0 || row >= sizeOf(level) || col >= sizeOf(level))
        throw std::invalid_argument("Invalid SH level");
    return level == SHLevel::L1 ? matrix.L1M[row][col] : matrix.L2M[row][col];
}

// The sign s sets the direction. Changing it transposes both blocks, so the two quarter turns undo
// each other.
constexpr SHMatrix quarterTurnAboutX(float s) {
    return {{{0, -s, 0}, {s, 0, 0}, {0, 0, 1}},
            {{0, 0, 0, -s, 0},
             {0, -1, 0, 0, 0},
             {0, 0, -0.5f, 0, -kHalfRootThree},
             {s, 0, 0, 0, 0},
             {0, 0, -kHalfRootThree, 0, 0.5f}}};
}

} // namespace

// Built at compile time, so other static objects can use them while they are being initialised.
constinit const SHMatrix SHMatrix::RotationXPositive90 = quarterTurnAboutX(1);
constinit const SHMatrix SHMatrix::RotationXNegative90 = quarterTurnAboutX(-1);

float SHMatrix::get(SHLevel level, int row, int col) const {
    return level == SHLevel::L0 ? 1 : element(*this, level, row, col);
}

void SHMatrix::set(SHLevel level, int row, int col, float value) {
    if (level == SHLevel::L0) throw std::invalid_argument("Cannot set L0");
    element(*this, level, row, col) = value;
}

// The result must be a different object from a and b, whose elements are still read after the
// first ones are written.
void SHMatrix::MultiplyBlock(SHLevel level, const SHMatrix& a, const SHMatrix& b, SHMatrix& result) {
    for (int row = 0; row < sizeOf(level); ++row)
        for (int col = 0; col < sizeOf(level); ++col) {
            float sum = 0;
            for (int i = 0; i < sizeOf(level); ++i) sum += a.get(level, row, i) * b.get(level, i, col);
            result.set(level, row, col, sum);
        }
}

// The right-hand operand acts first.
SHMatrix SHMatrix::operator*(const SHMatrix& other) const {
    SHMatrix product;
    for (const SHLevel level : {SHLevel::L1, SHLevel::L2}) MultiplyBlock(level, *this, other, product);
    return product;
}

RawSphericalHarmonicsL2 SHMatrix::operator*(const RawSphericalHarmonicsL2& function) const {
    RawSphericalHarmonicsL2 turned;
    for (int k = 0; k < Probe::kTerms; ++k) {
        const int band = SHUtility::bandOf(k), first = band * band;
        Vec3 sum;
        for (int i = 0; i < sizeOf(SHLevel(band)); ++i)
            sum += function[first + i] * get(SHLevel(band), k - first, i);
        // The row is the place within the band: k = 5 has first = 4, so row 1 is combined with
        // coefficients 4 to 8.
        turned.set(k, sum);
    }
    return turned;
}

// Band 1 is ordered y, z, x. At π/2 a function along +x moves to +y. The outer terms of band 2
// repeat twice per turn, hence the doubled angle.
SHMatrix SHMatrix::RotateZ(float angle) {
    const float c = std::cos(angle), s = std::sin(angle), c2 = std::cos(2 * angle), s2 = std::sin(2 * angle);
    return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}},
            {{c2, 0, 0, 0, s2}, {0, c, 0, s, 0}, {0, 0, 1, 0, 0}, {0, -s, 0, c, 0}, {-s2, 0, 0, 0, c2}}};
}

SHMatrix SHMatrix::RotateZYZ(float alpha, float beta, float gamma) {
    // Reads from right to left. The quarter turns on either side of the middle z turn make it a
    // turn by beta about y.
    return RotateZ(gamma) * RotationXNegative90 * RotateZ(beta) * RotationXPositive90 * RotateZ(alpha);
}

// Reads the angles off the turned axes. If z ends at (1, 0, 0), beta is π/2 and gamma is 0. As
// sinBeta is not negative, beta lies between 0 and π.
Vec3 SHMatrix::EulerAnglesToZYZ(Vec3 xyzDegrees) {
    constexpr float kGimbalLock = 0.001f;
    const Quat turn = euler(xyzDegrees);
    const Vec3 x = turn * kRight, y = turn * kUp, z = turn * kForward;
    const float sinBeta = std::hypot(z.x, z.y), beta = std::atan2(sinBeta, z.z);
    // Both turns about z then share their axis, and the first can do the work of the two.
    if (sinBeta < kGimbalLock) return {std::atan2(x.y, y.y), beta, 0};
    return {std::atan2(y.z, -x.z), beta, std::atan2(z.y, z.x)};
}

SHMatrix SHMatrix::Rotate(Vec3 xyzDegrees) {
    const Vec3 angles = EulerAnglesToZYZ(xyzDegrees);
    return RotateZYZ(angles[0], angles[1], angles[2]);
}

} // namespace game::SHTools
