#pragma once

#include "engine/net/network.h"

namespace engine {

/// The client's half of `Network`. The host's own has no transport: `Network` hands its packets across.
class Client {
public:
    Client(Network& network, std::unique_ptr<Transport> transport);

    bool isConnected() const { return connected_; }
    bool isReady() const { return ready_; }
    void expectEnd() { endExpected_ = true; }

    void receive(const std::vector<Bytes>& fromOwnServer);
    void post(const Bytes& message, Delivery delivery = Delivery::Reliable);
    std::vector<Bytes> takeLocalPackets() { return outbox_.take(); }
    void send();
    void readPacket(ByteView packet);

private:
    /// The host ended the link, or sent what this phone cannot read: either way the game is over for it.
    void leaveUnasked();
    void handle(Reader message);
    void enterScene(Reader& message);
    void spawn(Reader& message);
    Identity* recreate(NetId id, Reader& description);
    void destroy(NetId id);

    Network& network_;
    Runtime& runtime_;
    std::unique_ptr<Transport> transport_;
    Outbox outbox_;
    std::vector<Ref<Identity>> sceneObjects_;
    bool connected_;
    bool ready_ = false;
    bool endExpected_ = false;
};

} // namespace engine
