/*
 * Turns the host's packets into scene loads, spawns, removals and member updates, and queues this
 * client's messages to the host. Packets from the host's own server and from the transport both
 * pass through `readPacket`, which hands them block by block to `handle`. A null `transport_`
 * marks the host's own client: its objects exist already, so it looks them up instead of building
 * them, and its messages wait in the outbox for `takeLocalPackets`.
 */
#include "engine/net/client.h"

#include "engine/net/networked.h"

#include <algorithm>

namespace engine {

// `connected_` tests the member, not the parameter that was moved from, and relies on `transport_`
// being declared before it.
Client::Client(Network& network, std::unique_ptr<Transport> transport)
    : network_(network), runtime_(network.runtime_), transport_(std::move(transport)),
      connected_(!transport_) {}

void Client::receive(const std::vector<Bytes>& fromOwnServer) {
    for (const Bytes& packet : fromOwnServer) readPacket(packet);
    // Handling a packet may stop the network, so the flag is tested again before each event.
    while (transport_ && !network_.stopping_) {
        const auto event = transport_->poll();
        if (!event) break;
        switch (event->kind) {
        case Transport::Event::Kind::Connected: connected_ = true; break;
        case Transport::Event::Kind::Packet: readPacket(event->packet); break;
        case Transport::Event::Kind::Unreachable: break; // only a listening side hears it
        case Transport::Event::Kind::Disconnected:
            runtime_.log().info("the link to the host has ended");
            leaveUnasked();
        }
    }
}

void Client::post(const Bytes& message, Delivery delivery) {
    // An unreliable message skips the outbox, so it may overtake reliable ones still queued there.
    // Without a transport both kinds are queued.
    if (delivery == Delivery::Unreliable && transport_)
        sendUnreliably(*transport_, kHostPeer, message);
    else
        outbox_.add(message);
}

void Client::send() {
    if (!transport_) return;
    outbox_.sendTo(*transport_, kHostPeer);
    transport_->flush();
}

void Client::readPacket(ByteView packet) {
    try {
        // Each block is one message. Those ahead of a bad one have already taken effect when the
        // exception ends the loop.
        for (Reader in(packet, &network_); in.remaining() > 0 && !network_.stopping_;) handle(in.block());
    } catch (const MalformedMessage& fault) {
        runtime_.log().error("leaving the game after a bad message from the host: {}", fault.what());
        leaveUnasked();
    }
}

void Client::leaveUnasked() {
    // The host's own client has no link of its own to lose, and a guest that the host told of its closing
    // has been told already.
    if (transport_ && !endExpected_) network_.linkEnded();
    network_.stop();
}

void Client::handle(Reader message) {
    switch (const auto kind = message.read<MessageKind>()) {
    case MessageKind::LoadScene: return enterScene(message);
    case MessageKind::Spawn: return spawn(message);
    case MessageKind::Destroy: return destroy(message.compact());
    case MessageKind::Custom: return network_.receiveCustom(nullptr, message);
    case MessageKind::Call:
    case MessageKind::Variable:
        // A message for a member that is not found is dropped without an error.
        if (Member* member = network_.findMember(message, kind)) {
            member->receive(message, nullptr);
            member->settle();
        }
        return;
    default: throw MalformedMessage("it is of no known kind");
    }
}

void Client::enterScene(Reader& message) {
    const auto [change, index, survivors] =
        message.readWhole<std::uint32_t, std::int32_t, std::vector<NetId>>();
    if (transport_) {
        // Checked before anything is destroyed, so a bad index leaves the objects as they were.
        if (!runtime_.scenes().isDefined(index)) throw MalformedMessage("it names no scene");
        ready_ = false;
        // The host's word counts, whatever this phone has marked by its own view of where things are.
        for (const auto& [id, identity] : network_.spawned_) {
            if (!identity) continue;
            // With objects 4 and 7 spawned and only 7 among the survivors, 7 is kept and 4 is
            // destroyed. This must come before the load, which the kept objects have to outlast.
            if (std::ranges::count(survivors, id))
                identity->object().keepAcrossLoads();
            else
                identity->object().destroy();
        }
        // Later spawn messages refer to these objects by their place in this list, counted from 1.
        sceneObjects_ = network_.loadScene(index);
    }
    ready_ = true;
    // Sending `change` back tells the host which scene change is being confirmed.
    post(Writer().write(MessageKind::Ready, change).bytes);
    // A player object that survived the load is kept, so no second one is requested.
    if (!network_.localPlayer()) post(Writer().write(MessageKind::RequestPlayer).bytes);
}

void Client::spawn(Reader& message) {
    // In stages, so that every callback finds all the objects that came together.
    std::vector<Ref<Identity>> arrivals;
    std::vector<Reader> values;
    while (message.remaining() > 0) {
        Reader description = message.block();
        const NetId id = description.compact();
        // `recreate` reads the object's description, and what is left of the block is a run of
        // variable values. On the host's own client those values follow the id directly.
        if (Identity* identity = transport_ ? recreate(id, description) : network_.resolve(id))
            arrivals.emplace_back(identity);
        while (description.remaining() > 0) values.push_back(description.block());
    }
    for (Reader& value : values) {
        // `Member::header` puts the kind first, so it has to be read off before `findMember` can
        // read the ids behind it.
        value.read<MessageKind>();
        if (Member* variable = network_.findMember(value, MessageKind::Variable))
            variable->receive(value, nullptr);
    }
    if (transport_) {
        for (const Ref<Identity>& identity : arrivals) {
            // Objects of the scene take the active state stored with them, while those built from
            // a template are only now brought to life.
            if (identity->sceneSlot_)
                identity->object().setActive(identity->activeInScene_);
            else
                runtime_.world().bringToLife(identity->object());
        }
        // Settling waits until every arrival has its values and is active, unlike in `handle`,
        // where a variable settles at once.
        for (const Ref<Identity>& identity : arrivals)
            identity->forEachVariable([](Member& variable) { variable.settle(); });
    }
    for (const Ref<Identity>& identity : arrivals) {
        // A callback of an earlier arrival may have destroyed this one.
        if (!identity) continue;
        identity->startedOnClient_ = true;
        identity->tellParts(&Networked::onStartClient);
        if (identity->isLocalPlayer()) identity->tellParts(&Networked::onStartLocalPlayer);
        // Another player's copy sheds parts as it starts; no search by the next object must find them.
        runtime_.world().destroyDoomed();
    }
}

Identity* Client::recreate(NetId id, Reader& description) {
    if (id == 0 || network_.resolve(id)) throw MalformedMessage("it spawns an object twice");
    // All fields are read before any return, so that the values behind them still start at the
    // right place when the object cannot be made.
    const std::uint32_t sceneSlot = description.compact();
    const auto templateName = description.read<std::string>();
    const auto flags = description.read<std::uint8_t>();
    const Pose pose{description.read<Vec3>(), description.read<Quat>()};
    const auto scale = description.read<Vec3>();

    Identity* identity = nullptr;
    // Slot 0 means a template. With three scene objects, slots 1 to 3 are valid and 4 is refused.
    if (sceneSlot > sceneObjects_.size()) throw MalformedMessage("it names no object of the scene");
    if (sceneSlot > 0) {
        identity = sceneObjects_[sceneSlot - 1].get();
    } else if (const auto recipe = network_.spawnable_.find(templateName);
               recipe != network_.spawnable_.end()) {
        identity = &runtime_.world().construct(templateName, recipe->second.build).require<Identity>();
    } else {
        runtime_.log().warn("the host has an object that this phone cannot make");
    }
    if (!identity) return nullptr;

    identity->object().setLocalPosition(pose.position);
    identity->object().setLocalRotation(pose.rotation);
    identity->object().setLocalScale(scale);
    network_.remember(*identity, id, flags);
    return identity;
}

void Client::destroy(NetId id) {
    Identity* identity = network_.resolve(id);
    // The id may be unknown here, for instance when `recreate` could not make the object.
    if (!identity) return;
    identity->object().destroy();
    // At once, so that the calls which follow in this packet find it gone, as they do on the host.
    runtime_.world().destroyDoomed();
}

} // namespace engine
