#include "engine/core/files.h"
#include "fuzz/fuzz.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

engine::Bytes bytesOf(const char* path) {
    const std::string text = engine::readFile(path).value();
    return {text.begin(), text.end()};
}

} // namespace

/// Replays the case files named, in order, as the fuzzer would run them; a folder holds the inputs of one
/// case, which replay in the order of their names. With `--keep FILE` it prints what to keep in
/// tests/fuzz/cases of an input that the fuzzer found, instead.
int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--keep") == 0) {
        fmt::print("{}", caseOfInput(bytesOf(argv[2])));
        return EXIT_SUCCESS;
    }
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!std::filesystem::is_directory(argv[i])) {
            inputs.emplace_back(argv[i]);
            continue;
        }
        std::vector<std::string> inFolder;
        for (const auto& entry : std::filesystem::directory_iterator(argv[i]))
            inFolder.push_back(entry.path());
        std::ranges::sort(inFolder);
        inputs.insert(inputs.end(), inFolder.begin(), inFolder.end());
    }
    for (const std::string& path : inputs) {
        fmt::print(stderr, "{}\n", path);
        const engine::Bytes bytes = bytesOf(path.c_str());
        try {
            fuzz(inputOfCase(bytes).value_or(bytes));
        } catch (const std::exception& stale) {
            fmt::print(stderr, "{}: {}\n", path, stale.what());
            return EXIT_FAILURE;
        }
    }
    return argc > 1 ? EXIT_SUCCESS : EXIT_FAILURE;
}
