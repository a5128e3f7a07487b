#include "rig/intruder.h"

namespace rig {

Intruder::Intruder(Crew& crew)
    : crew_(crew), link_(crew.wire.addDevice().connect({"device-0", crew[0].network().port()})) {
    crew.frame();
    while (const auto event = link_->poll()) {
        if (event->kind != Transport::Event::Kind::Packet) continue;
        Reader first = Reader(event->packet).block();
        first.read<MessageKind>();
        sendMessage(Writer().write(MessageKind::Ready, first.read<std::uint32_t>()).bytes);
        sendMessage(Writer().write(MessageKind::RequestPlayer).bytes);
    }
    crew.frame();
}

bool Intruder::isConnected() {
    while (const auto event = link_->poll())
        if (event->kind == Transport::Event::Kind::Disconnected) isConnected_ = false;
    return isConnected_;
}

void Intruder::command(Member& command, ByteView arguments) {
    Reader in(arguments, &crew_[0].network());
    try {
        command.receive(in, &connection());
        command.settle();
    } catch (const MalformedMessage&) {
        // The host drops a client for this, as tested elsewhere; here that would only cost a new intruder.
    }
}

Connection& Intruder::connection() {
    // A dropped intruder's connection is gone; the host's own is first and never ours.
    const std::vector<Connection*> all = crew_[0].network().connections();
    if (!isConnected() || all.size() < 2) throw std::logic_error("the host has dropped the intruder");
    return *all.back();
}

std::vector<Member*> commandsOn(Phone& phone, const Connection* sender) {
    std::vector<Member*> commands;
    for (const Networked* part : phone.findAll<Networked>(Inactive::Include))
        for (Member* member : part->members())
            if (part->netId() && member->kind() == MessageKind::Command &&
                (!sender || member->mayBeSentBy(*sender)))
                commands.push_back(member);
    return commands;
}

} // namespace rig
