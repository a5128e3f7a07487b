#pragma once

#include <vector>

namespace engine {

/// Mono sound, between -1 and 1.
struct Samples {
    std::vector<float> values;
    int rate = 32000;

    float seconds() const { return float(values.size()) / float(rate); }
};

/// A sound is named by the function that synthesises it. Whoever plays it makes it once, possibly on another
/// thread, and keeps the result.
using Sound = Samples (*)();

} // namespace engine
