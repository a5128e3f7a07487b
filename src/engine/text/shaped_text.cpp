/*
 * Breaks shaped paragraphs into lines, trims a block to its last lines and places a caret.
 * Breaking walks the characters in reading order and adds up the widths of their glyphs; each line
 * then picks its glyphs from the paragraph by character index, which leaves them in visual order.
 * All lengths are in ems, as in the shaped text.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst = U"。、，．：；！？）」』】ー…ゃゅょっャュョッ.,:;!?)";
constexpr std::u32string_view kNeverLast = U"（「『【(";
constexpr std::u32string_view kThaiSyllableStarts = U"เแโใไ";
constexpr std::u32string_view kThaiSyllableEnds = U"ะำๆ";
// Sums of floats drift a little: at a limit of 5, a line of 5.0005 still fits.
constexpr float kRounding = 0.001f;

bool isAmong(char32_t character, std::u32string_view set) {
    return set.find(character) != set.npos;
}

// Hangul syllables lie outside these ranges, so Korean text breaks at its spaces.
bool isIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

// Arabic digits are left out because numbers read from left to right even within Arabic text.
bool runsRightToLeft(char32_t character) {
    const bool isDigit =
        (character >= 0x660 && character <= 0x669) || (character >= 0x6F0 && character <= 0x6F9);
    return character >= 0x590 && character <= 0x8FF && !isDigit;
}

bool startsAtRight(const Paragraph& paragraph) {
    return !paragraph.characters.empty() && runsRightToLeft(paragraph.characters.front());
}

// The prohibitions come first and win over the permissions. No break comes before a space, so
// spaces stay at the end of the line, where `addLine` trims them.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ' || isAmong(after, kNeverFirst) || isAmong(before, kNeverLast)) return false;
    return before == ' ' || before == '-' || isIdeographic(before) || isIdeographic(after) ||
           isAmong(after, kThaiSyllableStarts) || isAmong(before, kThaiSyllableEnds);
}

/// Leaving out the other lines' glyphs keeps the order right for text that runs both ways.
void addLine(TextBlock& block, const Paragraph& paragraph, std::size_t begin, std::size_t end) {
    while (end > begin && paragraph.characters[end - 1] == ' ') --end;
    // A line is added even for an empty range, so an empty paragraph shows as a blank line.
    TextLine& line = block.lines.emplace_back();
    line.startsAtRight = startsAtRight(paragraph);
    line.continuesParagraph = begin > 0;
    for (const ShapedGlyph& glyph : paragraph.glyphs) {
        if (glyph.character < begin || glyph.character >= end) continue;
        line.glyphs.push_back(glyph);
        line.width += glyph.advance;
    }
    block.width = std::max(block.width, line.width);
}

void addParagraph(TextBlock& block, const Paragraph& paragraph, float maxWidth) {
    const std::u32string& characters = paragraph.characters;
    // Marks, and the later letters of a ligature, have no width of their own: no line starts with one.
    std::vector<float> widths(characters.size());
    for (const ShapedGlyph& glyph : paragraph.glyphs) widths[glyph.character] += glyph.advance;

    // `lastBreak == begin` means that the current line has no place to break yet.
    std::size_t begin = 0, lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const bool mayStartLine = i > begin && widths[i] > 0 && characters[i] != ' ';
        if (mayStartLine && mayBreakBetween(characters[i - 1], characters[i])) lastBreak = i;
        width += widths[i];
        // Spaces and marks never trigger a break, even beyond the limit. With advances of 1 and a
        // limit of 4, "ab cdef" overflows at "d" and breaks before "c".
        if (!mayStartLine || width <= maxWidth + kRounding) continue;
        // A word wider than the line is cut before the character that overflows: at a limit of 4,
        // "abcdef" becomes "abcd" and "ef".
        if (lastBreak == begin) {
            lastBreak = i;
            block.splitsWord = true;
        }
        addLine(block, paragraph, begin, lastBreak);
        // Goes back to the break, so the characters after it are measured again for the new line.
        // The break is always past `begin`, so the loop ends.
        begin = i = lastBreak;
        width = widths[begin];
    }
    addLine(block, paragraph, begin, characters.size());
}

} // namespace

TextBlock breakLines(const ShapedText& text, float maxWidth) {
    TextBlock block;
    for (const Paragraph& paragraph : text) addParagraph(block, paragraph, maxWidth);
    return block;
}

// With lines A1 A2 B1 B2 and room for 3, the cut falls on A2, which continues A, so only B1 and B2
// remain. The block's width is not measured again.
void keepLastWholeParagraphs(TextBlock& block, std::size_t room) {
    if (block.lines.size() <= room) return;
    const auto cut = block.lines.end() - std::ptrdiff_t(room);
    auto first = cut;
    while (first != block.lines.end() && first->continuesParagraph) ++first;
    // A paragraph longer than the room is shown as far as it goes.
    block.lines.erase(block.lines.begin(), first == block.lines.end() ? cut : first);
}

// Looks for the glyph with the highest character below `index`. In "abc" with advances of 1, index
// 2 gives 2, the right edge of "b"; for a right-to-left letter it is the left edge. With no glyph
// before the caret, it stands at the edge where the paragraph starts.
float caretOffset(const Paragraph& paragraph, std::size_t index) {
    // The caret follows the last glyph before it, on the side towards which that glyph is read.
    const ShapedGlyph* previous = nullptr;
    float pen = 0, offset = 0;
    for (const ShapedGlyph& glyph : paragraph.glyphs) {
        if (glyph.character < index && (!previous || glyph.character >= previous->character)) {
            previous = &glyph;
            offset = runsRightToLeft(paragraph.characters[glyph.character]) ? pen : pen + glyph.advance;
        }
        pen += glyph.advance;
    }
    return !previous && startsAtRight(paragraph) ? pen : offset;
}

} // namespace engine
