#pragma once

#include "engine/render/live_texture.h"
#include "engine/text/shaped_text.h"
#include "engine/ui/geometry.h"

#include <map>
#include <unordered_map>

namespace engine {

class Runtime;

/// A picture's place in the atlas.
struct Sprite {
    SharedTexture page;
    Area uv;
    /// Its extent in its own pixels; for a glyph, measured from the pen.
    Area pixels;
};

/// Packs glyphs and images into the same few textures, so that a whole canvas is one or two draws.
class Atlas {
public:
    /// Glyphs are drawn at this many positions within a pixel.
    static constexpr int kShifts = 3;

    explicit Atlas(Runtime& runtime) : runtime_(runtime) {}

    // A result holds until the next call.
    const Sprite& glyph(GlyphId id, int pixelsPerEm, int shift);
    /// Halved until it is not much finer than the window pixels that it covers. No texture gives plain white.
    const Sprite& image(Texture texture, Vec2 shownPixels = Vec2(1));

private:
    Sprite pack(const Bitmap& picture);
    void startPage();

    Runtime& runtime_;
    std::unordered_map<std::uint64_t, Sprite> glyphs_;
    std::unordered_map<Texture, Bitmap> originals_;
    std::map<std::pair<std::uintptr_t, int>, Sprite> images_;
    SharedTexture page_;
    int pageCount_ = 0;
    std::uint64_t pageFrame_ = 0;

    struct Shelf {
        int bottom, height, filled;
    };
    std::vector<Shelf> shelves_;
};

} // namespace engine
