#pragma once

#include "engine/online/local_services.h"
#include "services/backend.h"

namespace services {

/// The services on real sockets: HTTPS and the relay on one port number. It serves, on threads of its own,
/// from its construction until its destruction.
class Server {
public:
    struct Options {
        /// Port 0 takes any that is free.
        engine::Address bind{"127.0.0.1", engine::kServicesPort};
        std::string stateFolder = engine::defaultServicesFolder();
        /// With neither, a certificate for this machine is made in the state folder.
        std::string certificateFile;
        std::string keyFile;
        Settings settings;
    };

    /// Throws `std::runtime_error` when the address or the certificate cannot be used.
    explicit Server(Options options);
    ~Server();

    std::uint16_t port() const;

private:
    class Running;

    std::unique_ptr<Running> running_;
};

} // namespace services
