#pragma once

#include "engine/core/bitmap.h"

#include <memory>

namespace engine {

/// Pixels that are loaded or change while the game runs, such as a glyph atlas or a lightmap.
class LiveTexture {
public:
    explicit LiveTexture(Bitmap pixels) : pixels_(std::move(pixels)) {}

    const Bitmap& pixels() const { return pixels_; }
    /// The GPU's copy is renewed before it is next drawn.
    Bitmap& edit() {
        ++revision_;
        return pixels_;
    }
    unsigned revision() const { return revision_; }

private:
    Bitmap pixels_;
    unsigned revision_ = 0;
};

using SharedTexture = std::shared_ptr<LiveTexture>;

} // namespace engine
