#pragma once

#include "engine/net/wire.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <vector>

/// The cases of a target whose input opens with two bytes that choose a kind from a fixed list. A kept case
/// names its kind in words instead, on two lines, its key and its shape, and the rest of the input follows.
/// So it aims at the same kind however the list has grown since, and says so when that kind has changed.
///
/// A list of kinds has `size()`, an `operator[]` whose kinds have a `key` and a `shape`, `indexOf(key,
/// shape)`, which throws when it has no such kind (`find` is the usual one), and `choose(code)` and
/// `codeOf(index)`, which turn the two bytes into a kind and back.
namespace kept_cases {

inline constexpr std::string_view kKind = "kind ", kShape = "shape ";

inline std::string_view textOf(engine::ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The place of the kind with that key and shape; throws, saying what has changed, when there is none.
template <class Kind>
std::size_t find(const std::vector<Kind>& kinds, std::string_view key, std::string_view shape) {
    const auto found = std::ranges::find(kinds, key, &Kind::key);
    if (found == kinds.end()) throw std::runtime_error(fmt::format("the game has no {} any more", key));
    if (found->shape != shape)
        throw std::runtime_error(fmt::format(
            "{} has changed, and what the case was kept for may be another now: it was\n  {}\nand is\n  {}",
            key, shape, found->shape));
    return std::size_t(found - kinds.begin());
}

template <class Kinds>
std::size_t choice(const Kinds& kinds, engine::ByteView input) {
    return kinds.choose(std::uint16_t(input[0] | input[1] << 8));
}

template <class Kinds>
std::optional<engine::Bytes> inputOf(const Kinds& kinds, engine::ByteView kept) {
    const std::string_view text = textOf(kept);
    if (!text.starts_with(kKind)) return std::nullopt;
    const std::size_t keyEnd = text.find('\n');
    const std::size_t shapeEnd = text.find('\n', keyEnd + 1);
    // Only bytes that the fuzzer made, which it may well have begun with the same word.
    if (shapeEnd == text.npos || !text.substr(keyEnd + 1).starts_with(kShape)) return std::nullopt;
    const std::string_view key = text.substr(kKind.size(), keyEnd - kKind.size());
    const std::string_view shape =
        text.substr(keyEnd + 1 + kShape.size(), shapeEnd - keyEnd - 1 - kShape.size());
    const std::size_t index = kinds.indexOf(key, shape);
    const std::uint16_t code = kinds.codeOf(index);
    engine::Bytes input{std::uint8_t(code), std::uint8_t(code >> 8)};
    input.insert(input.end(), kept.begin() + std::ptrdiff_t(shapeEnd + 1), kept.end());
    return input;
}

template <class Kinds>
std::string caseOf(const Kinds& kinds, engine::ByteView input) {
    if (input.size() < 2) return std::string(textOf(input));
    const auto& kind = kinds[choice(kinds, input)];
    return fmt::format("{}{}\n{}{}\n{}", kKind, kind.key, kShape, kind.shape, textOf(input.subspan(2)));
}

} // namespace kept_cases
