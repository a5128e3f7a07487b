#pragma once

#include "game/lighting/raw_harmonics.h"

namespace game::SHTools {

enum class SHLevel { L0, L1, L2 };

/// Turns a function on the sphere, band by band. Band 0 never changes.
struct SHMatrix {
    float L1M[3][3] = {};
    float L2M[5][5] = {};

    static const SHMatrix RotationXPositive90, RotationXNegative90;

    // These throw `std::invalid_argument` for an element that does not exist or cannot be set.
    float get(SHLevel level, int row, int col) const;
    void set(SHLevel level, int row, int col, float value);
    float GetL1Coefficient(int row, int col) const { return get(SHLevel::L1, row, col); }
    float GetL2Coefficient(int row, int col) const { return get(SHLevel::L2, row, col); }
    void SetL1Coefficient(int row, int col, float value) { set(SHLevel::L1, row, col, value); }
    void SetL2Coefficient(int row, int col, float value) { set(SHLevel::L2, row, col, value); }

    /// Writes one band of a × b into `result`.
    static void MultiplyBlock(SHLevel level, const SHMatrix& a, const SHMatrix& b, SHMatrix& result);
    SHMatrix operator*(const SHMatrix& other) const;
    RawSphericalHarmonicsL2 operator*(const RawSphericalHarmonicsL2& function) const;

    // In radians.
    static SHMatrix RotateZ(float angle);
    static SHMatrix RotateZYZ(float alpha, float beta, float gamma);
    /// Alpha, beta and gamma for an object's Euler angles.
    static Vec3 EulerAnglesToZYZ(Vec3 xyzDegrees);
    static SHMatrix Rotate(Vec3 xyzDegrees);
};

} // namespace game::SHTools
