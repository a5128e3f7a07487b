#pragma once

#include "engine/net/member.h"

#include <algorithm>
#include <array>
#include <optional>

namespace engine {
namespace well_formed {

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};
template <class T>
struct IsList<std::optional<std::vector<T>>> : std::true_type {};

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Ref<T>> : std::true_type {};
template <>
struct IsHandle<WireHandle> : std::true_type {};

/// The bytes that a value of this type takes on the wire, when that is always the same.
template <class T>
constexpr std::optional<std::size_t> fixedSize() {
    if constexpr (std::is_same_v<T, Vec3>) return 3 * sizeof(float);
    if constexpr (std::is_same_v<T, Quat>) return 4 * sizeof(float);
    if constexpr (std::is_same_v<T, bool>) return 1;
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) return sizeof(T);
    return std::nullopt;
}

/// What the values after the one at `Index` take, when all of them have a fixed size.
template <std::size_t Index, class... T>
constexpr std::optional<std::size_t> fixedSizeAfter() {
    constexpr std::array<std::optional<std::size_t>, sizeof...(T)> sizes{fixedSize<T>()...};
    std::size_t total = 0;
    for (std::size_t i = Index + 1; i < sizes.size(); ++i) {
        if (!sizes[i]) return std::nullopt;
        total += *sizes[i];
    }
    return total;
}

} // namespace well_formed

/// Writes values of the wire's types that their codecs read back, each taken from arbitrary bytes by its
/// type: so that a fuzzer's bytes get past the reading of a message to what handles it. Bytes that run out
/// read as zeros.
class WellFormed {
public:
    explicit WellFormed(ByteView bytes) : rest_(bytes) {}

    /// A whole message body of these values. A text whose followers have a fixed size takes all the bytes
    /// that they leave, so that a long text needs no length of its own; any other takes a byte's worth.
    template <class... T>
    Bytes write() {
        Writer out;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (add<T>(out, well_formed::fixedSizeAfter<I, T...>()), ...);
        }(std::index_sequence_for<T...>{});
        return std::move(out.bytes);
    }

private:
    template <class T>
    void add(Writer& out, std::optional<std::size_t> textLeaves) {
        if constexpr (std::is_same_v<T, std::string>) {
            const std::size_t wanted =
                textLeaves ? rest_.size() - std::min(*textLeaves, rest_.size()) : take<std::uint8_t>();
            const ByteView text = rest_.first(std::min({wanted, rest_.size(), kLongestText}));
            rest_ = rest_.subspan(text.size());
            out.write(std::string(text.begin(), text.end()));
        } else if constexpr (std::is_same_v<T, bool>) {
            out.write(take<std::uint8_t>() != 0);
        } else if constexpr (std::is_same_v<T, Vec3>) {
            out.write(Vec3{number(), number(), number()});
        } else if constexpr (std::is_same_v<T, Quat>) {
            out.write(Quat{number(), number(), number(), number()});
        } else if constexpr (std::is_floating_point_v<T>) {
            out.write(number<T>());
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            out.write(take<T>());
        } else if constexpr (well_formed::IsHandle<T>::value) {
            out.compact(compact()).compact(compact());
        } else if constexpr (well_formed::IsList<T>::value) {
            addList(out, T{});
        } else if constexpr (requires(T record) { record.fields(); }) {
            T record;
            std::apply([&]<class... F>(F&...) { (add<F>(out, std::nullopt), ...); }, record.fields());
        } else {
            static_assert(sizeof(T) == 0, "teach WellFormed this type, as its codec reads it");
        }
    }

    template <class T>
    void addList(Writer& out, const std::vector<T>&) {
        // A handful of elements reaches what a list is for; a count beyond the bytes is refused as cut short.
        constexpr std::uint8_t kMostElements = 8;
        const std::int32_t count = take<std::uint8_t>() % (kMostElements + 1);
        out.write(count);
        for (int i = 0; i < count; ++i) add<T>(out, std::nullopt);
    }
    template <class T>
    void addList(Writer& out, const std::optional<std::vector<T>>&) {
        constexpr std::uint8_t kNoList = 0xff;
        if (!rest_.empty() && rest_[0] == kNoList) {
            rest_ = rest_.subspan(1);
            out.write(std::int32_t{-1});
        } else {
            addList(out, std::vector<T>{});
        }
    }

    template <class T>
    T take() {
        std::uint8_t bytes[sizeof(T)]{};
        const std::size_t size = std::min(sizeof(T), rest_.size());
        std::copy_n(rest_.begin(), size, bytes);
        rest_ = rest_.subspan(size);
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    /// Readers refuse numbers that are not finite.
    template <class T = float>
    T number() {
        const T value = take<T>();
        return std::isfinite(value) ? value : T{};
    }
    /// Seven bits a byte, as the wire has it, so that the bytes name small identities as often as large.
    std::uint32_t compact() {
        std::uint32_t number = 0;
        for (int shift = 0; shift < 32; shift += 7) {
            const auto byte = take<std::uint8_t>();
            number |= std::uint32_t(byte & 0x7f) << shift;
            if (byte < 0x80) break;
        }
        return number;
    }

    ByteView rest_;
};

} // namespace engine
