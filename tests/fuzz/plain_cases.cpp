/*
 * Leaves cases as they are: with no conversion on the way in, a replay runs the case's own bytes.
 */
#include "fuzz/fuzz.h"

std::optional<engine::Bytes> inputOfCase(engine::ByteView) {
    return std::nullopt;
}

std::string caseOfInput(engine::ByteView input) {
    return std::string(textOf(input));
}
