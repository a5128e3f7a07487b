#pragma once

#include "engine/net/memory_network.h"
#include "engine/online/online_services.h"
#include "engine/web/internet.h"
#include "rig/test_runtime.h"
#include "services/backend.h"

namespace rig {

/// The real services program on a free loopback port, with a state folder of its own.
///
///     ServicesProcess services;
///     Internet web(services.trust());
///     phone.provide<Web>(web);
///     phone.provide<Sockets>(udpSockets);
///     phone.shared<OnlineServices>().address = services.address();
class ServicesProcess {
public:
    /// `configuration` is a JSON object whose keys replace those of the configuration document.
    explicit ServicesProcess(const std::string& configuration = "{}");
    ServicesProcess(const ServicesProcess&) = delete;
    ~ServicesProcess() { stop(); }

    const Address& address() const { return address_; }
    const std::string& stateFolder() const { return folder_.path(); }
    Trust trust() const { return {.localCertificate = servicesCertificate(stateFolder())}; }

    /// Fails the test unless the program ends with status 0.
    void stop();
    /// Freezes or thaws the program, as a stalled network would.
    void setStalled(bool stalled) const;

private:
    TemporaryFolder folder_;
    Address address_;
    int process_ = 0;
};

/// Calls `step` until `isDone`, giving real sockets a moment in between. False when it gives up.
bool pumpUntil(const std::function<void()>& step, const std::function<bool()>& isDone);

/// The same services inside the test, on a memory network and the virtual clock.
///
///     web.respond = [&](const WebRequest& request) { return services.answer(request); };
///     phone.shared<OnlineServices>().address = services.address();
class MemoryServices {
public:
    explicit MemoryServices(MemoryNetwork& network, services::Settings settings = {});

    const Address& address() const { return address_; }
    Reply answer(const WebRequest& request, const std::string& sender = "a phone");
    /// Call it in every frame.
    void advance(float seconds);
    /// The relay's links carry nothing, and end after `kLinkTimeout`, as with a relay that is stopped; the
    /// web part still answers.
    void setRelayStalled(bool stalled) { device_.stalled = stalled; }

private:
    MemoryNetwork::Device& device_;
    Address address_;
    std::unique_ptr<Transport> transport_;
    services::Backend backend_;
    double now_ = 0;
};

} // namespace rig
