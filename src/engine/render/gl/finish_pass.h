#pragma once

#include "engine/render/gl/gpu.h"
#include "engine/render/post_processing.h"

namespace engine::gl {

/// Stretches the drawn view over the current target. `post` may be null.
void finishView(Gpu& gpu, const Target& view, Sampling sampling, const PostProcessing* post);

} // namespace engine::gl
