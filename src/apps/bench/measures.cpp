/*
 * Clock, sleep and percentile helpers that the measures share.
 */
#include "apps/bench/measures.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace bench {

using Seconds = std::chrono::duration<double>;

double now() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void sleepUntil(double time) {
    std::this_thread::sleep_for(Seconds(time - now()));
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) throw std::runtime_error("nothing was measured");
    std::ranges::sort(values);
    // The index is rounded down: for 100 values and 0.99 it is 98, the second largest.
    return values[std::size_t(share * double(values.size() - 1))];
}

} // namespace bench
