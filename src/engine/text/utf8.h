#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Each byte that is not part of a valid sequence becomes a replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

std::size_t characterCount(std::string_view text);
/// Never cuts through a character.
std::string firstCharacters(std::string_view text, std::size_t count);

} // namespace engine
