#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace game {

/// An amount as receipts and price tags show it.
inline std::string asMoney(int amount) {
    return std::to_string(amount) + "'";
}

inline std::string asPercent(int share) {
    return std::to_string(share) + "%";
}

/// Stops at the limits of an int, since a saved game may hold any number.
constexpr int cappedSum(int a, int b) {
    return int(std::clamp<std::int64_t>(std::int64_t(a) + b, INT_MIN, INT_MAX));
}

} // namespace game
