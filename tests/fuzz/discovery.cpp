/*
 * Checks that an accepted discovery answer keeps its sender's host and a nonzero port.
 */
#include "engine/net/discovery.h"

#include "fuzz/fuzz.h"

void fuzz(engine::ByteView input) {
    const auto answer = engine::Discovery::readAnswer({{"sender", 1}, {input.begin(), input.end()}});
    require(!answer || (answer->address.host == "sender" && answer->address.port != 0));
}
