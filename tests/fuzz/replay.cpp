#include "engine/core/files.h"
#include "fuzz/fuzz.h"

#include <fmt/core.h>

#include <filesystem>

int main(int, char** argv) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        fmt::print(stderr, "{}\n", entry.path().string());
        const std::string bytes = engine::readFile(entry.path()).value();
        fuzz(engine::Bytes(bytes.begin(), bytes.end()));
        ++count;
    }
    return count > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
