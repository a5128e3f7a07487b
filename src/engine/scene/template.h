#pragma once

#include <string_view>

namespace engine {

class Object;

/// A recipe for an object with its children and components. The name is how peers refer to it.
struct Template {
    std::string_view name;
    void (*build)(Object& root) = nullptr;

    explicit operator bool() const { return build != nullptr; }
    bool operator==(const Template& other) const { return name == other.name; }
};

} // namespace engine
