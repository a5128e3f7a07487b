#pragma once

#include "engine/net/wire.h"

#include <cstdlib>
#include <optional>
#include <string_view>

/// Each target defines this.
void fuzz(engine::ByteView input);

/// A target whose cases are kept in words defines these two; for the rest a case is its input as it stands.
/// The input that a kept case stands for, or none when the bytes are no such case; throws, saying why, when
/// the case can no longer reach what it was kept for.
std::optional<engine::Bytes> inputOfCase(engine::ByteView kept);
/// What to keep of an input.
std::string caseOfInput(engine::ByteView input);

inline std::string_view textOf(engine::ByteView input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

inline void require(bool condition) {
    if (!condition) std::abort();
}

/// The fuzzer also reads the kept cases, as its first inputs, and makes more like them. One that names a kind
/// that is gone or has changed is skipped, as its replay would fail: so whatever the fuzzer ran replays.
extern "C" [[gnu::used]] inline int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<engine::Bytes> kept;
    try {
        kept = inputOfCase({data, size});
    } catch (const std::exception&) {
        return 0;
    }
    fuzz(kept ? engine::ByteView(*kept) : engine::ByteView{data, size});
    return 0;
}
