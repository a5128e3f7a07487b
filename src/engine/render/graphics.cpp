/*
 * Queues tint requests as they come and hands them over in `draw`, after the frame is shown: to
 * the display if there is one, otherwise to the processor on the spot.
 */
#include "engine/render/graphics.h"

#include "engine/scene/runtime.h"

namespace engine {

Pending<Bitmap> Graphics::tint(SharedTexture lightmap, const LightmapTint& colors) {
    if (!lightmap || lightmap->pixels().bytes.empty()) {
        const Pending<Bitmap> refused;
        refused.fail("the lightmap has no pixels");
        return refused;
    }
    return waitingTints_.emplace_back(TintJob{std::move(lightmap), colors}).result;
}

void Graphics::draw() {
    Display* display = runtime_.device<Display>();
    if (display) display->show(runtime_);
    // The queue is emptied before the loop, so a tint that is requested meanwhile joins the next
    // draw instead of disturbing this iteration.
    for (const TintJob& job : std::exchange(waitingTints_, {})) {
        if (display)
            display->begin(job);
        else
            job.result.succeed(job.colors.appliedTo(job.lightmap->pixels()));
    }
}

} // namespace engine
