/*
 * Addresses networked calls and variables by object id, part place and member place, and routes
 * them: commands to the host, calls to one client or all, changed values to whichever side must
 * hear of them. `WireHandle` uses the same ids and places to refer to objects and components.
 */
#include "engine/net/member.h"

#include "engine/net/client.h"
#include "engine/net/networked.h"
#include "engine/net/server.h"

namespace engine {

// The place is the list's size before this member joins it, so the first gets 0 and the second 1.
// Peers must therefore construct a part's members in the same order.
Member::Member(Networked* part, MessageKind kind, Sender sender)
    : part_(*part), kind_(kind), sender_(sender), place_(std::uint32_t(part->members_.size())) {
    part->members_.push_back(this);
}

Writer Member::header() const {
    Writer out;
    out.write(kind_).compact(part_.netId()).compact(part_.place_).compact(place_);
    return out;
}

Bytes Member::valueMessage() const {
    Writer out = header();
    writeValue(out);
    return std::move(out.bytes);
}

bool Member::mayBeSentBy(const Connection& connection) const {
    return sender_ == Sender::AnyClient ||
           (sender_ == Sender::Owner && part_.identity().owner() == &connection);
}

void Member::sendCommand(const Writer& message) const {
    Network& network = part_.network();
    if (!part_.netId() || !network.isClient()) return;
    if (sender_ == Sender::Owner && !part_.isOwned())
        return part_.log().warn("only the owner of {} may send this command", part_.object().path());
    network.client_->post(message.bytes);
}

void Member::sendCall(Connection* to, const Writer& message) const {
    if (!part_.netId()) return;
    Server& server = part_.network().server();
    to ? server.post(*to, message.bytes) : server.postToAll(message.bytes);
}

bool Member::publish() {
    if (!part_.identity_ || !part_.netId()) return false;
    Network& network = part_.network();
    if (network.isServer()) {
        // Only the first change is noted; further ones add nothing while `changed_` stays set.
        if (!std::exchange(changed_, true)) network.server_->noteChange(*this);
        return true;
    }
    // Off the host, only the owner of an owner-sent member may publish; false tells the caller
    // that nothing was sent.
    if (sender_ != Sender::Owner || !part_.isOwned()) return false;
    network.client_->post(valueMessage());
    return true;
}

WireHandle WireHandle::to(const Object* object) {
    const Identity* identity = object ? object->getInParents<Identity>() : nullptr;
    return {identity ? identity->id() : 0};
}

WireHandle WireHandle::to(const Component* component) {
    if (const auto* part = dynamic_cast<const Networked*>(component)) return {part->netId(), part->place_};
    return to(component ? &component->object() : nullptr);
}

Identity* WireHandle::identity(Network* network) const {
    return network ? network->resolve(id) : nullptr;
}

Component* WireHandle::part(Network* network) const {
    const Identity* found = identity(network);
    // The place may come from a message, so it is checked against the list. A removed part gives
    // null too.
    return found && place < found->parts().size() ? found->parts()[place].get() : nullptr;
}

} // namespace engine
