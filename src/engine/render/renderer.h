#pragma once

#include "engine/render/graphics.h"

#include <memory>

namespace engine {

/// Draws runtimes, any number of them, with the OpenGL ES 3.0 context that is current throughout its life.
class Renderer {
public:
    enum class Surface { Window, Offscreen };

    Renderer();
    ~Renderer();

    /// One frame at the runtime's `Input::screenSize`. Offscreen, it returns when the pixels are done.
    void draw(Runtime& runtime, Surface surface);
    /// Draws a frame offscreen and reads it.
    Bitmap capture(Runtime& runtime);

    void begin(const TintJob& job);
    /// Settles the jobs whose pixels have arrived.
    void collectTints();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace engine
