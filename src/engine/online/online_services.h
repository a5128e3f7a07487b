#pragma once

#include "engine/formats/json.h"
#include "engine/net/transport.h"
#include "engine/online/local_services.h"
#include "engine/web/web.h"

namespace engine {

/// A room on the relay, as its host or a joiner holds it. It lasts while its host is linked to the relay.
struct Allocation {
    std::string joinCode;
    /// An id such as "europe-west4".
    std::string region;
    /// The secret that admits this phone.
    std::string ticket;
    bool isHost = false;
};

/// The client of the relay service: `shared<OnlineServices>()`, over the provided `Web` and `Sockets`.
///
///     const Pending<Allocation> room = online.allocate(6);
///     co_await room.settled();
///     if (!room.failed()) manager.startHost(online.openTransport(room.value()));
class OnlineServices {
public:
    explicit OnlineServices(Runtime& runtime) : runtime_(runtime), web_(runtime.shared<WebClient>()) {}

    Address address{"localhost", kServicesPort};

    /// The web address of a path, such as "/config.json".
    std::string url(std::string_view path) const;

    /// Needs no network, and fails only on a phone that has no way to reach one. Succeeds with true.
    Pending<bool> start();
    bool isStarted() const { return isStarted_; }

    /// Anonymous. The calls below sign in by themselves when the services do not know this phone, as after
    /// their restart. Succeeds with true.
    Pending<bool> signIn();
    bool isSignedIn() const { return !token_.empty(); }

    /// A room that `size` phones may join beside its host.
    Pending<Allocation> allocate(int size);
    /// Capitals and the blanks around the code do not matter. It takes no place in the room yet.
    Pending<Allocation> join(std::string joinCode);
    /// Fails once the relay no longer has the host's room.
    Pending<std::string> joinCodeOf(const Allocation& hosted);

    /// For `startHost` or `startClient`, whichever the allocation is for. Throws as `Sockets::connect` does.
    std::unique_ptr<Transport> openTransport(const Allocation& allocation) const;

private:
    using Success = std::function<void(const Json& answer)>;
    using Failure = std::function<void(std::string reason)>;

    void renewToken(std::function<void()> then, Failure fail);
    void call(std::string action, Json::Record arguments, Success succeed, Failure fail,
              bool maySignIn = true);
    Pending<Allocation> askForRoom(std::string action, Json::Record arguments, bool asHost);

    Runtime& runtime_;
    WebClient& web_;
    std::string token_;
    bool isStarted_ = false;
};

} // namespace engine
