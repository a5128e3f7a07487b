#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Records in the published MS-NRBF binary format. A stream is read into plain data: a class name in it is
/// only ever text.
namespace engine::nrbf {

struct Record;

/// A rectangular array of floats, in row order.
struct Table {
    int rows = 0;
    int columns = 0;
    std::vector<float> cells;

    bool operator==(const Table&) const = default;
};

/// An array of one class. A null element reads as a record without name or members.
struct RecordArray {
    std::string className;
    std::vector<Record> records;

    bool operator==(const RecordArray&) const;
};

/// A null among strings reads as an empty one; null itself, and any type not listed, as `std::monostate`.
using Value =
    std::variant<std::monostate, bool, std::int32_t, float, std::string, std::vector<bool>,
                 std::vector<std::int32_t>, std::vector<float>, std::vector<std::string>, Table, RecordArray>;

struct Member {
    std::string name;
    Value value;
    /// A null is declared with a type too, which `value` then only stands for.
    bool isNull = false;

    bool operator==(const Member&) const = default;
};

struct Record {
    std::string className;
    std::vector<Member> members;

    template <class T>
    void add(std::string name, T value) {
        members.push_back({std::move(name), std::move(value)});
    }
    /// For a string or an array that may be null.
    template <class T>
    void add(std::string name, std::optional<T> value) {
        members.push_back({std::move(name), value.value_or(T{}), !value});
    }

    /// Nothing when the member is missing, null or not a `T`.
    template <class T>
    std::optional<T> get(std::string_view name) const {
        for (const Member& member : members)
            if (const T* value = std::get_if<T>(&member.value);
                value && !member.isNull && member.name == name)
                return *value;
        return {};
    }

    bool operator==(const Record&) const = default;
};

inline bool RecordArray::operator==(const RecordArray&) const = default;

/// The stream of `root`, with all its classes in `library`. Records of one class must have the same members.
std::string write(const Record& root, std::string_view library);
/// The root record; nothing when the bytes are not a whole stream with a class instance at its root.
std::optional<Record> read(std::string_view bytes);

} // namespace engine::nrbf
