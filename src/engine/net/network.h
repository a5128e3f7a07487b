#pragma once

#include "engine/net/identity.h"

#include <map>

namespace engine {

class Client;
class Server;

/// One phone's part in a networked game: none, a client, or the host, which is server and client at once.
///
/// Calls and variable changes reach a peer in the order in which they were made. A scene change is one more
/// message in that order, so nothing that is sent around it is lost.
class Network : public System {
public:
    explicit Network(Runtime& runtime);
    ~Network() override;

    /// Every peer must allow a template before the host spawns it.
    void allowSpawning(Template recipe);
    const std::map<std::string_view, Template>& spawnable() const { return spawnable_; }

    void startHost(std::unique_ptr<Transport> transport, std::string_view firstScene);
    void startClient(std::unique_ptr<Transport> transport);
    /// Leaves the game before the next message is handled, and destroys every spawned object.
    void stop() { stopping_ = isClient(); }
    /// On a client: the host has said that it is closing, so the end of the link that follows raises no
    /// `linkEnded`.
    void expectLinkEnd();

    bool isServer() const { return server_ != nullptr; }
    /// True from the start of joining, and on the host too.
    bool isClient() const { return client_ != nullptr; }
    bool isConnected() const;
    /// This phone is in the game's scene and may send commands.
    bool isReady() const;

    Identity* localPlayer() const { return localPlayer_.get(); }
    /// Null when no such object is spawned here.
    Identity* resolve(NetId id) const;

    // The rest of this block is for the host only, and throws elsewhere.

    /// Gives an instantiated template to every peer. What is set on it before the next call or the end of the
    /// frame, its pose too, travels with it.
    Object& spawn(Object& object, Connection* owner = nullptr);
    /// Spawns the connection's player object, and lets it see all the others.
    void addPlayer(Connection& connection, Object& player);
    /// Destroys the object on every peer. Handles to it that arrive from now on read as empty.
    void destroy(Object& object);
    /// Every peer loads the scene, the host at the start of its next frame. The objects that the host keeps
    /// across loads survive everywhere.
    void changeScene(std::string_view name);
    bool isChangingScene() const;
    /// The host's own comes first.
    std::vector<Connection*> connections() const;
    /// Where the game can be joined; 0 behind a relay.
    std::uint16_t port() const;
    /// One message as `protocol.h` lays it out.
    void sendRaw(Connection& connection, ByteView message);
    /// On a guest, at once: reads a packet as though the host had sent it. For tests that speak for a host.
    void readFromHost(ByteView packet);

    /// A custom message is a record with `fields()` and a `static constexpr std::uint8_t kMessageId`.
    /// The ids from 250 up are the engine's own.
    template <class Record>
    void sendToHost(const Record& record, Delivery delivery = Delivery::Reliable) {
        sendCustom(nullptr, Writer().write(MessageKind::Custom, Record::kMessageId, record).bytes, delivery);
    }
    template <class Record>
    void sendTo(Connection& connection, const Record& record, Delivery delivery = Delivery::Reliable) {
        sendCustom(&connection, Writer().write(MessageKind::Custom, Record::kMessageId, record).bytes,
                   delivery);
    }
    /// Replaces the handler for such records from the host. It goes away with its owner.
    template <class Record>
    void onMessageFromHost(Component& owner, std::function<void(const Record&)> handler) {
        fromHost_[Record::kMessageId] =
            decoderFor<Record>(owner, [handler](Connection*, const Record& record) { handler(record); });
    }
    template <class Record>
    void onMessageFromClient(Component& owner, std::function<void(Connection&, const Record&)> handler) {
        fromClient_[Record::kMessageId] = decoderFor<Record>(
            owner, [handler](Connection* sender, const Record& record) { handler(*sender, record); });
    }

    /// On the host: a ready client has no player object and asks for one.
    Signal<Connection&> playerRequested;
    /// On the host: a client is gone, and so are the objects that it owned.
    Signal<> connectionEnded;
    /// On a client: its link to the host has ended without its asking or being told, because the host
    /// stopped, vanished or dropped it, or sent a message that this phone cannot read. The game is still all
    /// there; this phone leaves it right after.
    Signal<> linkEnded;
    /// On the host: nobody can reach the game any more, because the link that carried all of its links, a
    /// relay's, has ended. The guests' links end right after; the game goes on here.
    Signal<> unreachable;
    /// This phone has left the game, for whatever reason.
    Signal<> stopped;

private:
    friend class Client;
    friend class Identity;
    friend class Member;
    friend class Server;

    using Decoder = std::function<void(Connection* sender, Reader&)>;

    template <class Record, class Handler>
    static Decoder decoderFor(Ref<Component> owner, Handler handler) {
        return [owner, handler](Connection* sender, Reader& in) {
            const auto values = in.readWhole<Record>();
            if (owner) owner->guarded([&] { handler(sender, std::get<0>(values)); });
        };
    }

    void receive() override;
    void send() override;
    void shutDown() override;

    Server& server() const;
    void sendCustom(Connection* to, const Bytes& message, Delivery delivery);
    void receiveCustom(Connection* sender, Reader& in);
    /// Reads a member's address. Null when its object or component is gone, which is no fault of the sender.
    Member* findMember(Reader& in, MessageKind kind) const;
    /// Loads the scene and returns its identities in build order, switched off until they are spawned.
    std::vector<Ref<Identity>> loadScene(int index);
    void remember(Identity& identity, NetId id, std::uint8_t flags);
    void forget(Identity& identity);
    void stopIfAsked();

    Runtime& runtime_;
    std::unique_ptr<Server> server_;
    std::unique_ptr<Client> client_;
    std::map<std::string_view, Template> spawnable_;
    std::map<NetId, Ref<Identity>> spawned_;
    std::map<std::uint8_t, Decoder> fromHost_, fromClient_;
    Ref<Identity> localPlayer_;
    bool stopping_ = false;
};

} // namespace engine
