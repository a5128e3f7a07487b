#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value. Records keep their members in order.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Record = std::vector<Member>;

    // None of these can be defined here, where `Member` is not complete yet.
    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);
    Json(Array value);
    Json(Record value);

    /// Nothing when the text is not JSON or is nested absurdly deep.
    static std::optional<Json> parse(std::string_view text);
    /// Invalid UTF-8 is written as replacement characters.
    std::string text(bool indented = false) const;

    bool isNull() const { return value_.index() == 0; }
    /// The value if it is a `T`: bool, std::int64_t, double, std::string, Array or Record.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&value_);
    }
    /// The member of that name if this is a record that has it.
    const Json* member(std::string_view name) const;
    /// The member's value, or `T{}` when it is missing or of another type.
    template <class T>
    T memberOr(std::string_view name) const {
        const Json* found = member(name);
        return found && found->as<T>() ? *found->as<T>() : T{};
    }

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Record> value_;
};

struct Json::Member {
    std::string name;
    Json value;
};

} // namespace engine
