/*
 * Command line of the benchmark: checks the names given, runs the chosen measures in table order
 * and prints one line for each that succeeds.
 */
#include "apps/bench/measures.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

void printUsage(std::FILE* out) {
    fmt::print(out,
               "Usage: salvage-bench [NAME...]\nPrints \"name value\" for the measures named, or for all:\n");
    for (const bench::Measure& measure : bench::kMeasures) fmt::print(out, "  {}\n", measure.name);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> names(argv + 1, argv + argc);
    // Handled before the names are checked, as this option stands for a child process and is no
    // measure.
    if (names == std::vector{bench::kOpenMenuOption}) {
        bench::openMenu();
        return 0;
    }
    // All names are checked before anything runs, so a misspelt one costs no measuring time.
    for (const std::string_view name : names) {
        if (std::ranges::count(bench::kMeasures, name, &bench::Measure::name) > 0) continue;
        const bool asksForHelp = name == "--help";
        printUsage(asksForHelp ? stdout : stderr);
        return asksForHelp ? 0 : 2;
    }

    int status = 0;
    for (const bench::Measure& measure : bench::kMeasures) {
        if (!names.empty() && std::ranges::count(names, measure.name) == 0) continue;
        try {
            fmt::print("{} {:g}\n", measure.name, measure.take());
            std::fflush(stdout);
        } catch (const std::exception& failure) {
            // A failed measure only changes the exit status; the rest still run.
            fmt::print(stderr, "{}: {}\n", measure.name, failure.what());
            status = 1;
        }
    }
    return status;
}
