#pragma once

#include "engine/net/wire.h"

#include <cstdlib>
#include <string_view>

/// Each target defines this.
void fuzz(engine::ByteView input);

inline std::string_view textOf(engine::ByteView input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

inline void require(bool condition) {
    if (!condition) std::abort();
}

extern "C" [[gnu::used]] inline int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz({data, size});
    return 0;
}
