/*
 * Draws a frame in two layers: the cameras' views, then the flat art that belongs to the screen,
 * always at full output size. The 3D part goes straight to the output where it can, and otherwise
 * through the `scene` target, which a finishing pass scales and grades. `capture` runs the same
 * path into an offscreen target and reads that back. Tint jobs share the same GPU state but are
 * begun and collected by calls of their own.
 */
#include "engine/render/renderer.h"

#include "engine/render/gl/camera_pass.h"
#include "engine/render/gl/finish_pass.h"
#include "engine/render/gl/tinter.h"
#include "engine/scene/input.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kSmallestScale = 0.1f, kLargestScale = 2;

template <class T>
std::vector<T*> inDrawingOrder(Runtime& runtime) {
    std::vector<T*> live = allLive<T>(runtime);
    // A stable sort keeps items of equal order in the sequence they were found in, so they do not
    // swap places through sorting.
    std::ranges::stable_sort(live, {}, &T::order);
    return live;
}

const PostProcessing* postProcessingOf(const std::vector<Camera*>& cameras) {
    for (const Camera* camera : cameras)
        if (const auto* post = camera->object().get<PostProcessing>(); post && post->isLive()) return post;
    return nullptr;
}

gl::Size inPixels(Vec2 size) {
    // Rounds to the nearest pixel and gives at least 1 each way, so an empty window does not lead
    // to an empty target or a division by zero in the aspect ratio.
    return glm::max(gl::Size(size + 0.5f), 1);
}

} // namespace

struct Renderer::Parts {
    // Must stay the first member: the painter and the tinter are constructed with it, and members
    // are destroyed in reverse order, so it also outlives them.
    gl::Gpu gpu;
    gl::FlatPainter flats{gpu};
    gl::Tinter tinter{gpu};
    gl::Target scene, offscreen;
    /// For scenes that have none.
    Environment plainEnvironment;

    void drawCameras(Runtime& runtime, GLuint framebuffer, gl::Size size);
    void drawScreenArt(Runtime& runtime, gl::Size size);
};

void Renderer::Parts::drawCameras(Runtime& runtime, GLuint framebuffer, gl::Size size) {
    const Graphics& graphics = runtime.shared<Graphics>();
    const auto cameras = inDrawingOrder<Camera>(runtime);
    const PostProcessing* post = graphics.postProcessing ? postProcessingOf(cameras) : nullptr;
    // At a scale of 0.5, a width of 1920 is drawn at 960. With `showsFineText` the lower limit
    // becomes 1 and it stays 1920, while scales up to 2 still apply.
    const gl::Size sceneSize = inPixels(
        Vec2(size) * clamp(graphics.renderScale, graphics.showsFineText ? 1 : kSmallestScale, kLargestScale));
    const bool direct = cameras.empty() || (!post && sceneSize == size);

    if (direct)
        gl::drawInto(framebuffer, size);
    else
        scene.use(sceneSize);
    // Without a camera, or with a first one that clears only depth, nothing else would clear the
    // colour and old pixels would show through.
    if (cameras.empty() || cameras.front()->clear == Camera::Clear::DepthOnly) gpu.clearColor(kBlack);

    const Environment* environment = Environment::current(runtime);
    for (Camera* camera : cameras) {
        // The aspect ratio comes from the output, not from the scaled scene, whose rounding to
        // whole pixels would distort the picture slightly.
        const View view(*camera, environment ? *environment : plainEnvironment, float(size.x) / size.y);
        gl::drawView(gpu, flats, view);
    }

    if (direct) return;
    gl::drawInto(framebuffer, size);
    gl::finishView(gpu, scene, sceneSize == size ? gl::Sampling::Exact : gl::Sampling::Smooth, post);
}

void Renderer::Parts::drawScreenArt(Runtime& runtime, gl::Size size) {
    for (FlatArt* art : inDrawingOrder<FlatArt>(runtime))
        if (art->space() == FlatArt::Space::Screen)
            art->guarded([&] { flats.drawOnScreen(art->batches(), size); });
}

Renderer::Renderer() : parts_(std::make_unique<Parts>()) {}
// Defined here because destroying the `unique_ptr` needs the complete `Parts`.
Renderer::~Renderer() = default;

void Renderer::draw(Runtime& runtime, Surface surface) {
    const gl::Size size = inPixels(runtime.shared<Input>().screenSize);
    const bool isOffscreen = surface == Surface::Offscreen;
    parts_->gpu.stats = {};
    parts_->gpu.resources.dropUnowned();
    // Framebuffer 0 is the window's own.
    parts_->drawCameras(runtime, isOffscreen ? parts_->offscreen.use(size) : 0, size);
    parts_->drawScreenArt(runtime, size);
    runtime.shared<Graphics>().stats = parts_->gpu.stats;
    if (isOffscreen) glFinish();
}

Bitmap Renderer::capture(Runtime& runtime) {
    draw(runtime, Surface::Offscreen);
    const gl::Size size = parts_->offscreen.size();
    Bitmap picture(size.x, size.y);
    // Reads whichever framebuffer is bound for reading after `draw`, so nothing may bind another
    // in between. OpenGL delivers the bottom row first.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    // Blending leaves an alpha behind that a window never shows.
    for (std::size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) picture.bytes[alpha] = 255;
    return picture;
}

void Renderer::begin(const TintJob& job) {
    parts_->tinter.begin(job);
}

void Renderer::collectTints() {
    parts_->tinter.collect();
}

} // namespace engine
