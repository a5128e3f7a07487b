/*
 * Converts between UTF-8 bytes and code points, and counts or shortens text by way of the decoded
 * form. Decoding takes one sequence at a time off the front. Bad input does not fail in either
 * direction but turns into replacement characters.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {
namespace {

/// The lowest character that needs a sequence of each length.
constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr std::size_t kLongestSequence = 4;
constexpr int kBitsPerTrailingByte = 6;

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

struct Decoded {
    char32_t character = kReplacementCharacter;
    std::size_t length = 1;
};

// Needs text that is not empty. Every failure returns the default length of 1, so that decoding
// resumes at the very next byte.
Decoded decodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return {lead};
    if (length == 1 || length > kLongestSequence || length > text.size()) return {};
    // Keeps the payload bits of the lead byte. E2 82 AC has length 3: 0x2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char trailing : text.substr(1, length - 1)) {
        if ((trailing & 0xC0) != 0x80) return {};
        code = code << kBitsPerTrailingByte | (trailing & 0x3F);
    }
    // Refuses a character spelled with more bytes than it needs: C0 80 gives 0, below the 0x80
    // that two bytes require.
    return code >= kLowestOfLength[length] && isCharacter(code) ? Decoded{code, length} : Decoded{};
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const Decoded first = decodeFirst(text);
        characters += first.character;
        text.remove_prefix(first.length);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t code : characters) {
        if (!isCharacter(code)) code = kReplacementCharacter;
        std::size_t length = kLongestSequence;
        while (code < kLowestOfLength[length]) --length;
        int shift = int(length - 1) * kBitsPerTrailingByte;
        // The cast keeps the low byte of the marker: for length 3, 0xFF00 >> 3 is 0x1FE0, which
        // leaves 0xE0.
        text += char(length == 1 ? code : (0xFF00 >> length) | code >> shift);
        while ((shift -= kBitsPerTrailingByte) >= 0) text += char(0x80 | (code >> shift & 0x3F));
    }
    return text;
}

std::size_t characterCount(std::string_view text) {
    return decodeUtf8(text).size();
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    return encodeUtf8(decodeUtf8(text).substr(0, count));
}

} // namespace engine
