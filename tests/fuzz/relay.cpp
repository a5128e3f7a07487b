#include "services/relay.h"

#include "engine/net/memory_network.h"
#include "engine/online/relay_protocol.h"
#include "fuzz/fuzz.h"

/// The input is a run of packets, each behind its sender and its length. A room's host, its member and a
/// stranger send them; nothing that they send may reach the host of another room.
void fuzz(engine::ByteView input) {
    using namespace engine;
    MemoryNetwork wire;
    const Address address{"device-0", 1};
    const auto listening = wire.addDevice().listen(address, 8);
    services::Relay relay(*listening, {});
    const auto link = [&](std::string_view ticket) {
        auto transport = wire.addDevice().connect(address);
        const Bytes bytes(ticket.begin(), ticket.end());
        if (!ticket.empty())
            transport->send(kHostPeer, RelayPacket{RelayPacket::Kind::Hello, kHostPeer, bytes}.encode(),
                            Delivery::Reliable);
        relay.forward(0);
        while (transport->poll()) continue;
        return transport;
    };
    const auto room = relay.allocate("first", 2, 0);
    const std::unique_ptr<Transport> senders[] = {link(room.hostTicket), link(room.memberTicket), link({})};
    const auto bystander = link(relay.allocate("second", 2, 0).hostTicket);

    for (Reader in(input); in.remaining() >= 2;) {
        Transport& sender = *senders[in.read<std::uint8_t>() % std::size(senders)];
        const std::size_t size = in.read<std::uint8_t>();
        sender.send(kHostPeer, in.raw(std::min(size, in.remaining())), Delivery::Reliable);
        relay.forward(0);
    }
    require(!bystander->poll());
}
