#include "engine/net/udp_sockets.h"

#include <enet/enet.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace engine {

/// Ends the links of closed transports on a thread of its own, so that waiting for the far sides to answer
/// holds no frame, however long a stopped far side stays silent. The sockets own it: they outlive every
/// transport that they made, they must see it finish before they shut the library down, and, being handed in
/// from outside, one set to a phone, they make it no global. A host that is handed over belongs to this
/// thread alone from then on, which is all that the library asks.
class LinkCloser {
public:
    /// Waits for every link still ending, all at once: 200 ms at most after the last host came.
    ~LinkCloser() {
        {
            const std::lock_guard lock(mutex_);
            isShuttingDown_ = true;
        }
        handedOver_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

    /// Ends the host's links, and then destroys it. Only the peers awaited, each of them, end the wait
    /// before its time.
    void close(ENetHost* host, std::unordered_set<ENetPeer*> awaited) {
        if (awaited.empty()) return destroy(host);
        const std::lock_guard lock(mutex_);
        handed_.push_back({host, std::move(awaited), Clock::now() + kLongestWait});
        if (!thread_.joinable()) thread_ = std::thread(&LinkCloser::run, this);
        handedOver_.notify_one();
    }

    /// Until no host is ending its links.
    void awaitEnds() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return handed_.empty() && !isBusy_; });
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kLongestWait{200}, kStep{1};

    struct Closing {
        ENetHost* host;
        std::unordered_set<ENetPeer*> awaited;
        Clock::time_point until;
    };

    static void destroy(ENetHost* host) {
        for (ENetPeer* peer = host->peers; peer < host->peers + host->peerCount; ++peer)
            enet_peer_disconnect_now(peer, 0);
        enet_host_destroy(host);
    }

    /// Whether the wait is over.
    static bool serve(Closing& closing) {
        for (ENetEvent event; enet_host_service(closing.host, &event, 0) > 0;) {
            if (event.packet) enet_packet_destroy(event.packet);
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) closing.awaited.erase(event.peer);
        }
        return closing.awaited.empty() || Clock::now() >= closing.until;
    }

    void run() {
        std::vector<Closing> closing;
        std::unique_lock lock(mutex_);
        for (;;) {
            std::ranges::move(handed_, std::back_inserter(closing));
            handed_.clear();
            isBusy_ = !closing.empty();
            if (!isBusy_) {
                idle_.notify_all();
                if (isShuttingDown_) return;
                handedOver_.wait(lock);
                continue;
            }
            lock.unlock();
            std::erase_if(closing, [](Closing& each) {
                if (!serve(each)) return false;
                destroy(each.host);
                return true;
            });
            std::this_thread::sleep_for(kStep);
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable handedOver_, idle_;
    std::vector<Closing> handed_;
    bool isBusy_ = false, isShuttingDown_ = false;
    std::thread thread_;
};

namespace {

constexpr enet_uint8 kReliableChannel = 0, kUnreliableChannel = 1, kChannelCount = 2;

ENetAddress resolve(const Address& address) {
    ENetAddress resolved{ENET_HOST_ANY, address.port};
    if (!address.host.empty() && enet_address_set_host(&resolved, address.host.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot find the address of \"{}\"", address.host));
    return resolved;
}

Address describe(const ENetAddress& address) {
    char host[64] = {};
    enet_address_get_host_ip(&address, host, sizeof host);
    return {host, address.port};
}

std::runtime_error cannotBind(const Address& local) {
    return std::runtime_error(fmt::format("cannot use UDP port {}: {}", local.port, std::strerror(errno)));
}

/// The library's throttle answers uneven round trips, which frames cause, by dropping voice. The setting is
/// sent to the other side, and would spoil a handshake that is still under way.
void stopThrottling(ENetPeer* connected) {
    enet_peer_throttle_configure(connected, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                 ENET_PEER_PACKET_THROTTLE_SCALE, 0);
}

class UdpTransport : public Transport {
public:
    UdpTransport(LinkCloser& closer, const Address& local, int mostPeers, float linkTimeout)
        : closer_(closer), linkTimeout_(linkTimeout) {
        const ENetAddress bound = resolve(local);
        host_ = enet_host_create(&bound, mostPeers, kChannelCount, 0, 0);
        if (!host_) throw cannotBind(local);
        host_->maximumPacketSize = kLargestPacket;
        host_->maximumWaitingData = 4 * kLargestPacket;
    }

    /// The library drops what a peer has received but not yet handed over when that peer's link ends, so an
    /// end that arrives with the last packets, as after a busy moment on the far side, would lose them: a
    /// host's word that it leaves, say. So each link ends only once what was sent on it is acknowledged, or
    /// after a moment.
    ~UdpTransport() override {
        // Links that were ended one at a time, as when a guest is sent away with the reason, may still be
        // sending their last words; they are awaited too.
        std::unordered_set<ENetPeer*> awaited;
        for (ENetPeer* peer = host_->peers; peer < host_->peers + host_->peerCount; ++peer) {
            if (peer->state == ENET_PEER_STATE_CONNECTED) enet_peer_disconnect_later(peer, 0);
            if (peer->state == ENET_PEER_STATE_DISCONNECT_LATER ||
                peer->state == ENET_PEER_STATE_DISCONNECTING)
                awaited.insert(peer);
        }
        closer_.close(host_, std::move(awaited));
    }

    void join(const Address& remote) {
        const ENetAddress address = resolve(remote);
        adopt(enet_host_connect(host_, &address, kChannelCount, 0), kHostPeer);
        isJoining_ = true;
    }

    std::optional<Event> poll() override {
        for (ENetEvent event; enet_host_service(host_, &event, 0) > 0;) {
            Bytes packet;
            if (event.packet) {
                packet.assign(event.packet->data, event.packet->data + event.packet->dataLength);
                enet_packet_destroy(event.packet);
            }
            if (event.type == ENET_EVENT_TYPE_CONNECT) stopThrottling(event.peer);
            if (event.type == ENET_EVENT_TYPE_CONNECT && !isJoining_) adopt(event.peer, ++lastId_);
            const auto known = ids_.find(event.peer);
            if (known == ids_.end()) continue;
            const PeerId id = known->second;
            if (event.type == ENET_EVENT_TYPE_CONNECT) return Event{Event::Kind::Connected, id};
            if (event.type == ENET_EVENT_TYPE_RECEIVE)
                return Event{Event::Kind::Packet, id, std::move(packet),
                             event.channelID == kReliableChannel ? Delivery::Reliable : Delivery::Unreliable};
            forget(id);
            return Event{Event::Kind::Disconnected, id};
        }
        return std::nullopt;
    }

    void send(PeerId id, ByteView bytes, Delivery delivery) override {
        const auto peer = peers_.find(id);
        if (peer == peers_.end()) return;
        const bool reliable = delivery == Delivery::Reliable;
        ENetPacket* packet = enet_packet_create(
            bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
        if (enet_peer_send(peer->second, reliable ? kReliableChannel : kUnreliableChannel, packet) != 0)
            enet_packet_destroy(packet);
    }

    void disconnect(PeerId id) override {
        if (!peers_.contains(id)) return;
        enet_peer_disconnect_later(peers_[id], 0);
        forget(id);
    }

    void flush() override { enet_host_flush(host_); }
    void awaitTraffic(float seconds) override {
        enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
        enet_socket_wait(host_->socket, &condition, enet_uint32(seconds * 1000));
    }
    std::uint16_t port() const override { return host_->address.port; }
    std::string hostOf(PeerId id) const override {
        return peers_.contains(id) ? describe(peers_.at(id)->address).host : "";
    }

private:
    void adopt(ENetPeer* peer, PeerId id) {
        // The library's own limit counts retries, which run out within a second on a fast link.
        const auto milliseconds = enet_uint32(linkTimeout_ * 1000);
        enet_peer_timeout(peer, 0, milliseconds * 7 / 10, milliseconds);
        peers_[id] = peer;
        ids_[peer] = id;
    }

    void forget(PeerId id) {
        ids_.erase(peers_[id]);
        peers_.erase(id);
    }

    LinkCloser& closer_;
    float linkTimeout_;
    ENetHost* host_;
    std::unordered_map<PeerId, ENetPeer*> peers_;
    std::unordered_map<ENetPeer*, PeerId> ids_;
    PeerId lastId_ = kHostPeer;
    bool isJoining_ = false;
};

class UdpDatagrams : public Datagrams {
public:
    explicit UdpDatagrams(const Address& local) {
        const ENetAddress bound = resolve(local);
        socket_ = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
        if (socket_ == ENET_SOCKET_NULL || enet_socket_bind(socket_, &bound) != 0) {
            const auto failure = cannotBind(local);
            enet_socket_destroy(socket_);
            throw failure;
        }
        enet_socket_set_option(socket_, ENET_SOCKOPT_NONBLOCK, 1);
        enet_socket_set_option(socket_, ENET_SOCKOPT_BROADCAST, 1);
    }
    ~UdpDatagrams() override { enet_socket_destroy(socket_); }

    void send(const Address& to, ByteView bytes) override {
        const ENetAddress address = resolve(to);
        const ENetBuffer buffer{const_cast<std::uint8_t*>(bytes.data()), bytes.size()};
        enet_socket_send(socket_, &address, &buffer, 1);
    }

    std::optional<Datagram> receive() override {
        std::uint8_t bytes[1500];
        ENetBuffer buffer{bytes, sizeof bytes};
        ENetAddress sender;
        const int size = enet_socket_receive(socket_, &sender, &buffer, 1);
        if (size <= 0) return std::nullopt;
        return Datagram{describe(sender), Bytes(bytes, bytes + size)};
    }

    std::uint16_t port() const override {
        ENetAddress bound{};
        enet_socket_get_address(socket_, &bound);
        return bound.port;
    }

private:
    ENetSocket socket_;
};

} // namespace

UdpSockets::UdpSockets() {
    if (enet_initialize() != 0) throw std::runtime_error("cannot start the network");
    closer_ = std::make_unique<LinkCloser>();
}

UdpSockets::~UdpSockets() {
    closer_.reset();
    enet_deinitialize();
}

std::unique_ptr<Transport> UdpSockets::listen(const Address& local, int mostPeers) {
    // A host that is still ending its links holds its port, which a server that starts again asks for.
    if (local.port != 0) closer_->awaitEnds();
    return std::make_unique<UdpTransport>(*closer_, local, mostPeers, linkTimeout);
}

std::unique_ptr<Transport> UdpSockets::connect(const Address& remote) {
    auto transport = std::make_unique<UdpTransport>(*closer_, Address{}, 1, linkTimeout);
    transport->join(remote);
    return transport;
}

std::unique_ptr<Datagrams> UdpSockets::openDatagrams(const Address& local) {
    return std::make_unique<UdpDatagrams>(local);
}

} // namespace engine
