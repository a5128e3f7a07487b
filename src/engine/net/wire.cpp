#include "engine/net/wire.h"

namespace engine {
namespace {

/// Far beyond any world, and small enough that sums and squares of such numbers stay finite.
constexpr float kLargestCoordinate = 1e6f;

/// Held, not refused: the host passes on what it has worked out from a client's numbers, and its other
/// clients must not take that for a bad message.
float readCoordinate(Reader& in) {
    return clamp(in.read<float>(), -kLargestCoordinate, kLargestCoordinate);
}

/// One object that the simulation has thrown to infinity must not end everybody's game.
float orZero(float coordinate) {
    return std::isfinite(coordinate) ? coordinate : 0;
}

void encode(Writer& out, bool value) {
    out.write(std::uint8_t(value));
}
void encode(Writer& out, Vec3 value) {
    out.write(orZero(value.x), orZero(value.y), orZero(value.z));
}
void encode(Writer& out, Quat value) {
    out.write(orZero(value.x), orZero(value.y), orZero(value.z), orZero(value.w));
}

void encode(Writer& out, const std::string& text) {
    if (text.size() > kLongestText) throw std::length_error("a text is too long to be sent");
    out.write(std::uint16_t(text.size() + 1)).raw(text.data(), text.size());
}

void decode(Reader& in, bool& value) {
    value = in.read<std::uint8_t>() != 0;
}

void decode(Reader& in, Vec3& value) {
    for (float* part : {&value.x, &value.y, &value.z}) *part = readCoordinate(in);
}

void decode(Reader& in, Quat& value) {
    for (float* part : {&value.x, &value.y, &value.z, &value.w}) *part = readCoordinate(in);
}

void decode(Reader& in, std::string& text) {
    const auto sizePlusOne = in.read<std::uint16_t>();
    const ByteView bytes = in.raw(sizePlusOne ? sizePlusOne - 1 : 0);
    text.assign(bytes.begin(), bytes.end());
}

} // namespace

template <class T>
void CompiledCodec<T>::write(Writer& out, const T& value) {
    encode(out, value);
}

template <class T>
T CompiledCodec<T>::read(Reader& in) {
    T value{};
    decode(in, value);
    return value;
}

template struct CompiledCodec<bool>;
template struct CompiledCodec<Vec3>;
template struct CompiledCodec<Quat>;
template struct CompiledCodec<std::string>;

Writer& Writer::raw(const void* data, std::size_t size) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
    return *this;
}

Writer& Writer::compact(std::uint32_t number) {
    for (; number >= 0x80; number >>= 7) bytes.push_back(std::uint8_t(number | 0x80));
    bytes.push_back(std::uint8_t(number));
    return *this;
}

ByteView Reader::raw(std::size_t size) {
    if (size > rest_.size()) throw MalformedMessage("it is cut short");
    const ByteView taken = rest_.first(size);
    rest_ = rest_.subspan(size);
    return taken;
}

std::uint32_t Reader::compact() {
    std::uint32_t number = 0;
    for (int shift = 0; shift < 32; shift += 7) {
        const std::uint8_t byte = raw(1)[0];
        number |= std::uint32_t(byte & 0x7f) << shift;
        if (byte < 0x80) return number;
    }
    throw MalformedMessage("a number is too long");
}

void Reader::expectEnd() const {
    if (!rest_.empty()) throw MalformedMessage("it is longer than its contents");
}

} // namespace engine
