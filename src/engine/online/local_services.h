#pragma once

#include <cstdint>
#include <string>

/// What the game and the services agree on, so that they find each other on one machine without options.
namespace engine {

/// TCP for the web and UDP for the relay.
inline constexpr std::uint16_t kServicesPort = 8443;

/// Where the services keep their state unless they are told otherwise.
std::string defaultServicesFolder();

/// The certificate that the services make for themselves.
inline std::string servicesCertificate(const std::string& folder = defaultServicesFolder()) {
    return folder + "/cert.pem";
}

} // namespace engine
