#pragma once

#include "engine/formats/json.h"

#include <map>
#include <stdexcept>

namespace services {

using engine::Json;

enum class Status {
    Ok = 200,
    BadRequest = 400,
    NotSignedIn = 401,
    NotFound = 404,
    WrongMethod = 405,
    TooLarge = 413,
    TooMany = 429,
    Full = 503,
};

inline constexpr std::size_t kLargestBody = 4096;

struct Request {
    /// The address that it came from.
    std::string sender;
    /// The name and port under which the sender reached us.
    std::string host;
    std::string path;
    /// Decoded.
    std::map<std::string, std::string> query;
    /// A POST has one.
    std::optional<std::string> body;

    /// Refuses the request when it is missing.
    const std::string& parameter(const std::string& name) const;
};

/// Ends a request. Whoever throws it has changed nothing yet.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status(status) {}

    Status status;
};

/// The JSON object that was posted. Every method refuses the request unless it holds what is asked for.
class Arguments {
public:
    explicit Arguments(const Request& request);

    std::string text(std::string_view name) const;
    int integer(std::string_view name, int least = INT32_MIN, int most = INT32_MAX) const;

private:
    Json json_;
};

/// What one address, and all together, may take.
struct Limits {
    std::size_t sessionsPerAddress = 64;
    std::size_t allocationsPerAddress = 16;
    std::size_t listingsPerAddress = 16;
    int wrongCodesPerMinute = 10;
    /// Links to the relay that have not shown a ticket yet.
    std::size_t strangersPerAddress = 32;
    std::size_t allocations = 1000;
    std::size_t listings = 2000;
};

} // namespace services
