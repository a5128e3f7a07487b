#include "engine/core/files.h"
#include "fuzz/fuzz.h"

#include <fmt/core.h>

#include <cstring>

namespace {

engine::Bytes bytesOf(const char* path) {
    const std::string text = engine::readFile(path).value();
    return {text.begin(), text.end()};
}

} // namespace

/// Replays the case files named, in order, as the fuzzer would run them. With `--keep FILE` it prints what to
/// keep in tests/fuzz/cases of an input that the fuzzer found, instead.
int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--keep") == 0) {
        fmt::print("{}", caseOfInput(bytesOf(argv[2])));
        return EXIT_SUCCESS;
    }
    for (int i = 1; i < argc; ++i) {
        fmt::print(stderr, "{}\n", argv[i]);
        const engine::Bytes bytes = bytesOf(argv[i]);
        try {
            fuzz(inputOfCase(bytes).value_or(bytes));
        } catch (const std::exception& stale) {
            fmt::print(stderr, "{}: {}\n", argv[i], stale.what());
            return EXIT_FAILURE;
        }
    }
    return argc > 1 ? EXIT_SUCCESS : EXIT_FAILURE;
}
