#pragma once

#include "engine/core/math.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

class Network;

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

static_assert(std::endian::native == std::endian::little, "numbers are copied to the wire as they are");

/// What a peer sent cannot be read. Whoever catches it drops that peer.
struct MalformedMessage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How a type travels. Numbers, texts, vectors, lists and handles are covered here and in `networked.h`;
/// a record only needs `auto fields() { return std::tie(a, b); }`.
template <class T>
struct Codec;

class Writer {
public:
    template <class... T>
    Writer& write(const T&... values) {
        (Codec<T>::write(*this, values), ...);
        return *this;
    }
    Writer& raw(const void* data, std::size_t size);
    Writer& raw(ByteView view) { return raw(view.data(), view.size()); }
    /// Seven bits a byte, so that small numbers take one.
    Writer& compact(std::uint32_t number);
    /// The bytes behind their compact length.
    Writer& block(ByteView view) { return compact(std::uint32_t(view.size())).raw(view); }

    Bytes bytes;
};

/// Every read checks its bounds and throws `MalformedMessage`.
class Reader {
public:
    /// The network resolves handles; without one they read as empty.
    explicit Reader(ByteView bytes, Network* network = nullptr) : rest_(bytes), network_(network) {}

    template <class T>
    T read() {
        return Codec<T>::read(*this);
    }
    /// Reads values that must be all that is left.
    template <class... T>
    std::tuple<T...> readWhole() {
        std::tuple<T...> values{read<T>()...};
        expectEnd();
        return values;
    }
    ByteView raw(std::size_t size);
    std::uint32_t compact();
    Reader block() { return Reader(raw(compact()), network_); }

    std::size_t remaining() const { return rest_.size(); }
    void expectEnd() const;
    Network* network() const { return network_; }

private:
    ByteView rest_;
    Network* network_;
};

template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
struct Codec<T> {
    static void write(Writer& out, T value) { out.raw(&value, sizeof value); }
    static T read(Reader& in) {
        T value;
        std::memcpy(&value, in.raw(sizeof value).data(), sizeof value);
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(value)) throw MalformedMessage("a number is not finite");
        return value;
    }
};

/// For the types whose codec is in `wire.cpp`.
template <class T>
struct CompiledCodec {
    static void write(Writer& out, const T& value);
    static T read(Reader& in);
};
// clang-format off
template <> struct Codec<bool> : CompiledCodec<bool> {};
template <> struct Codec<Vec3> : CompiledCodec<Vec3> {};
template <> struct Codec<Quat> : CompiledCodec<Quat> {};
/// A 16-bit byte count plus one, then UTF-8. A count of 0 stands for no text and reads as empty.
template <> struct Codec<std::string> : CompiledCodec<std::string> {};
// clang-format on
/// What the count of a text leaves room for.
inline constexpr std::size_t kLongestText = 65534;

/// A signed 32-bit count, which is -1 for no list, then the elements.
template <class T>
struct Codec<std::optional<std::vector<T>>> {
    static void write(Writer& out, const std::optional<std::vector<T>>& list) {
        list ? out.write(*list) : out.write(std::int32_t{-1});
    }
    static std::optional<std::vector<T>> read(Reader& in) {
        const auto count = in.read<std::int32_t>();
        if (count == -1) return std::nullopt;
        if (count < 0 || std::size_t(count) > in.remaining()) throw MalformedMessage("a list is cut short");
        std::vector<T> list;
        for (int i = 0; i < count; ++i) list.push_back(in.read<T>());
        return list;
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void write(Writer& out, const std::vector<T>& list) {
        out.write(std::int32_t(list.size()));
        for (const T& element : list) out.write(element);
    }
    static std::vector<T> read(Reader& in) {
        return in.read<std::optional<std::vector<T>>>().value_or(std::vector<T>{});
    }
};

template <class T>
    requires requires(T record) { record.fields(); }
struct Codec<T> {
    static void write(Writer& out, T record) {
        std::apply([&](const auto&... field) { out.write(field...); }, record.fields());
    }
    static T read(Reader& in) {
        T record;
        std::apply([&]<class... F>(F&... field) { ((field = in.read<F>()), ...); }, record.fields());
        return record;
    }
};

} // namespace engine
