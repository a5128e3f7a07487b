/*
 * Checks what a request carries and hands it out as typed values, throwing a `Refusal` with a
 * fitting status when something is missing or out of bounds. Building an `Arguments` tests the
 * body as a whole, after which `text` and `integer` test one member each, so handlers need no
 * checks of their own for presence, type or range.
 */
#include "services/request.h"

#include <fmt/core.h>

namespace services {
namespace {

constexpr std::size_t kLongestText = 512;

} // namespace

// A parameter that is present but empty is accepted. The reference points into `query` and lasts
// no longer than the request.
const std::string& Request::parameter(const std::string& name) const {
    const auto found = query.find(name);
    if (found == query.end()) throw Refusal(Status::BadRequest, fmt::format("\"{}\" is missing", name));
    return found->second;
}

Arguments::Arguments(const Request& request) {
    if (!request.body) throw Refusal(Status::WrongMethod, "this action must be posted");
    // Tested before parsing, so that an oversized body costs no parsing; exactly 4096 bytes still
    // pass.
    if (request.body->size() > kLargestBody) throw Refusal(Status::TooLarge, "the body is too large");
    json_ = Json::parse(*request.body).value_or(Json());
    if (!json_.as<Json::Record>()) throw Refusal(Status::BadRequest, "the body must be a JSON object");
}

std::string Arguments::text(std::string_view name) const {
    const Json* member = json_.member(name);
    const std::string* value = member ? member->as<std::string>() : nullptr;
    // The limit is in bytes, so text outside ASCII reaches it with fewer characters. An empty text
    // passes.
    if (!value || value->size() > kLongestText)
        throw Refusal(Status::BadRequest,
                      fmt::format("\"{}\" must be a text of up to {} bytes", name, kLongestText));
    return *value;
}

int Arguments::integer(std::string_view name, int least, int most) const {
    const Json* member = json_.member(name);
    const std::int64_t* value = member ? member->as<std::int64_t>() : nullptr;
    // The range is tested on 64 bits, before narrowing: 5000000000 is refused instead of wrapping
    // to some other `int`.
    if (!value || *value < least || *value > most)
        throw Refusal(Status::BadRequest,
                      fmt::format("\"{}\" must be an integer from {} to {}", name, least, most));
    return int(*value);
}

} // namespace services
