#pragma once

#include "engine/core/bitmap.h"
#include "engine/text/shaped_text.h"

#include <memory>
#include <string_view>

namespace engine {

struct GlyphPicture {
    /// White, with the glyph's coverage as alpha.
    Bitmap pixels;
    /// From the pen to the picture's bottom left corner.
    Vec2 bearing;
};

/// The system's fonts. Each is opened when a text first needs one of its characters.
class Fonts {
public:
    /// Throws when the system has no font at all.
    Fonts();
    ~Fonts();

    ShapedText shape(std::string_view utf8, Typeface typeface);
    /// `shift` moves the glyph to the right by a fraction of a pixel.
    GlyphPicture draw(GlyphId glyph, int pixelsPerEm, float shift);

private:
    class Library;

    Paragraph shapeParagraph(std::u32string characters, Typeface typeface);

    std::unique_ptr<Library> library_;
};

} // namespace engine
