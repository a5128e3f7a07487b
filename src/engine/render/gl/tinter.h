/*
 * Declares the GPU side of lightmap tinting, in which each read-back in flight keeps its pixel
 * buffer, fence and pending result together in one list entry.
 */
#pragma once

#include "engine/render/gl/gpu.h"

#include <list>

namespace engine::gl {

/// Tints lightmaps and reads them back without stalling the frame.
class Tinter {
public:
    explicit Tinter(Gpu& gpu) : gpu_(gpu) {}

    void begin(const TintJob& job);
    void collect();

private:
    struct FenceDeleter {
        void operator()(GLsync fence) const { glDeleteSync(fence); }
    };
    struct ReadBack {
        Pending<Bitmap> result;
        Size size;
        Buffer pixels;
        // Destroying the entry runs glDeleteSync, so erasing it from the list releases the fence
        // as well.
        std::unique_ptr<std::remove_pointer_t<GLsync>, FenceDeleter> fence;
    };

    static void settle(const ReadBack& readBack);

    Gpu& gpu_;
    Target target_{Target::Depth::None};
    std::list<ReadBack> inFlight_;
};

} // namespace engine::gl
