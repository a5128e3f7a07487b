/*
 * Turns raw bytes into messages with WellFormed and reads them back with Reader, so that the two
 * must agree on how values are laid out. One test runs awkward inputs through many lists of types
 * and asks just that the reader does not throw; the others fix the exact meaning of chosen bytes.
 * The types given to write have to be those given to readWhole.
 */
#include "engine/net/well_formed.h"

#include <gmock/gmock.h>

namespace {
using namespace engine;

struct Pose {
    Vec3 at;
    std::string name;
    auto fields() { return std::tie(at, name); }
};

/// Bytes that a plain reading of the same values would mostly refuse: too short, not finite, lengths
/// beyond what is there, more than a text can hold.
std::vector<Bytes> awkwardInputs() {
    Bytes noise;
    // The cast keeps the low eight bits: 7, 158, then 309 - 256 = 53. As 151 is odd, the first 256
    // bytes take each value once.
    for (int i = 0; i < 300; ++i) noise.push_back(std::uint8_t(i * 151 + 7));
    return {{}, {0x05}, Bytes(64, 0xff), Bytes(9, 0x80), noise, Bytes(kLongestText + 9, 'x')};
}

template <class... T>
void expectReadable() {
    for (const Bytes& input : awkwardInputs()) {
        const Bytes message = WellFormed(input).write<T...>();
        Reader in(message);
        EXPECT_NO_THROW(in.readWhole<T...>()) << sizeof...(T) << " values from " << input.size() << " bytes";
    }
}

TEST(WellFormed, MakesWhatTheReaderTakesFromAnyBytes) {
    expectReadable<>();
    expectReadable<int, float, bool>();
    expectReadable<std::string>();
    expectReadable<std::string, bool, Vec3>();
    expectReadable<Quat, std::uint32_t>();
    expectReadable<int, std::vector<std::string>, std::vector<std::string>>();
    expectReadable<std::optional<std::vector<float>>, WireHandle, Ref<Object>>();
    expectReadable<std::vector<Pose>, std::string>();
}

Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(WellFormed, GivesAllTheBytesThatFixedFollowersLeaveToAText) {
    // The bool needs one byte, so the 44 bytes leave 43 for the text and 0x01 for the flag.
    const Bytes message =
        WellFormed(bytesOf("a name of well over forty bytes, to be sure\x01")).write<std::string, bool>();
    const auto [name, flag] = Reader(message).readWhole<std::string, bool>();
    EXPECT_EQ(name, "a name of well over forty bytes, to be sure");
    EXPECT_TRUE(flag);
}

TEST(WellFormed, TakesTheLengthOfATextBeforeAListFromAByte) {
    // The literal is split because a and e would otherwise be read as further digits of the hex
    // escapes before them. 3 is the length of the first text; the two ones are the count of the
    // list and the length of its text.
    const Bytes message = WellFormed(bytesOf("\x03"
                                             "abc\x01\x01"
                                             "e"))
                              .write<std::string, std::vector<std::string>>();
    const auto [first, list] = Reader(message).readWhole<std::string, std::vector<std::string>>();
    EXPECT_EQ(first, "abc");
    EXPECT_THAT(list, testing::ElementsAre("e"));
}

TEST(WellFormed, TakesNumbersAsTheyStand) {
    // The lowest byte comes first.
    const Bytes message = WellFormed(Bytes{0x78, 0x56, 0x34, 0x12}).write<std::uint32_t>();
    EXPECT_EQ(std::get<0>(Reader(message).readWhole<std::uint32_t>()), 0x12345678u);
}

} // namespace
