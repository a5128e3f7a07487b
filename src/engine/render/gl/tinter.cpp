/*
 * Recolours lightmaps on the GPU and brings the pixels back without stalling. begin() draws the
 * tinted image and queues a copy into a buffer with a fence behind it; collect(), called from time
 * to time, hands over those whose fence has passed. Each job ends in its result succeeding or
 * failing.
 */
#include "engine/render/gl/tinter.h"

#include <cstring>

namespace engine::gl {

void Tinter::begin(const TintJob& job) {
    const Bitmap& source = job.lightmap->pixels();
    const Size size{source.width, source.height};
    try {
        target_.use(size);
    } catch (const std::runtime_error& failure) {
        // Nothing is queued yet, so collect() never sees this job.
        return job.result.fail(failure.what());
    }
    gpu_.resources.bind(job.lightmap, Sampling::Exact);
    gpu_.use(Shader::Tint)
        .set("channelColors",
             glm::mat3{rgbOf(job.colors.sun), rgbOf(job.colors.sky), rgbOf(job.colors.lamps)});
    gpu_.cover();

    ReadBack& readBack = inFlight_.emplace_back();
    readBack.result = job.result;
    readBack.size = size;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, readBack.pixels);
    glBufferData(GL_PIXEL_PACK_BUFFER, GLsizeiptr(source.bytes.size()), nullptr, GL_STREAM_READ);
    // With a pack buffer bound, the null pointer means offset 0 in that buffer, and the call need
    // not wait for the pixels.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    readBack.fence.reset(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
}

void Tinter::collect() {
    // A timeout of 0 only asks. Jobs finish in order, so the first one still pending ends the
    // loop.
    while (!inFlight_.empty() && glClientWaitSync(inFlight_.front().fence.get(), GL_SYNC_FLUSH_COMMANDS_BIT,
                                                  0) != GL_TIMEOUT_EXPIRED) {
        settle(inFlight_.front());
        inFlight_.pop_front();
    }
}

void Tinter::settle(const ReadBack& readBack) {
    Bitmap tinted(readBack.size.x, readBack.size.y);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, readBack.pixels);
    const void* pixels =
        glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, GLsizeiptr(tinted.bytes.size()), GL_MAP_READ_BIT);
    if (pixels) std::memcpy(tinted.bytes.data(), pixels, tinted.bytes.size());
    // Unmapping may report that the contents were lost, so the copy counts only after it succeeds.
    if (pixels && glUnmapBuffer(GL_PIXEL_PACK_BUFFER))
        readBack.result.succeed(std::move(tinted));
    else
        readBack.result.fail("the GPU did not return the pixels");
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
}

} // namespace engine::gl
