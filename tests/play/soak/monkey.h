#pragma once

#include "rig/crew.h"

namespace rig {

/// Works a phone's controls at random, one frame at a time.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    /// Without `taps` it keeps to the keys, and opens nothing.
    void fiddle(Phone& phone, bool taps);
    static void letGo(Phone& phone);

private:
    void tapSomething(Phone& phone);

    Random random_;
};

} // namespace rig
