#pragma once

namespace engine {

/// A constant address for each type: a key that is cheaper to compare than its name.
template <class T>
inline constexpr char kTypeKey = 0;

} // namespace engine
