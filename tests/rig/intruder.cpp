#include "rig/intruder.h"

namespace rig {

Intruder::Intruder(Crew& crew)
    : link_(crew.wire.addDevice().connect({"device-0", crew[0].network().port()})) {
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

std::vector<Member*> commandsOn(Phone& phone) {
    std::vector<Member*> commands;
    for (const Networked* part : phone.findAll<Networked>(Inactive::Include))
        for (Member* member : part->members())
            if (part->netId() && member->kind() == MessageKind::Command) commands.push_back(member);
    return commands;
}

} // namespace rig
