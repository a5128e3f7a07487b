#pragma once

#include "engine/net/wire.h"

#include <memory>

namespace engine {

enum class Delivery {
    /// Arrives once and in order.
    Reliable,
    /// May be lost or overtaken; for voice.
    Unreliable,
};

/// Names one link of a transport, and is never used again for another.
using PeerId = std::uint32_t;
/// On the joining side, the one link there is.
inline constexpr PeerId kHostPeer = 0;

/// No transport carries a larger packet.
inline constexpr std::size_t kLargestPacket = 1 << 20;
/// A link that has been silent for this many seconds is given up.
inline constexpr float kLinkTimeout = 10;

struct Address {
    /// A name or dotted numbers.
    std::string host;
    std::uint16_t port = 0;

    /// From "HOST" or "HOST:PORT"; nothing when the port is not one.
    static std::optional<Address> parse(std::string_view text, std::uint16_t defaultPort);
    bool isLoopback() const { return host == "localhost" || host.starts_with("127."); }
    bool operator==(const Address&) const = default;
};

/// Carries packets between one listening side and those who joined it. Nothing here blocks.
class Transport {
public:
    struct Event {
        enum class Kind {
            Connected,
            Packet,
            Disconnected,
            /// On a listening side whose links all travel over one link of its own, as through a relay: that
            /// link has ended, and nobody can reach this side any more. It comes once, with no peer, before
            /// the `Disconnected` of each link, so that those ends are known for what they are.
            Unreachable,
        };

        Kind kind;
        PeerId peer;
        Bytes packet;
        Delivery delivery = Delivery::Reliable;
    };

    /// Ends every link.
    virtual ~Transport() = default;

    /// A join that fails is reported as `Disconnected`.
    virtual std::optional<Event> poll() = 0;
    /// Does nothing when the link has ended.
    virtual void send(PeerId peer, ByteView packet, Delivery delivery) = 0;
    /// Ends the link after what was sent before has gone out. This side hears no more of it.
    virtual void disconnect(PeerId peer) = 0;
    /// Puts what was sent on the wire now.
    virtual void flush() {}
    /// The one call that blocks, for a server without frames: until something arrives, or `seconds` have
    /// passed.
    virtual void awaitTraffic(float /*seconds*/) {}

    /// Where a listening transport can be joined; 0 when it has no port of its own.
    virtual std::uint16_t port() const { return 0; }
    /// Empty when it is not known.
    virtual std::string hostOf(PeerId) const { return {}; }
};

/// Single packets without a link, which may be broadcast.
class Datagrams {
public:
    struct Datagram {
        Address sender;
        Bytes bytes;
    };

    virtual ~Datagrams() = default;
    /// One that cannot be sent is lost, like any other.
    virtual void send(const Address& to, ByteView bytes) = 0;
    virtual std::optional<Datagram> receive() = 0;
    virtual std::uint16_t port() const = 0;
};

/// The phone's access to a network. An empty host binds every address and port 0 any free port. Each call
/// throws `std::runtime_error` when the address is taken or unknown.
class Sockets {
public:
    virtual ~Sockets() = default;

    virtual std::unique_ptr<Transport> listen(const Address& local, int mostPeers) = 0;
    virtual std::unique_ptr<Transport> connect(const Address& remote) = 0;
    virtual std::unique_ptr<Datagrams> openDatagrams(const Address& local) = 0;
};

} // namespace engine
