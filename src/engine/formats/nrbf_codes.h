/*
 * Holds the numbers that the reader and the writer share. Both copy the enumerators to and from
 * the stream as single bytes, so the order within these lists is part of the format.
 */
#pragma once

#include <bit>
#include <cstdint>

/// The format's enumerations, under its own names.
namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

enum class RecordType : std::uint8_t {
    SerializedStreamHeader,
    ClassWithId,
    SystemClassWithMembers,
    ClassWithMembers,
    SystemClassWithMembersAndTypes,
    ClassWithMembersAndTypes,
    BinaryObjectString,
    BinaryArray,
    MemberPrimitiveTyped,
    MemberReference,
    ObjectNull,
    MessageEnd,
    BinaryLibrary,
    ObjectNullMultiple256,
    ObjectNullMultiple,
    ArraySinglePrimitive,
    ArraySingleObject,
    ArraySingleString,
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

// Numbering starts at 1 and leaves out 4, so Int32 comes to 8 and Single to 11.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte,
    Char,
    Decimal = 5,
    Double,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64,
};

// The reader takes the shapes from SingleOffset on to carry lower bounds, so those three stay
// last.
enum class ArrayShape : std::uint8_t {
    Single,
    Jagged,
    Rectangular,
    SingleOffset,
    JaggedOffset,
    RectangularOffset
};

inline constexpr std::int32_t kMajorVersion = 1, kMinorVersion = 0;

/// A string's length is written seven bits to a byte, the lowest first.
inline constexpr int kLengthBits = 7;
inline constexpr std::uint8_t kLengthContinues = 0x80;

} // namespace engine::nrbf
