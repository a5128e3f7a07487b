/*
 * Carries links and datagrams between simulated devices by moving events through queues in memory.
 * Each socket enters itself in the network's shared list, which joining a host and sending a
 * datagram both search for the receiver. A link is two pipes shared by its ends, one end's way out
 * being the other's way in. A sender stamps an event with its arrival time, and the receiver's
 * `poll` takes it once the virtual clock gets there; datagrams land in the receiver's inbox at
 * once.
 */
#include "engine/net/memory_network.h"

#include <fmt/core.h>

#include <deque>
#include <map>

namespace engine {

/// A port of a device, from the moment it is bound until it is closed.
class MemoryNetwork::Socket {
public:
    // Port 0 asks for a free one: the counter is raised before use, so a network's first such port
    // is 50001. An address that is taken throws before this socket is listed, whether a link or
    // datagrams hold it.
    Socket(Device& device, std::uint16_t port)
        : device(device), address{device.host_, port ? port : ++device.network_.lastFreePort_} {
        for (const Socket* other : all())
            if (other->address == address) throw std::runtime_error(fmt::format("port {} is in use", port));
        all().push_back(this);
    }
    virtual ~Socket() { std::erase(all(), this); }

    std::vector<Socket*>& all() const { return device.network_.sockets_; }
    double now() const { return device.network_.now_; }
    bool losesPacket() const { return device.network_.random_.chance(device.loss); }

    Device& device;
    const Address address;
};

namespace {

using Socket = MemoryNetwork::Socket;
using Device = MemoryNetwork::Device;

/// One direction of a link.
struct Pipe {
    struct Travelling {
        double due;
        Transport::Event event;
    };

    Device* from;
    Device* to;
    double lastClear;
    std::deque<Travelling> queue;
};

class MemoryTransport : public Transport, public Socket {
public:
    MemoryTransport(Device& device, std::uint16_t port, int mostPeers)
        : Socket(device, port), mostPeers_(mostPeers) {}
    ~MemoryTransport() override {
        while (!links_.empty()) MemoryTransport::disconnect(links_.begin()->first);
    }

    // A missing or full listener raises no error: the link then runs from the device to itself and
    // holds only a `Disconnected`, which `poll` reports after twice the device's own delay.
    void join(const Address& remote) {
        MemoryTransport* listener = nullptr;
        for (Socket* socket : all())
            if (socket->address == remote) listener = dynamic_cast<MemoryTransport*>(socket);
        if (listener && int(listener->links_.size()) >= listener->mostPeers_) listener = nullptr;

        Device* other = listener ? &listener->device : &device;
        const Link link{std::make_shared<Pipe>(Pipe{other, &device, now()}),
                        std::make_shared<Pipe>(Pipe{&device, other, now()})};
        links_[kHostPeer] = link;
        push(*link.in, {listener ? Event::Kind::Connected : Event::Kind::Disconnected});
        if (!listener) return;
        listener->links_[++listener->lastId_] = {link.out, link.in};
        push(*link.out, {Event::Kind::Connected});
    }

    std::optional<Event> poll() override {
        for (const auto& [id, link] : links_) {
            auto event = take(*link.in);
            if (!event) continue;
            event->peer = id;
            // This erases the link that the loop stands on, so the loop must not go on after it.
            if (event->kind == Event::Kind::Disconnected) disconnect(event->peer);
            return event;
        }
        return std::nullopt;
    }

    void send(PeerId peer, ByteView packet, Delivery delivery) override {
        if (!links_.contains(peer)) return;
        push(*links_[peer].out, {Event::Kind::Packet, peer, Bytes(packet.begin(), packet.end()), delivery});
    }

    void disconnect(PeerId peer) override {
        if (!links_.contains(peer)) return;
        push(*links_[peer].out, {Event::Kind::Disconnected});
        links_.erase(peer);
    }

    std::uint16_t port() const override { return address.port; }

private:
    struct Link {
        std::shared_ptr<Pipe> in, out;
    };

    void push(Pipe& pipe, Event event) const {
        // With delays of 0.05 and 0.1, an event pushed at 2.0 is due at 2.15; changing a delay
        // later does not move it.
        pipe.queue.push_back({now() + pipe.from->delay + pipe.to->delay, std::move(event)});
    }

    std::optional<Event> take(Pipe& pipe) {
        // `lastClear` moves only when this runs with neither end stalled. If that last happened at
        // 3.0, the link ends at the first poll from 3.0 + `kLinkTimeout` on, and what is still
        // queued is lost.
        if (pipe.from->stalled || pipe.to->stalled) {
            if (now() - pipe.lastClear < kLinkTimeout) return std::nullopt;
            return Event{Event::Kind::Disconnected};
        }
        pipe.lastClear = now();
        // Only the front is looked at, which keeps the order of sending: after a delay is lowered,
        // later packets still wait for earlier ones.
        while (!pipe.queue.empty() && pipe.queue.front().due <= now()) {
            Event event = std::move(pipe.queue.front().event);
            pipe.queue.pop_front();
            if (event.delivery == Delivery::Unreliable && losesPacket()) continue;
            ++device.packetsReceived;
            device.bytesReceived += event.packet.size();
            return event;
        }
        return std::nullopt;
    }

    int mostPeers_;
    std::map<PeerId, Link> links_;
    PeerId lastId_ = kHostPeer;
};

class MemoryDatagrams : public Datagrams, public Socket {
public:
    using Socket::Socket;

    // A host that ends in .255 stands for all devices, the sender's own too if it is bound to that
    // port. A stall at either end drops the datagram for good; delay and loss do not apply.
    void send(const Address& to, ByteView bytes) override {
        const std::string& host = to.isLoopback() ? address.host : to.host;
        for (Socket* socket : all()) {
            auto* receiver = dynamic_cast<MemoryDatagrams*>(socket);
            if (!receiver || receiver->address.port != to.port || device.stalled || receiver->device.stalled)
                continue;
            if (host == receiver->address.host || host.ends_with(".255"))
                receiver->inbox_.push_back({address, Bytes(bytes.begin(), bytes.end())});
        }
    }

    std::optional<Datagram> receive() override {
        if (inbox_.empty()) return std::nullopt;
        Datagram first = std::move(inbox_.front());
        inbox_.pop_front();
        return first;
    }

    std::uint16_t port() const override { return address.port; }

private:
    std::deque<Datagram> inbox_;
};

} // namespace

Device& MemoryNetwork::addDevice() {
    // A list keeps the returned reference valid as more devices are added.
    return devices_.emplace_back(*this, fmt::format("device-{}", devices_.size()));
}

std::unique_ptr<Transport> Device::listen(const Address& local, int mostPeers) {
    return std::make_unique<MemoryTransport>(*this, local.port, mostPeers);
}

std::unique_ptr<Transport> Device::connect(const Address& remote) {
    auto transport = std::make_unique<MemoryTransport>(*this, 0, 0);
    transport->join(remote);
    return transport;
}

std::unique_ptr<Datagrams> Device::openDatagrams(const Address& local) {
    return std::make_unique<MemoryDatagrams>(*this, local.port);
}

} // namespace engine
