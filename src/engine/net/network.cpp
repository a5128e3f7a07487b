/*
 * Takes this phone into and out of a game, and routes calls to the server, the client or the
 * spawned objects. A host has both `server_` and `client_`, a guest only `client_`, so
 * `isClient()` holds in either role. `receive` lets both read their packets, and `send` passes out
 * what they have to say. `remember` and `forget` keep the table that turns ids into objects.
 * `stop` only sets a flag, so a handler that calls it does not destroy the server or client it
 * runs in.
 */
#include "engine/net/network.h"

#include "engine/net/client.h"
#include "engine/net/networked.h"
#include "engine/net/server.h"

namespace engine {

Network::Network(Runtime& runtime) : runtime_(runtime) {}

// Defined here because the header only declares `Client` and `Server`, and deleting them through
// their pointers needs the whole types.
Network::~Network() = default;

void Network::allowSpawning(Template recipe) {
    const auto [known, isNew] = spawnable_.try_emplace(recipe.name, recipe);
    if (!isNew && known->second.build != recipe.build)
        throw std::logic_error(fmt::format("two templates are called \"{}\"", recipe.name));
}

void Network::startHost(std::unique_ptr<Transport> transport, std::string_view firstScene) {
    if (isClient()) throw std::logic_error("this phone is already in a game");
    server_ = std::make_unique<Server>(*this, std::move(transport));
    client_ = std::make_unique<Client>(*this, nullptr);
    server_->changeScene(firstScene);
}

void Network::startClient(std::unique_ptr<Transport> transport) {
    if (isClient()) throw std::logic_error("this phone is already in a game");
    client_ = std::make_unique<Client>(*this, std::move(transport));
}

void Network::expectLinkEnd() {
    if (client_) client_->expectEnd();
}

bool Network::isConnected() const {
    return client_ && client_->isConnected();
}

bool Network::isReady() const {
    return client_ && client_->isReady();
}

Identity* Network::resolve(NetId id) const {
    const auto found = spawned_.find(id);
    return found == spawned_.end() ? nullptr : found->second.get();
}

Object& Network::spawn(Object& object, Connection* owner) {
    server().spawn(object.require<Identity>(), owner, false);
    return object;
}

void Network::addPlayer(Connection& connection, Object& player) {
    server().spawn(player.require<Identity>(), &connection, true);
}

void Network::destroy(Object& object) {
    server();
    // Nested identities have ids of their own. Each is forgotten before the object is destroyed,
    // so its stop callbacks still find it in place.
    for (Identity* identity : object.allInChildren<Identity>(Inactive::Include)) forget(*identity);
    object.destroy();
}

void Network::changeScene(std::string_view name) {
    server().changeScene(name);
}

bool Network::isChangingScene() const {
    return server().isChangingScene();
}

std::vector<Connection*> Network::connections() const {
    return server().connections();
}

std::uint16_t Network::port() const {
    return server().port();
}

void Network::sendRaw(Connection& connection, ByteView message) {
    server().post(connection, {message.begin(), message.end()});
}

void Network::receive() {
    // A server never exists without a client, so `client_` needs no check here. The server reads
    // first, and what it has by then for the host's own client is read in the same call.
    if (server_) server_->receive(client_->takeLocalPackets());
    if (client_) client_->receive(server_ ? server_->takeLocalPackets() : std::vector<Bytes>{});
    stopIfAsked();
}

void Network::send() {
    if (server_) server_->send();
    if (client_) client_->send();
}

void Network::shutDown() {
    stopped.clear();
    stop();
    stopIfAsked();
}

void Network::readFromHost(ByteView packet) {
    if (!client_ || server_) throw std::logic_error("only a guest reads what a host sends");
    client_->readPacket(packet);
}

Server& Network::server() const {
    if (!server_) throw std::logic_error("only the host may do this");
    return *server_;
}

// A null `to` means the host; without a connection such a message is dropped silently.
void Network::sendCustom(Connection* to, const Bytes& message, Delivery delivery) {
    if (to)
        server().post(*to, message, delivery);
    else if (isConnected())
        client_->post(message, delivery);
}

void Network::receiveCustom(Connection* sender, Reader& in) {
    const auto& decoders = sender ? fromClient_ : fromHost_;
    const auto found = decoders.find(in.read<std::uint8_t>());
    if (found == decoders.end()) throw MalformedMessage("it is of no known kind");
    Decoder(found->second)(sender, in); // a copy, because a handler may replace itself
}

// An object that is gone gives null, since the message may have crossed with its destruction, but
// a place out of range throws: with two parts, part 2 is malformed. Checking the kind keeps a
// command's message from reaching a variable.
Member* Network::findMember(Reader& in, MessageKind kind) const {
    const Identity* identity = resolve(in.compact());
    const std::uint32_t partPlace = in.compact(), memberPlace = in.compact();
    if (!identity) return nullptr;
    if (partPlace >= identity->parts().size()) throw MalformedMessage("it names no component");
    const Networked* part = identity->parts()[partPlace].get();
    if (!part) return nullptr;
    if (memberPlace >= part->members().size() || part->members()[memberPlace]->kind() != kind)
        throw MalformedMessage("it names no member");
    return part->members()[memberPlace];
}

std::vector<Ref<Identity>> Network::loadScene(int index) {
    // Slots count from 1 in the new scene, so survivors go back to 0 lest one share a slot with a
    // new identity.
    for (const auto& [id, survivor] : spawned_)
        if (survivor) survivor->sceneSlot_ = 0;

    std::vector<Ref<Identity>> identities;
    const Tracked thisLoad;
    runtime_.scenes().built.connect(thisLoad, [&](Object& scene) {
        // Scenes that this one adds to itself are each peer's own.
        runtime_.scenes().built.disconnect(thisLoad);
        for (Identity* identity : scene.allInChildren<Identity>(Inactive::Include)) {
            identities.emplace_back(identity);
            identity->bind();
            identity->sceneSlot_ = std::uint32_t(identities.size());
            identity->templateName_.clear();
            // Must be noted before the object is switched off, or it would read false for all.
            identity->activeInScene_ = identity->object().isActiveSelf();
            identity->object().setActive(false);
        }
    });
    runtime_.scenes().loadNow(index);
    return identities;
}

void Network::remember(Identity& identity, NetId id, std::uint8_t flags) {
    identity.bind();
    identity.id_ = id;
    identity.owned_ = flags & kOwnedFlag;
    identity.localPlayer_ = flags & kPlayerFlag;
    if (identity.localPlayer_) localPlayer_ = identity;
    spawned_[id] = identity;
}

// A second call does nothing, as the id is 0 by then and finds no entry. The stop callbacks run
// with `id_` already cleared, the client's before the server's.
void Network::forget(Identity& identity) {
    const NetId id = std::exchange(identity.id_, 0);
    if (!spawned_.erase(id)) return;
    if (server_) server_->announceDestruction(id);
    if (identity.startedOnClient_) identity.tellParts(&Networked::onStopClient);
    if (server_) identity.tellParts(&Networked::onStopServer);
}

void Network::stopIfAsked() {
    if (!stopping_) return;
    // The last words go out; the destruction below is this phone's own affair.
    send();
    if (server_) server_->close();
    // Loops over a copy, because `forget` erases from `spawned_`. The server must still exist
    // here, or `onStopServer` would not run.
    for (const auto& [id, identity] : std::map(spawned_))
        if (identity) {
            forget(*identity);
            identity->object().destroy();
        }
    runtime_.world().destroyDoomed();
    spawned_.clear();
    client_.reset();
    server_.reset();
    stopping_ = false;
    // Raised last, with both pointers empty and the flag down, so that a listener can start a new
    // game from here.
    stopped();
}

} // namespace engine
