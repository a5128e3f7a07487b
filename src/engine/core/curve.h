#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A function of one number through keys in rising order of time; level before the first and after the last.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    /// Zero everywhere.
    Curve() = default;
    /// Straight lines between the keys.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}
    /// Eases out of each key and into the next.
    static Curve eased(std::initializer_list<Key> keys = {{0, 0}, {1, 1}});

    float operator()(float time) const;

private:
    std::vector<Key> keys_;
    bool eased_ = false;
};

} // namespace engine
