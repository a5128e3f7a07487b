/*
 * Draws the finished view over the current target with one covering triangle. Grading is a
 * separate shader variant, so a null `post` costs no grading work.
 */
#include "engine/render/gl/finish_pass.h"

namespace engine::gl {
namespace {

/// The brightness that contrast leaves as it is. It is low, because most of this game is dark.
constexpr float kContrastPivot = 0.2f;
constexpr int kGrainPatterns = 1024;

Mat4 gradeOf(const PostProcessing& post) {
    const Vec3 gain = rgbOf(post.gain), lift = rgbOf(post.lift);
    const auto response = [&](Color primary) {
        const Vec3 saturated = glm::mix(Vec3(primary.luminance()), rgbOf(primary), post.saturation);
        return Vec4(saturated * post.contrast * gain * (1.0f - lift), 0);
    };
    return {response({1, 0, 0}), response({0, 1, 0}), response({0, 0, 1}),
            Vec4(kContrastPivot * (1 - post.contrast) * gain + lift, 1)};
}

} // namespace

void finishView(Gpu& gpu, const Target& view, Sampling sampling, const PostProcessing* post) {
    Program& program = gpu.use(Shader::Finish, {.graded = post != nullptr});
    if (post) {
        program.set("grade", gradeOf(*post));
        program.set("vignette", post->vignette);
        // The wrap keeps the frame number small enough to be exact as a float.
        program.set("grain", Vec2(post->grain, post->runtime().clock().frame % kGrainPatterns));
    }
    gpu.resources.bind(view.image(), sampling);
    gpu.cover();
}

} // namespace engine::gl
