/*
 * Declares the host's half of the network: receive takes in packets, while takeLocalPackets and
 * send hand out what has gathered for the host's own client and for the others. In between, work
 * waits in the members: a scene change in nextScene_, new objects in unannounced_, altered
 * variables in changed_, and messages in the outboxes or heldBack_.
 */
#pragma once

#include "engine/net/network.h"

namespace engine {

/// The host's half of `Network`.
class Server {
public:
    Server(Network& network, std::unique_ptr<Transport> transport);

    void receive(const std::vector<Bytes>& fromOwnClient);
    std::vector<Bytes> takeLocalPackets();
    void send();
    /// Ends every link; what is posted after this goes nowhere.
    void close();

    void spawn(Identity& identity, Connection* owner, bool asPlayer);
    void announceDestruction(NetId id);
    void changeScene(std::string_view name);
    bool isChangingScene() const { return nextScene_.has_value(); }
    std::vector<Connection*> connections() const;
    std::uint16_t port() const { return transport_->port(); }

    void post(Connection& to, const Bytes& message, Delivery delivery = Delivery::Reliable);
    void postToAll(const Bytes& message);
    void noteChange(Member& variable);

private:
    // The part guards the pointer: once it is gone, variable must not be followed.
    struct Changed {
        Ref<Networked> part;
        Member* variable;
    };

    Connection* find(PeerId peer) const;
    void accept(PeerId peer);
    void endClosingConnections();
    void readPacket(Connection& sender, ByteView packet);
    void handle(Connection& sender, Reader message);
    void handleMember(Connection& sender, MessageKind kind, Reader& message);

    void loadNextScene();
    Bytes sceneMessage(const std::vector<NetId>& survivors) const;
    void start(const std::vector<Ref<Identity>>& identities);
    /// Runs `write` now, or once the objects that are starting have been announced.
    void inOrder(std::function<void()> write);
    void announceState();
    void announceSpawns(Connection& to, const std::vector<Ref<Identity>>& identities) const;
    static std::uint8_t flagsFor(const Connection& viewer, const Identity& identity);
    static Bytes describe(const Connection& viewer, const Identity& identity);

    Network& network_;
    Runtime& runtime_;
    std::unique_ptr<Transport> transport_;
    // The first is the host's own client. Pointers keep each Connection in place when the vector
    // grows.
    std::vector<std::unique_ptr<Connection>> connections_;
    NetId lastId_ = 0;
    std::optional<int> nextScene_;
    // Goes out in each LoadScene and comes back in Ready, which tells a late answer from a current
    // one.
    std::uint32_t sceneChanges_ = 0;

    std::vector<Ref<Identity>> unannounced_;
    std::vector<Changed> changed_;
    // Above 0 while start runs; a spawn inside it nests.
    int startDepth_ = 0;
    std::vector<std::function<void()>> heldBack_;
};

} // namespace engine
