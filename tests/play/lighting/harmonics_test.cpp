/*
 * Checks the spherical harmonics against functions whose answers are known in closed form. Two
 * test functions that fit the three bands exactly are projected once more for each test, and every
 * operation on the coefficients is compared with the same operation on the functions themselves.
 * Hence most checks either evaluate the result in a few directions or compare it term by term with
 * another projection.
 */
#include "game/lighting/sh_matrix.h"
#include "rig/test_runtime.h"

namespace {
using namespace rig;
using namespace game::SHTools;
using Raw = RawSphericalHarmonicsL2;

// Three axes and two slanted directions, so that terms mixing two coordinates do not all vanish.
const Vec3 kDirections[] = {kRight, kDown, kForward, normalized(Vec3{1, 2, -3}), normalized(Vec3{-2, 1, 1})};

/// Both lie wholly within the three bands, and between them use every term.
Color lumpy(Vec3 d) {
    return {1 + d.x - 2 * d.y * d.z + d.z * d.z, 0.5f + d.y + 3 * d.x * d.y, d.z - d.x * d.z + d.x * d.x};
}
Color bumpy(Vec3 d) {
    const float value = 0.3f + d.x + 2 * d.y - d.z + d.x * d.y + 2 * d.y * d.z - 3 * d.x * d.z + d.y * d.y;
    return {value, -value, value + d.z * d.z};
}

Raw projected(const Raw::Function& function) {
    // Sums over a regular grid of 90 by 90, so the result is the same on each run and its error
    // stays within the usual tolerance of 0.01.
    return Raw::ProjectIntoSHRiemann(function, 90, 90);
}

Vec3 channels(Color color) {
    return {color.r, color.g, color.b};
}

void expectAlike(const Raw& actual, const Raw& expected, float tolerance = 0.01f) {
    for (int k = 0; k < Probe::kTerms; ++k) EXPECT_THAT(actual[k], IsNear(expected[k], tolerance)) << k;
}

TEST(Harmonics, AProjectedFunctionEvaluatesToItself) {
    for (const Vec3& direction : kDirections)
        EXPECT_THAT(channels(projected(lumpy).Evaluate(direction)),
                    IsNear(channels(lumpy(direction)), 0.01f));
    // Random samples converge slowly, so even 50000 of them need a much wider tolerance than the
    // grid.
    expectAlike(Raw::ProjectIntoSHMonteCarlo(lumpy, 50000), projected(lumpy), 0.15f);
}

TEST(Harmonics, StoredIrradianceIsWhatTheRendererShows) {
    // Light of 1 + x gives a surface 1 + 2x/3, and of z² gives it (1 + z²)/4.
    const Probe stored =
        Raw::ConvolveRadianceToIrradiance(projected([](Vec3 d) { return Color{1 + d.x, d.z * d.z, 1}; }));
    const auto packed = SHUtility::GetShaderCoefficients(stored);
    for (const Vec3& n : kDirections) {
        // The bands are scaled by 1, 2/3 and 1/4. For green, z² is 1/3 + (z² - 1/3), which becomes
        // 1/3 + (z² - 1/3)/4 = (1 + z²)/4.
        const Vec3 expected{1 + 2 * n.x / 3, (1 + n.z * n.z) / 4, 1};
        EXPECT_THAT(channels(stored.lightOn(n)), IsNear(expected, 0.01f));
        // Green is spread over three vectors: the second holds its linear and constant terms, the
        // fifth four quadratic ones, and the seventh the factor of x² - y².
        const float green = dot(packed[1], Vec4(n, 1)) +
                            dot(packed[4], Vec4{n.x * n.y, n.y * n.z, n.z * n.z, n.x * n.z}) +
                            packed[6].g * (n.x * n.x - n.y * n.y);
        EXPECT_NEAR(green, expected.g, 0.01f);
    }
    // Convolving with a cosine lobe about z, cut off below the horizon, turns radiance into
    // irradiance, and undoing that must return the original terms.
    const Raw cosineLobe = projected([](Vec3 d) { return kWhite * std::max(d.z, 0.0f); });
    expectAlike(Raw::DeConvolveIrradianceToRadiance(Raw::Convolve(projected(lumpy), cosineLobe)),
                projected(lumpy));
}

TEST(Harmonics, TurningTheCoefficientsTurnsTheFunction) {
    const Raw function = projected(bumpy);
    for (const Vec3& angles : {Vec3{90, 0, 0}, {0, 90, 0}, {0, 0, 40}, {180, 0, 25}, {25, -130, 70}}) {
        const Raw turned = SHMatrix::Rotate(angles) * function;
        // A turned function has at the turned direction the value that the original had at the
        // unturned one. The probe's own way of turning must agree with the matrix.
        for (const Vec3& direction : kDirections)
            EXPECT_THAT(channels(turned.Evaluate(euler(angles) * direction)),
                        IsNear(channels(bumpy(direction)), 0.02f));
        expectAlike(Probe(function).turned(euler(angles)), turned);
    }
}

TEST(Harmonics, AProductIsTheProjectionOfTheProduct) {
    // The product of two second-degree functions reaches the fourth degree. Only what falls within
    // three bands can be expected, so it is projected too rather than evaluated.
    const Raw product = projected([](Vec3 d) { return lumpy(d) * bumpy(d); });
    expectAlike(Raw::Product(projected(lumpy), projected(bumpy)), product);
    // The first coefficient is the integral times the constant basis value, so dividing by that
    // value gives back the integral.
    EXPECT_THAT(Raw::IntegralOfProduct(projected(lumpy), projected(bumpy)),
                IsNear(product[0] / SHUtility::SH_L0_NORMALIZATION, 0.02f));
}

TEST(Harmonics, ABlendIsPlainAndStaysBetweenItsEnds) {
    const Raw a = projected(lumpy), b = projected(bumpy);
    EXPECT_EQ(Raw::Lerp(a, a, 0.3f), a);
    // Shares outside 0 to 1 are clamped to the nearer end, not extrapolated.
    EXPECT_EQ(Raw::Lerp(a, b, -1), a);
    EXPECT_EQ(Raw::Lerp(a, b, 2), b);
    expectAlike(Raw::Lerp(a, b, 0.25f), a * 0.75f + b * 0.25f);
}

TEST(Harmonics, ACubeMapShinesFromItsBrightFace) {
    // The order has to match that of the map's faces, since one index serves both.
    const Vec3 faces[] = {kRight, -kRight, kUp, kDown, kForward, -kForward};
    for (int bright = 0; bright < 6; ++bright) {
        Cubemap map{.isSrgb = true};
        for (int face = 0; face < 6; ++face)
            map.faces[face] = Bitmap(4, 4, kWhite * (face == bright ? 0.5f : 0));
        const Probe light = Raw::ProjectCubemapIntoSHRiemann(map, 60, 60, true);
        // A face covers 55 % of what a surface before it sees, and middle grey is a fifth of white.
        EXPECT_NEAR(light.lightOn(faces[bright]).r, 0.554f * 0.216f, 0.01f);
        EXPECT_LT(light.lightOn(-faces[bright]).r, 0.01f);
    }
}

TEST(Harmonics, WindowsDampTheHigherBands) {
    const Raw whole = projected(bumpy);
    const Raw hanning = Raw::WindowHanning(whole, 4), lancosz = Raw::WindowLancosz(whole, 4);
    // Entries 0, 3 and 4 belong to the bands zero, one and two, so each band is sampled once. The
    // constant term must pass unchanged.
    for (const auto& [k, byHanning, byLancosz] :
         {std::tuple{0, 1.0f, 1.0f}, {3, 0.375f, 0.657f}, {4, 0.625f, 0.1643f}}) {
        EXPECT_THAT(hanning[k], IsNear(whole[k] * byHanning));
        EXPECT_THAT(lancosz[k], IsNear(whole[k] * byLancosz));
    }
}

TEST(Harmonics, RefusesWhatDoesNotExist) {
    SHMatrix matrix;
    // Three bands have nine terms, numbered 0 to 8, so 9 is the first index out of range. Likewise
    // the first band's matrix is 3 by 3, with 2 as its last index.
    EXPECT_THROW(SHUtility::SHBasis(9, kUp), std::invalid_argument);
    EXPECT_THROW(matrix.GetL1Coefficient(3, 0), std::invalid_argument);
    EXPECT_THROW(matrix.set(SHLevel::L0, 0, 0, 1), std::invalid_argument);
}

} // namespace
