#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class Typeface : std::uint8_t { Regular, Bold, Mono };

/// One shape of one font. Index 0 is the font's sign for a character that it lacks.
struct GlyphId {
    std::uint16_t font = 0;
    std::uint16_t index = 0;

    bool operator==(const GlyphId&) const = default;
};

/// Lengths are in ems, so that one shaping serves every size.
struct ShapedGlyph {
    GlyphId id;
    /// The first of the characters that it stands for, counted within the paragraph.
    std::size_t character;
    float advance;
    Vec2 offset;
};

/// The text between two line feeds, with its glyphs from left to right.
struct Paragraph {
    std::u32string characters;
    std::vector<ShapedGlyph> glyphs;
};

using ShapedText = std::vector<Paragraph>;

struct TextLine {
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
    bool startsAtRight = false;
    /// The line goes on with a paragraph that an earlier line began.
    bool continuesParagraph = false;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0;
    /// A word was too long for a line of its own.
    bool splitsWord = false;
};

/// Breaks at spaces, and between the words or characters of scripts that are written without them.
TextBlock breakLines(const ShapedText& text, float maxWidth);

/// Leaves at most `room` lines, the last ones, and of a paragraph only the whole of it: the top of a log
/// that is cut off starts with a whole message rather than the end of one. Only a last paragraph longer
/// than the room is cut.
void keepLastWholeParagraphs(TextBlock& block, std::size_t room);

/// How far from the line's left edge a caret before the character `index` stands.
float caretOffset(const Paragraph& paragraph, std::size_t index);

} // namespace engine
