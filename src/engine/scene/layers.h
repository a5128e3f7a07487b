#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

/// Every object is on one of 32 layers. The engine knows the first two; the game names the rest.
enum class Layer : std::uint8_t {
    Default = 0,
    /// For volumes that must not block sight: casts skip it unless their mask names it.
    IgnoreCasts = 1,
};

inline constexpr int kLayerCount = 32;

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits_(1u << int(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits_ |= 1u << int(layer);
    }
    static constexpr LayerMask all() { return fromBits(~0u); }

    constexpr bool has(Layer layer) const { return bits_ >> int(layer) & 1; }
    constexpr LayerMask with(LayerMask more) const { return fromBits(bits_ | more.bits_); }
    constexpr LayerMask without(LayerMask less) const { return fromBits(bits_ & ~less.bits_); }
    constexpr std::uint32_t bits() const { return bits_; }

private:
    static constexpr LayerMask fromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits_ = bits;
        return mask;
    }

    std::uint32_t bits_ = 0;
};

} // namespace engine
