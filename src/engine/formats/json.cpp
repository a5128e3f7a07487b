/*
 * Converts between JSON text and Json by way of nlohmann's ordered_json, which does the parsing
 * and printing and keeps members in order. fromParsed and toParsed mirror each other and recurse
 * through arrays and records; parse() caps the depth before the first of them runs.
 */
#include "engine/formats/json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Parsed = nlohmann::ordered_json;

/// Deeper than any document of ours, and shallow enough for the recursion below.
constexpr int kDeepest = 32;

Json fromParsed(const Parsed& parsed) {
    if (parsed.is_boolean()) return parsed.get<bool>();
    // An unsigned number above INT64_MAX does not fit the signed type, so 9223372036854775808
    // becomes a double. The test has to come first, since is_number_integer also holds for
    // unsigned numbers.
    if (parsed.is_number_unsigned() && parsed.get<std::uint64_t>() > INT64_MAX) return parsed.get<double>();
    if (parsed.is_number_integer()) return parsed.get<std::int64_t>();
    if (parsed.is_number()) return parsed.get<double>();
    if (parsed.is_string()) return parsed.get<std::string>();
    if (parsed.is_array()) {
        Json::Array array;
        for (const Parsed& element : parsed) array.push_back(fromParsed(element));
        return array;
    }
    if (!parsed.is_object()) return {};
    Json::Record record;
    for (const auto& member : parsed.items()) record.push_back({member.key(), fromParsed(member.value())});
    return record;
}

Parsed toParsed(const Json& json) {
    if (const auto* value = json.as<bool>()) return *value;
    if (const auto* value = json.as<std::int64_t>()) return *value;
    if (const auto* value = json.as<double>()) return *value;
    if (const auto* value = json.as<std::string>()) return *value;
    Parsed parsed;
    if (const auto* array = json.as<Json::Array>()) {
        parsed = Parsed::array();
        for (const Json& element : *array) parsed.push_back(toParsed(element));
    } else if (const auto* record = json.as<Json::Record>()) {
        parsed = Parsed::object();
        // A name that occurs twice in the record is written once, with its last value.
        for (const auto& [name, value] : *record) parsed[name] = toParsed(value);
    }
    return parsed;
}

} // namespace

Json::Json() = default;

Json::Json(bool value) : value_(value) {}

Json::Json(int value) : value_(std::int64_t(value)) {}

Json::Json(std::int64_t value) : value_(value) {}

Json::Json(double value) : value_(value) {}

Json::Json(std::string value) : value_(std::move(value)) {}

// Without this overload a string literal would pick the bool constructor, as pointer to bool is a
// built-in conversion.
Json::Json(const char* value) : value_(std::string(value)) {}

Json::Json(Array value) : value_(std::move(value)) {}

Json::Json(Record value) : value_(std::move(value)) {}

std::optional<Json> Json::parse(std::string_view text) {
    bool tooDeep = false;
    // The flag is needed besides the return value: rejecting a nested value just drops it from its
    // parent, and the rest could still pass as a whole document.
    const auto watchDepth = [&](int depth, Parsed::parse_event_t, Parsed&) {
        tooDeep = tooDeep || depth > kDeepest;
        return !tooDeep;
    };
    const Parsed parsed = Parsed::parse(text, watchDepth, false);
    if (tooDeep || parsed.is_discarded()) return std::nullopt;
    return fromParsed(parsed);
}

std::string Json::text(bool indented) const {
    return toParsed(*this).dump(indented ? 2 : -1, ' ', false, Parsed::error_handler_t::replace);
}

const Json* Json::member(std::string_view name) const {
    if (const auto* record = as<Record>())
        for (const Member& member : *record)
            if (member.name == name) return &member.value;
    return nullptr;
}

} // namespace engine
