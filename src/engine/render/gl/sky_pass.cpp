/*
 * Draws the sky behind the solid things by covering the view with a depth-tested triangle that
 * writes no depth. It has to run after the solid surfaces, which mask it. The clouds come from a
 * noise texture that is painted once on the CPU and then slides along with time.
 */
#include "engine/render/gl/sky_pass.h"

namespace engine::gl {
namespace {

/// Repeats of the cloud texture a second.
constexpr double kWind = 0.002;

/// Smooth noise that repeats, in the red channel.
Bitmap cloudDepths() {
    constexpr int kSize = 256, kCoarsest = 4, kFinest = 64;
    // The fixed seed gives the same clouds in each run.
    Random random(7);
    std::vector<float> depths(kSize * kSize, 0.5f);
    float amplitude = 0.4f;
    // Adds layers of 4, 8, 16, 32 and 64 cells, each finer and weaker than the last.
    for (int cells = kCoarsest; cells <= kFinest; cells *= 2, amplitude *= 0.55f) {
        std::vector<float> corners(cells * cells);
        for (float& corner : corners) corner = random.real(-amplitude, amplitude);
        for (int i = 0; i < kSize * kSize; ++i) {
            // Pixel 96 of 256 at 4 cells lies at 1.5, halfway between corners 1 and 2.
            const Vec2 place = Vec2(i % kSize, i / kSize) * (float(cells) / kSize);
            const Vec2 weight = glm::smoothstep(0.0f, 1.0f, glm::fract(place));
            const auto alongRow = [&](int y) {
                const float* row = &corners[y % cells * cells];
                // The last cell blends back into corner 0, which hides the seam when the texture
                // repeats.
                return blend(row[int(place.x)], row[(int(place.x) + 1) % cells], weight.x);
            };
            depths[i] += blend(alongRow(int(place.y)), alongRow(int(place.y) + 1), weight.y);
        }
    }
    Bitmap clouds(kSize, kSize);
    for (int i = 0; i < kSize * kSize; ++i) clouds.set(i % kSize, i / kSize, kWhite.shaded(depths[i]));
    return clouds;
}

} // namespace

void drawSky(Gpu& gpu, const View& view) {
    const Sky& sky = view.environment.sky;
    // Doubling makes a tint of 0.5 leave colours as they are.
    const Vec3 tint = rgbOf(sky.tint) * 2.0f;
    const bool hasSun = sky.sunSize > 0;

    Program& program = gpu.use(Shader::Sky, {.clouds = sky.clouds > 0, .stars = sky.stars > 0});
    program.set("sight", view.sight);
    program.set("tint", tint);
    program.set("zenith", rgbOf(sky.zenith));
    // With fog on, the horizon takes the fog's colour untinted, so that distant fogged things
    // merge into it.
    program.set("horizon", view.fog.enabled ? rgbOf(view.fog.color) : rgbOf(sky.horizon) * tint);
    // The size is the full angle, so half of it is the radius: 60 degrees give 1 - cos(30) =
    // 0.134.
    program.set("sun", Vec4(normalized(sky.towardsSun), hasSun ? 1 - std::cos(radians(sky.sunSize / 2)) : 1));
    program.set("sunColor", hasSun ? rgbOf(sky.sunColor) : Vec3());
    program.set("stars", sky.stars);
    program.set("air", sky.hasAir ? 1.0f : 0.0f);
    if (sky.clouds > 0) {
        const double time = view.camera.runtime().clock().frameTime;
        program.set("clouds", Vec4(rgbOf(sky.cloudColor), sky.clouds));
        // Whole repeats look alike, so only the fraction is kept: 750 seconds give 1.5, which
        // becomes 0.5. Working in double keeps the motion smooth after a long time.
        program.set("cloudDrift", Vec2(std::fmod(time * kWind, 1), 0));
        gpu.resources.bind(cloudDepths, Sampling::Tiled);
    }
    gpu.cover(DepthUse::Test);
}

} // namespace engine::gl
