#include "engine/core/files.h"
#include "fuzz/fuzz.h"

#include <fmt/core.h>

/// Replays the case files named, in order, as the fuzzer would run them.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        fmt::print(stderr, "{}\n", argv[i]);
        const std::string bytes = engine::readFile(argv[i]).value();
        fuzz(engine::Bytes(bytes.begin(), bytes.end()));
    }
    return argc > 1 ? EXIT_SUCCESS : EXIT_FAILURE;
}
