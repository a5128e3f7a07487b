/*
 * Turns text into glyphs measured in ems, and glyphs into pictures. Fontconfig ranks the installed
 * fonts once for each typeface, and FreeType opens a font file when a character first calls for
 * it. Shaping picks a face for each character and lets raqm lay out the paragraph; the glyphs then
 * carry the font's number, by which drawing finds the face again. Shaping and drawing share the
 * faces and their pixel size, so both set the size before they load glyphs.
 */
#include "engine/text/fonts.h"

#include "engine/text/utf8.h"

#include <fontconfig/fontconfig.h>
#include <raqm.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include FT_OUTLINE_H

namespace engine {
namespace {

// FreeType counts in 64ths of a pixel, so an em is 256 * 64 = 16384 units, and an advance of 8192
// becomes 0.5 em.
constexpr int kShapingSize = 256;
constexpr float kUnitsPerPixel = 64;
constexpr float kUnitsPerEm = kShapingSize * kUnitsPerPixel;

constexpr const char* kMonoFamily = "DejaVu Sans Mono";
/// In order of preference; any other font of the system comes after these.
constexpr const char* kFamilies[] = {"Noto Sans",         "Noto Sans Arabic", "Noto Sans Devanagari",
                                     "Noto Sans Bengali", "Noto Sans Thai",   "Noto Sans CJK SC",
                                     "DejaVu Sans"};

// The release function is part of the type, so the deleter carries no state. `unique_ptr` does not
// call it for null.
template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

/// Spaces, accents and joiners stay in their neighbour's font, or they would cut its run in two.
bool clingsToPrevious(char32_t character) {
    return character == ' ' || (character >= 0x300 && character <= 0x36F) ||
           (character >= 0x200B && character <= 0x200F);
}

// Covers tabs, delete, the C1 controls and the Unicode line and paragraph separators.
// `shapeParagraph` turns each into one space, so that character indices stay the same.
bool isControl(char32_t character) {
    return character < ' ' || (character >= 0x7F && character <= 0x9F) || character == 0x2028 ||
           character == 0x2029;
}

} // namespace

class Fonts::Library {
public:
    // FreeType is started only if fontconfig was, and its handle is owned only after success.
    Library() : config_(FcInitLoadConfigAndFonts()) {
        FT_Library library = nullptr;
        if (!config_ || FT_Init_FreeType(&library))
            throw std::runtime_error("The font libraries did not start");
        freeType_.reset(library);
    }

    FT_Face face(std::uint16_t font) const { return faces_[font].get(); }

    // A font's number is its place in `faces_`. That list only grows, so numbers already stored in
    // shaped text stay valid.
    std::uint16_t fontOf(FT_Face face) const {
        return std::uint16_t(std::ranges::find(faces_, face, &Face::get) - faces_.begin());
    }

    /// The most preferred font that has the character, or else the most preferred of all.
    FT_Face faceFor(char32_t character, Typeface typeface) {
        // Coverage is read from fontconfig's pattern, so a font that lacks the character is not
        // opened. If no usable font has it, the search is repeated once for a space; failing that
        // too means that there is no font to work with.
        const FcFontSet& ranked = ranking(typeface);
        for (int i = 0; i < ranked.nfont; ++i) {
            FcCharSet* covered = nullptr;
            FcPatternGetCharSet(ranked.fonts[i], FC_CHARSET, 0, &covered);
            if (covered && FcCharSetHasChar(covered, character))
                if (FT_Face face = open(ranked.fonts[i])) return face;
        }
        if (character != ' ') return faceFor(' ', typeface);
        throw std::runtime_error("No font found: install fonts-noto-core");
    }

private:
    using Face = Owned<FT_FaceRec, FT_Done_Face>;

    const FcFontSet& ranking(Typeface typeface) {
        // A reference into a `std::map` stays valid when other typefaces are added later.
        auto& ranked = rankings_[typeface];
        if (ranked) return *ranked;
        const Owned<FcPattern, FcPatternDestroy> wish(FcPatternCreate());
        const auto prefer = [&](const char* family) {
            FcPatternAddString(wish.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        };
        if (typeface == Typeface::Mono) prefer(kMonoFamily);
        std::ranges::for_each(kFamilies, prefer);
        FcPatternAddInteger(wish.get(), FC_WEIGHT,
                            typeface == Typeface::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcDefaultSubstitute(wish.get());
        FcResult result;
        // `FcFalse` keeps fonts that add no new characters to the list, which leaves a substitute
        // when a preferred file cannot be opened.
        ranked.reset(FcFontSort(config_.get(), wish.get(), FcFalse, nullptr, &result));
        // An empty set is stored on failure, so the sort is not tried again.
        if (!ranked) ranked.reset(FcFontSetCreate());
        return *ranked;
    }

    /// Null for a file that is unreadable or holds no outlines.
    FT_Face open(const FcPattern* font) {
        // Null is entered before the file is tried, so a font that fails is not tried again for
        // each character. The patterns used as keys live as long as the sets in `rankings_`.
        const auto [known, isNew] = opened_.try_emplace(font, nullptr);
        if (!isNew) return known->second;
        FcChar8* file = nullptr;
        int index = 0;
        FcPatternGetString(font, FC_FILE, 0, &file);
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        FT_Face face = nullptr;
        if (!file || FT_New_Face(freeType_.get(), reinterpret_cast<const char*>(file), index, &face))
            return nullptr;
        // A face without outlines is kept as well, so that it is closed in the end, but callers
        // get null for it.
        faces_.emplace_back(face);
        return known->second = FT_IS_SCALABLE(face) ? face : nullptr;
    }

    // Members are destroyed in reverse order: the faces must be closed before FreeType ends, and
    // the font sets go before the configuration.
    Owned<FcConfig, FcConfigDestroy> config_;
    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType_;
    std::map<Typeface, Owned<FcFontSet, FcFontSetDestroy>> rankings_;
    std::map<const FcPattern*, FT_Face> opened_;
    std::vector<Face> faces_;
};

Fonts::Fonts() : library_(std::make_unique<Library>()) {}

Fonts::~Fonts() = default;

ShapedText Fonts::shape(std::string_view utf8, Typeface typeface) {
    ShapedText text;
    const std::u32string characters = decodeUtf8(utf8);
    // `<=` yields a last paragraph even when it is empty: "a\n" gives "a" and "", and an empty
    // text gives one empty paragraph.
    for (std::size_t begin = 0; begin <= characters.size();) {
        const std::size_t end = std::min(characters.find('\n', begin), characters.size());
        text.push_back(shapeParagraph(characters.substr(begin, end - begin), typeface));
        begin = end + 1;
    }
    return text;
}

Paragraph Fonts::shapeParagraph(std::u32string characters, Typeface typeface) {
    std::ranges::replace_if(characters, isControl, U' ');
    Paragraph paragraph{characters};
    if (characters.empty()) return paragraph;

    const Owned<raqm_t, raqm_destroy> shaper(raqm_create());
    const std::vector<std::uint32_t> codes(characters.begin(), characters.end());
    raqm_set_text(shaper.get(), codes.data(), codes.size());
    FT_Face previous = nullptr;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // A clinging character stays only if the previous font really has a glyph for it.
        const bool stays = previous && clingsToPrevious(codes[i]) && FT_Get_Char_Index(previous, codes[i]);
        FT_Face face = stays ? previous : library_->faceFor(codes[i], typeface);
        // `draw` may have left another size on this face.
        if (face != previous) FT_Set_Pixel_Sizes(face, 0, kShapingSize);
        raqm_set_freetype_face_range(shaper.get(), face, i, 1);
        previous = face;
    }
    // Hinting would fit the advances to 256 pixels, but they have to scale to every size.
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    // On failure the paragraph keeps its characters but has no glyphs.
    if (!raqm_layout(shaper.get())) return paragraph;

    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    // The text went in as UTF-32, so a cluster is an index into `characters`. Glyphs come in
    // visual order, from left to right.
    for (std::size_t i = 0; i < count; ++i) {
        const raqm_glyph_t& glyph = glyphs[i];
        paragraph.glyphs.push_back({{library_->fontOf(glyph.ftface), std::uint16_t(glyph.index)},
                                    glyph.cluster,
                                    float(glyph.x_advance) / kUnitsPerEm,
                                    Vec2(glyph.x_offset, glyph.y_offset) / kUnitsPerEm});
    }
    return paragraph;
}

// `glyph.font` must be a number that shaping gave out. A glyph that cannot be loaded or rendered
// yields an empty picture.
GlyphPicture Fonts::draw(GlyphId glyph, int pixelsPerEm, float shift) {
    FT_Face face = library_->face(glyph.font);
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) return {};
    // The outline is moved before it is turned into pixels, so the shift shows in the coverage:
    // 0.25 pixel is 16 units.
    FT_Outline_Translate(&face->glyph->outline, FT_Pos(shift * kUnitsPerPixel), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return {};

    const FT_Bitmap& coverage = face->glyph->bitmap;
    const int width = int(coverage.width), height = int(coverage.rows);
    // `bitmap_top` is the height of the top row above the baseline. With a top of 10 and 13 rows
    // the bottom lies at -3, below the baseline.
    GlyphPicture picture{Bitmap(width, height),
                         Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top - height)};
    // FreeType's first row is the top one and the picture's is the bottom one, so rows are
    // flipped. Rows are `pitch` bytes apart, which can be more than the width.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels.set(x, height - 1 - y,
                               kWhite.withAlpha(float(coverage.buffer[y * coverage.pitch + x]) / 255));
    return picture;
}

} // namespace engine
