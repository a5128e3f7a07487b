/*
 * Follows text from bytes to lines: decoding UTF-8, choosing fonts and shaping glyphs, breaking
 * paragraphs to a width, and looking up translations. Shaping returns one entry per paragraph, and
 * breakLines turns these into a block of lines that can then be cut to a number of lines.
 * Positions are character indices within a paragraph, not bytes, and glyphs stand in drawing
 * order, which matters for right-to-left text.
 */
#include "engine/text/fonts.h"
#include "engine/text/translations.h"
#include "engine/text/utf8.h"
#include "rig/test_runtime.h"

namespace {
using namespace rig;
using testing::ElementsAre;

TEST(Utf8, KeepsValidTextAndReplacesTheRest) {
    const std::string valid = "aé中😀";
    EXPECT_EQ(encodeUtf8(decodeUtf8(valid)), valid);
    // Counts characters, not bytes: these three take 1 + 2 + 3 = 6 bytes.
    EXPECT_EQ(firstCharacters(valid, 3), "aé中");
    // Cut short, a stray trailing byte, overlong, a surrogate, beyond the last character.
    for (const std::string broken : {"\xE4\xB8", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // One replacement is expected for each broken byte, so a character cut short after two
        // bytes gives two. The "z" shows that decoding picks up again directly after the damage.
        const std::u32string replaced(broken.size(), kReplacementCharacter);
        EXPECT_EQ(decodeUtf8(broken + "z" + broken), replaced + U"z" + replaced);
    }
}

TEST(Shaping, FindsAFontForEveryScript) {
    Fonts fonts;
    for (const Typeface typeface : {Typeface::Regular, Typeface::Bold, Typeface::Mono}) {
        const ShapedText text =
            fonts.shape("Tiếng Українська اردو 中文 한국어 हिन्दी বাংলা ไทย \xFF\t", typeface);
        ASSERT_GT(text.front().glyphs.size(), 30u);
        // Glyph 0 is a font's own sign for a missing character, so it must not appear, not even
        // for the invalid byte or the tab at the end of the sample.
        for (const ShapedGlyph& glyph : text.front().glyphs) EXPECT_NE(glyph.id.index, 0) << glyph.character;
    }
}

TEST(Shaping, JoinsAndReordersLetters) {
    Fonts fonts;
    const auto glyphs = [&](const char* text) { return fonts.shape(text, Typeface::Regular).front().glyphs; };
    const auto arabic = glyphs("سسس");
    ASSERT_EQ(arabic.size(), 3u);
    // Glyphs run from left to right as drawn, so the first one belongs to the last letter typed,
    // index 2.
    EXPECT_EQ(arabic.front().character, 2u);
    // The same letter takes a different shape at the end, in the middle and at the start of a
    // word.
    EXPECT_NE(arabic[0].id, arabic[1].id);
    EXPECT_NE(arabic[1].id, arabic[2].id);
    // This vowel is typed after its consonant and drawn before it.
    EXPECT_EQ(glyphs("हि").back().id, glyphs("ह").front().id);
}

TEST(LineBreaking, FollowsTheScript) {
    // Widths are in ems, and each start is the index of a line's first character. In the third
    // case three characters would fit, but the full stop may not begin a line, so the character
    // before it moves down too and the second line starts at 2.
    const struct {
        const char* text;
        float ems;
        std::vector<std::size_t> lineStarts;
    } cases[] = {
        {"one two three", 4.5f, {0, 8}}, {"一二三四五", 2, {0, 2, 4}}, {"一二三。四", 3, {0, 2}},
        {"ภาษาไทย", 3.2f, {0, 4}},       {"MMMMM", 3, {0, 3}},         {"سلام سلام", 2.5f, {0, 5}},
    };
    Fonts fonts;
    for (const auto& [text, ems, lineStarts] : cases) {
        std::vector<std::size_t> starts;
        // In a right-to-left line the first character is drawn last, so the smaller index of the
        // two ends is the line's start.
        for (const TextLine& line : breakLines(fonts.shape(text, Typeface::Regular), ems).lines)
            starts.push_back(std::min(line.glyphs.front().character, line.glyphs.back().character));
        EXPECT_EQ(starts, lineStarts) << text;
    }
}

TEST(LineBreaking, ACutLogKeepsWholeParagraphs) {
    // At this width every word takes a line of its own, and the room is counted in lines. Starts
    // begin at 0 again in each paragraph: in the second case 0, 4, 0 stand for "bbb", "ccc" and
    // "ddd".
    const struct {
        const char* text;
        std::size_t room;
        std::vector<std::size_t> keptStarts;
    } cases[] = {
        {"aaa bbb ccc\nddd\neee fff", 4, {0, 0, 4}}, // the first paragraph's last line alone goes too
        {"aaa\nbbb ccc\nddd", 3, {0, 4, 0}},         // the cut falls where a paragraph begins
        {"aaa bbb ccc ddd eee", 2, {12, 16}},        // one paragraph longer than the room
    };
    Fonts fonts;
    for (const auto& [text, room, keptStarts] : cases) {
        TextBlock block = breakLines(fonts.shape(text, Typeface::Regular), 2.5f);
        keepLastWholeParagraphs(block, room);
        std::vector<std::size_t> starts;
        for (const TextLine& line : block.lines) starts.push_back(line.glyphs.front().character);
        EXPECT_EQ(starts, keptStarts) << text;
    }
}

TEST(Translations, ReadsQuotedCellsAndFallsBack) {
    TestRuntime runtime;
    auto& translations = runtime.shared<Translations>();
    // The sheet mixes padded headers, a quoted cell with commas, doubled quotes and a line break,
    // a blank row, a row without a key and a row with nothing but its key.
    translations.addSheet("menu", "Key, English , Spanish\r\n"
                                  "Quote,Quote, \"Di \"\"sí\"\",\r\nya\" \r\n"
                                  "\r\n"
                                  ",no key,sin clave\n"
                                  "Empty,In English,\n"
                                  "Marks,Marks,一。二（三）\n"
                                  "Short");
    translations.setLanguage("Spanish");
    // An empty cell falls back to English, and a key without any text comes back as itself. The
    // line break inside quotes is read as a plain newline, and the full-width marks gain spaces.
    const std::pair<const char*, const char*> cases[] = {{"Quote", "Di \"sí\",\nya"}, {"Empty", "In English"},
                                                         {"Marks", "一。 二 （三）"}, {"Short", "Short"},
                                                         {"Absent", "Absent"},        {"", ""}};
    for (const auto& [key, text] : cases) EXPECT_EQ(translations.Localize(key), text);
    EXPECT_EQ(runtime.logged.take("Translation not found: Empty (Spanish)."), 1);

    translations.setLanguage("Dutch");
    // Choosing an unknown language passes quietly; the lookup is what throws.
    EXPECT_THAT([&] { translations.Localize("Quote"); },
                testing::ThrowsMessage<std::runtime_error>("Language not found: Dutch"));
}

TEST(Translations, ReportsRepeatedKeysAndLanguages) {
    TestRuntime runtime;
    auto& translations = runtime.shared<Translations>();
    translations.addSheet("first", "Key,English\nA,first");
    translations.addSheet("second", "Key,English\nA,second\nB,kept");
    // A language named twice drops the whole sheet, so C comes back as its own key. A repeated key
    // loses only its own row: A keeps its first text, while B from the same sheet is still read.
    translations.addSheet("third", "Key,English,English\nC,skipped,skipped");
    EXPECT_THAT(
        (std::vector{translations.Localize("A"), translations.Localize("B"), translations.Localize("C")}),
        ElementsAre("first", "kept", "C"));
    EXPECT_EQ(runtime.logged.take("repeats the key \"A\""), 1);
    EXPECT_EQ(runtime.logged.take("third names a language twice"), 1);
}

} // namespace
