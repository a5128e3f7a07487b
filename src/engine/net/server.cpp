/*
 * Runs the host's side of a networked game: it applies what clients send, loads scenes, spawns
 * objects and tells the clients. Input enters through receive; output gathers in each connection's
 * outbox until takeLocalPackets or send empties it. Reliable messages pass through inOrder, which
 * first lets announceState write the pending spawns and variable changes, so that clients hear of
 * an object before they get messages about it. While objects are starting, such messages wait in
 * heldBack_.
 */
#include "engine/net/server.h"

#include "engine/net/networked.h"

#include <algorithm>

namespace engine {

Server::Server(Network& network, std::unique_ptr<Transport> transport)
    : network_(network), runtime_(network.runtime_), transport_(std::move(transport)) {
    // The host's own client is the first connection and has peer number 0. UdpTransport counts the
    // links it accepts from 1, so find cannot confuse them.
    connections_.push_back(std::make_unique<Connection>(kHostPeer));
}

void Server::receive(const std::vector<Bytes>& fromOwnClient) {
    // A requested scene loads before any packet is read, so the packets meet the new scene and its
    // change number.
    if (nextScene_) loadNextScene();
    for (const Bytes& packet : fromOwnClient) readPacket(*connections_.front(), packet);
    while (const auto event = transport_->poll()) {
        if (event->kind == Transport::Event::Kind::Unreachable) {
            runtime_.log().info("the game can no longer be reached");
            network_.unreachable();
            continue;
        }
        Connection* sender = find(event->peer);
        if (event->kind == Transport::Event::Kind::Connected)
            accept(event->peer);
        else if (sender && event->kind == Transport::Event::Kind::Packet)
            readPacket(*sender, event->packet);
        else if (sender)
            sender->disconnect();
    }
    // Connections are erased here, after the loop, so a sender found above stays valid while its
    // packet is handled.
    endClosingConnections();
}

std::vector<Bytes> Server::takeLocalPackets() {
    announceState();
    return connections_.front()->outbox_.take();
}

void Server::send() {
    announceState();
    for (const auto& connection : connections_)
        if (!connection->isLocal()) connection->outbox_.sendTo(*transport_, connection->peer());
    transport_->flush();
}

void Server::close() {
    for (const auto& connection : connections_) connection->observing_ = false;
}

std::vector<Connection*> Server::connections() const {
    std::vector<Connection*> all;
    for (const auto& connection : connections_) all.push_back(connection.get());
    return all;
}

Connection* Server::find(PeerId peer) const {
    for (const auto& connection : connections_)
        if (connection->peer() == peer) return connection.get();
    return nullptr;
}

void Server::accept(PeerId peer) {
    runtime_.log().info("client {} connected", peer);
    post(*connections_.emplace_back(std::make_unique<Connection>(peer)), sceneMessage({}));
}

void Server::endClosingConnections() {
    for (Connection* connection : connections()) {
        if (!connection->closing_) continue;
        runtime_.log().info("client {} left", connection->peer());
        // What is still in the outbox goes out first, since disconnect lets only earlier sends
        // finish.
        connection->outbox_.sendTo(*transport_, connection->peer());
        transport_->disconnect(connection->peer());
        // The loop runs over a copy, because destroying may change spawned_. The objects go while
        // their owner still exists; its connection is erased afterwards.
        for (const auto& [id, identity] : std::map(network_.spawned_))
            if (identity && identity->owner() == connection) network_.destroy(identity->object());
        runtime_.world().destroyDoomed();
        std::erase_if(connections_, [&](const auto& held) { return held.get() == connection; });
        network_.connectionEnded();
    }
}

void Server::readPacket(Connection& sender, ByteView packet) {
    try {
        if (packet.size() > kLargestClientPacket && !sender.closing_)
            throw MalformedMessage("it is too large");
        // Blocks before a bad one have already taken effect; those after it stay unread, as do
        // those after one that makes the sender close.
        for (Reader in(packet, &network_); in.remaining() > 0 && !sender.closing_;)
            handle(sender, in.block());
    } catch (const MalformedMessage& fault) {
        // From the host's own client it can only be a fault of ours.
        if (sender.isLocal())
            runtime_.log().error("the host sent itself a bad message: {}", fault.what());
        else
            runtime_.log().warn("client {} is dropped for a bad message: {}", sender.peer(), fault.what());
        sender.disconnect();
    }
}

void Server::handle(Connection& sender, Reader message) {
    switch (const auto kind = message.read<MessageKind>()) {
    case MessageKind::Ready:
        // Only the latest change counts: when sceneChanges_ is 2, a late answer of 1 leaves the
        // client not ready.
        sender.ready_ = std::get<0>(message.readWhole<std::uint32_t>()) == sceneChanges_;
        return;
    case MessageKind::RequestPlayer:
        message.expectEnd();
        // One that is not ready asks again after the scene change that is on its way.
        if (sender.ready_ && !sender.player()) network_.playerRequested(sender);
        return;
    case MessageKind::Command:
    case MessageKind::Variable: return handleMember(sender, kind, message);
    case MessageKind::Custom: return network_.receiveCustom(&sender, message);
    default: throw MalformedMessage("it is of no known kind");
    }
}

void Server::handleMember(Connection& sender, MessageKind kind, Reader& message) {
    Member* member = network_.findMember(message, kind);
    // An object can be gone by the time a message for it arrives, so this drops the message but
    // not the client.
    if (!member || !sender.observing_) return;
    if (member->mayBeSentBy(sender)) {
        member->receive(message, &sender);
        member->settle();
    } else {
        runtime_.log().warn("client {} may not control {}", sender.peer(), member->part().object().path());
    }
}

void Server::changeScene(std::string_view name) {
    const int index = runtime_.scenes().indexOf(name);
    if (index < 0) throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
    // The load waits for the next receive; a second request before then replaces this one.
    nextScene_ = index;
}

Bytes Server::sceneMessage(const std::vector<NetId>& survivors) const {
    const int index = nextScene_.value_or(runtime_.scenes().activeIndex());
    return Writer().write(MessageKind::LoadScene, sceneChanges_, std::int32_t(index), survivors).bytes;
}

void Server::loadNextScene() {
    runtime_.world().destroyDoomed();
    std::vector<NetId> survivors;
    for (const auto& [id, identity] : network_.spawned_)
        if (identity && identity->object().isKeptAcrossLoads()) survivors.push_back(id);
    // Raised before the messages are written, so each carries the new number. They are posted
    // before the load, so LoadScene precedes the new scene's spawns.
    ++sceneChanges_;
    for (const auto& connection : connections_) {
        connection->ready_ = false;
        post(*connection, sceneMessage(survivors));
    }

    // nextScene_ is emptied before the load begins, so a change requested during it is kept for
    // the next receive.
    const auto identities = network_.loadScene(*std::exchange(nextScene_, std::nullopt));
    // Ids count up from 1, since an id of 0 means not spawned.
    for (const Ref<Identity>& identity : identities) network_.remember(*identity, ++lastId_, 0);
    start(identities);
}

void Server::spawn(Identity& identity, Connection* owner, bool asPlayer) {
    identity.bind();
    if (identity.id()) throw std::logic_error(identity.object().path() + " is already spawned");
    if (!network_.spawnable_.contains(identity.templateName_))
        throw std::logic_error(fmt::format("\"{}\" is not allowed to be spawned", identity.templateName_));
    // flagsFor reads the owner and the player, so both are set before it runs: the host's own
    // player gets 1 | 2 = 3. With asPlayer, the owner must not be null.
    identity.owner_ = owner;
    if (asPlayer) owner->player_ = identity;
    network_.remember(identity, ++lastId_, flagsFor(*connections_.front(), identity));
    start({identity});
}

// Reliable messages posted while objects start are held back until the outermost start ends. If
// onStartServer spawns another object, the depth goes 1, 2, 1, 0; only at 0 do they run, through
// inOrder, which announces the new objects first.
void Server::start(const std::vector<Ref<Identity>>& identities) {
    unannounced_.insert(unannounced_.end(), identities.begin(), identities.end());
    ++startDepth_;
    for (const Ref<Identity>& identity : identities)
        if (identity->sceneSlot_) identity->object().setActive(identity->activeInScene_);
    // A loop of its own, so that every scene object has its active state before any part is told.
    for (const Ref<Identity>& identity : identities) identity->tellParts(&Networked::onStartServer);
    if (--startDepth_ == 0)
        for (auto& write : std::exchange(heldBack_, {})) inOrder(std::move(write));
}

void Server::announceDestruction(NetId id) {
    postToAll(Writer().write(MessageKind::Destroy).compact(id).bytes);
}

void Server::post(Connection& to, const Bytes& message, Delivery delivery) {
    // This bypasses both the outbox and inOrder, so the message may arrive before the spawn of an
    // object it concerns. The host's own client gets even these through its outbox.
    if (delivery == Delivery::Unreliable && !to.isLocal())
        return sendUnreliably(*transport_, to.peer(), message);
    inOrder([receiver = Ref(to), message] {
        if (receiver) receiver->outbox_.add(message);
    });
}

void Server::postToAll(const Bytes& message) {
    inOrder([this, message] {
        // Who observes is looked up when the write runs, so a client that announceState has just
        // let in gets the message too.
        for (const auto& connection : connections_)
            if (connection->observing_) connection->outbox_.add(message);
    });
}

void Server::inOrder(std::function<void()> write) {
    if (startDepth_ > 0) return heldBack_.push_back(std::move(write));
    announceState();
    write();
}

void Server::noteChange(Member& variable) {
    changed_.push_back({variable.part(), &variable});
}

void Server::announceState() {
    const auto fresh = std::exchange(unannounced_, {});
    for (const auto& connection : connections_) {
        if (connection->observing_) {
            announceSpawns(*connection, fresh);
        } else if (connection->player() && !network_.stopping_) {
            // A connection begins to observe once it has a player, and gets all spawned objects at
            // once; later calls give it only the fresh ones.
            connection->observing_ = true;
            std::vector<Ref<Identity>> everything;
            for (const auto& [id, identity] : network_.spawned_) everything.push_back(identity);
            // The other players start first, and the newcomer's own last, in a world that is all there.
            std::ranges::stable_partition(everything, [&](const Ref<Identity>& identity) {
                // Only objects owned by another connection move ahead; unowned ones and the
                // newcomer's own follow in the order they had.
                return identity && identity->owner() && identity->owner() != connection.get();
            });
            announceSpawns(*connection, everything);
        }
    }
    // A spawn already carries the current values, so these changes are taken here and not sent
    // again below.
    for (const Ref<Identity>& identity : fresh)
        if (identity) identity->forEachVariable([](Member& variable) { variable.takeChange(); });

    for (const auto& [part, variable] : std::exchange(changed_, {})) {
        // The part is tested first, because the variable may be touched only while its part
        // exists.
        if (!part || !variable->takeChange() || !part->netId()) continue;
        const Bytes message = variable->valueMessage();
        for (const auto& connection : connections_) {
            const bool wroteIt =
                variable->sender() == Sender::Owner && part->identity().owner() == connection.get();
            if (connection->observing_ && !connection->isLocal() && !wroteIt)
                connection->outbox_.add(message);
        }
    }
}

void Server::announceSpawns(Connection& to, const std::vector<Ref<Identity>>& identities) const {
    if (identities.empty()) return;
    Writer message;
    message.write(MessageKind::Spawn);
    for (const Ref<Identity>& identity : identities)
        if (identity && identity->id()) message.block(describe(to, *identity));
    to.outbox_.add(message.bytes);
}

std::uint8_t Server::flagsFor(const Connection& viewer, const Identity& identity) {
    return (identity.owner() == &viewer ? kOwnedFlag : 0) | (viewer.player() == &identity ? kPlayerFlag : 0);
}

Bytes Server::describe(const Connection& viewer, const Identity& identity) {
    Writer out;
    out.compact(identity.id());
    if (viewer.isLocal()) return out.bytes; // it shares the server's objects

    const Object& object = identity.object();
    // An object of the scene is placed relative to its parent, any other in the world; the scale
    // is local for both.
    const Pose pose =
        identity.sceneSlot_ ? Pose{object.localPosition(), object.localRotation()} : object.pose();
    out.compact(identity.sceneSlot_);
    out.write(identity.templateName_, flagsFor(viewer, identity), pose.position, pose.rotation,
              object.localScale());
    identity.forEachVariable([&](Member& variable) { out.block(variable.valueMessage()); });
    return out.bytes;
}

} // namespace engine
