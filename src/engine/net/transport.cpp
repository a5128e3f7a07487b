/*
 * Splits text at its first colon into a host and a port, and gives nothing unless both are usable.
 */
#include "engine/net/transport.h"

#include <charconv>

namespace engine {

std::optional<Address> Address::parse(std::string_view text, std::uint16_t defaultPort) {
    const std::size_t colon = text.find(':');
    Address address{std::string(text.substr(0, colon)), defaultPort};
    if (colon != std::string_view::npos) {
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.port);
        // Port 70000 overflows 16 bits and "80x" stops before the end; both are refused.
        if (error != std::errc{} || stop != end) return std::nullopt;
    }
    if (address.host.empty() || address.port == 0) return std::nullopt;
    return address;
}

} // namespace engine
