/*
 * Writes a tree of Records into one string of bytes, breadth first. stream() puts the root, and
 * putObject passes its members to putValue, which writes primitives and strings in place but gives
 * other objects a new id, a reference and an entry in deferred_; working off that queue writes
 * them and may lengthen it. For a class's first record, declare() supplies the member types,
 * picked by std::visit as putValue is. The queue refers to values inside `root`, which must stay
 * unchanged meanwhile.
 */
#include "engine/formats/nrbf.h"
#include "engine/formats/nrbf_codes.h"

#include <deque>
#include <functional>
#include <map>

namespace engine::nrbf {
namespace {

constexpr std::int32_t kRootId = 1, kLibraryId = 2, kNoHeaders = -1;

// Int32 is the fallback, which holds as long as bool, float and std::int32_t are the arithmetic
// types in Value.
template <class T>
constexpr PrimitiveType kPrimitiveOf = std::is_same_v<T, bool>    ? PrimitiveType::Boolean
                                       : std::is_same_v<T, float> ? PrimitiveType::Single
                                                                  : PrimitiveType::Int32;

template <class T>
concept Primitive = std::is_arithmetic_v<T>;

/// Arrays and the records in them are referred to where they belong, and written afterwards.
class Writer {
public:
    std::string stream(const Record& root, std::string_view library) {
        put(RecordType::SerializedStreamHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
        put(RecordType::BinaryLibrary, kLibraryId, library);
        putObject(kRootId, root);
        // An entry may append others while it runs; a deque leaves its front in place then, and it
        // is popped afterwards.
        for (; !deferred_.empty(); deferred_.pop_front()) deferred_.front()();
        put(RecordType::MessageEnd);
        return std::move(bytes_);
    }

private:
    template <class... Fields>
    void put(const Fields&... fields) {
        (putField(fields), ...);
    }

    template <class T>
        requires std::is_scalar_v<T>
    void putField(T field) {
        // The width comes from the argument's type, so counts are cast to std::int32_t before they
        // get here.
        bytes_.append(reinterpret_cast<const char*>(&field), sizeof field);
    }

    void putField(std::string_view text) {
        std::size_t length = text.size();
        // A length of 300 goes out as AC 02: its low seven bits with the top bit set, then 300 >>
        // 7 = 2.
        for (; length >= kLengthContinues; length >>= kLengthBits)
            put(std::uint8_t(length | kLengthContinues));
        put(std::uint8_t(length));
        bytes_ += text;
    }

    /// Writes what follows a member's kind in the class's metadata, and returns the kind.
    BinaryType declare(std::monostate) { return BinaryType::Object; }
    BinaryType declare(const std::string&) { return BinaryType::String; }
    BinaryType declare(const std::vector<std::string>&) { return BinaryType::StringArray; }
    template <Primitive T>
    BinaryType declare(T) {
        put(kPrimitiveOf<T>);
        return BinaryType::Primitive;
    }
    template <Primitive T>
    BinaryType declare(const std::vector<T>&) {
        put(kPrimitiveOf<T>);
        return BinaryType::PrimitiveArray;
    }
    BinaryType declare(const Table&) {
        // A bare literal would decay to a pointer and match the scalar putField, which would write
        // the address.
        put(std::string_view("System.Single[,]"));
        return BinaryType::SystemClass;
    }
    BinaryType declare(const RecordArray& array) {
        put(array.className + "[]", kLibraryId);
        return BinaryType::Class;
    }

    void putValue(std::monostate) { put(RecordType::ObjectNull); }
    void putValue(const std::string& text) { put(RecordType::BinaryObjectString, nextId_++, text); }
    template <class T>
    void putValue(const T& value) {
        if constexpr (Primitive<T>) {
            put(value);
        } else {
            put(RecordType::MemberReference, nextId_);
            // `id` takes the number just written and moves the counter on.
            deferred_.push_back([this, id = nextId_++, &value] { putObject(id, value); });
        }
    }

    void putMetadata(const Record& record) {
        put(record.className, std::int32_t(record.members.size()));
        for (const Member& member : record.members) put(member.name);
        // The kinds stand ahead of their details but are known after declare() has run, so room is
        // left and filled by index, as bytes_ may move while it grows. An int and a string give 0,
        // 1, then 8 for Int32.
        std::size_t kindAt = bytes_.size();
        bytes_.resize(kindAt + record.members.size());
        for (const Member& member : record.members) {
            const BinaryType kind =
                std::visit([&](const auto& value) { return declare(value); }, member.value);
            bytes_[kindAt++] = char(kind);
        }
        put(kLibraryId);
    }

    void putObject(std::int32_t id, const Record& record) {
        // Later records of a class name the id of the first and rely on its metadata, which is
        // already in the stream.
        if (const auto [first, isNew] = firstOfClass_.try_emplace(record.className, id); isNew) {
            put(RecordType::ClassWithMembersAndTypes, id);
            putMetadata(record);
        } else {
            put(RecordType::ClassWithId, id, first->second);
        }
        for (const Member& member : record.members) {
            if (member.isNull)
                put(RecordType::ObjectNull);
            else
                std::visit([&](const auto& value) { putValue(value); }, member.value);
        }
    }

    template <Primitive T>
    void putObject(std::int32_t id, const std::vector<T>& values) {
        put(RecordType::ArraySinglePrimitive, id, std::int32_t(values.size()), kPrimitiveOf<T>);
        for (const T value : values) put(value);
    }

    void putObject(std::int32_t id, const std::vector<std::string>& texts) {
        put(RecordType::ArraySingleString, id, std::int32_t(texts.size()));
        for (const std::string& text : texts) putValue(text);
    }

    void putObject(std::int32_t id, const Table& table) {
        constexpr std::int32_t kRank = 2;
        put(RecordType::BinaryArray, id, ArrayShape::Rectangular, kRank, table.rows, table.columns,
            BinaryType::Primitive, PrimitiveType::Single);
        // at() throws when the table has fewer cells than rows times columns.
        for (int i = 0; i < table.rows * table.columns; ++i) put(table.cells.at(i));
    }

    void putObject(std::int32_t id, const RecordArray& array) {
        constexpr std::int32_t kRank = 1;
        put(RecordType::BinaryArray, id, ArrayShape::Single, kRank, std::int32_t(array.records.size()),
            BinaryType::Class, array.className, kLibraryId);
        for (const Record& record : array.records) putValue(record);
    }

    std::string bytes_;
    std::int32_t nextId_ = kLibraryId + 1;
    std::deque<std::function<void()>> deferred_;
    std::map<std::string, std::int32_t> firstOfClass_;
};

} // namespace

std::string write(const Record& root, std::string_view library) {
    return Writer().stream(root, library);
}

} // namespace engine::nrbf
