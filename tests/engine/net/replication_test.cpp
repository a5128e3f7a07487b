/*
 * Runs a host and its clients in one process, joined by a network in memory, and checks what each
 * of them sees of the same objects. The fixture starts the host as phone 0 and one client as phone
 * 1, each with a player, and join adds more. Tests change a lamp on one phone, let time pass with
 * wait, and look up the lamp with the same id on another. Some bypass the client code and send raw
 * packets, to see what the host accepts.
 */
#include "engine/net/memory_network.h"
#include "engine/net/networked.h"
#include "rig/test_runtime.h"

namespace {
using namespace rig;
using testing::ElementsAre;
using testing::IsEmpty;

// Records what reaches it in the order of arrival. CmdSay passes a client's word to the host,
// which repeats it to the clients through RpcSay, while CmdOwnerOnly answers its sender alone. A
// raw packet below names member 5, which is CmdOwnerOnly counted from zero, so the order of
// declaration matters.
struct Lamp : Networked {
    std::vector<std::string> heard;

    Synced<int> level{this, 1, &Lamp::noteLevel};
    Synced<float> height{this, 0, Sender::Owner};
    Synced<Ref<Object>> target{this};
    ClientCall<std::string> RpcSay{this, &Lamp::hear};
    Command<std::string> CmdSay{this, Sender::AnyClient, &Lamp::RpcSay};
    Command<float> CmdOwnerOnly{this, Sender::Owner, &Lamp::answer};
    TargetCall<std::string> TargetSay{this, &Lamp::hear};

    void hear(const std::string& word) { heard.push_back(word); }
    void answer(Connection& sender, float) { TargetSay(sender, "only you"); }
    void noteLevel(int before, int after) { hear(fmt::format("{}>{}", before, after)); }
};

// The identity sits on the root and the lamp on a child, which is why lookups search the children.
void buildLamp(Object& root) {
    root.add<Identity>();
    root.addChild("bulb").add<Lamp>();
}

constexpr Template kLamp{"lamp", buildLamp};
constexpr Template kRoom{"room", [](Object& scene) { buildLamp(scene.addChild("fixed lamp")); }};

struct Replication : testing::Test {
    MemoryNetwork wire;
    std::vector<MemoryNetwork::Device*> devices;
    std::vector<std::unique_ptr<TestRuntime>> phones;
    const Address hostAddress{"device-0", 7};

    Replication() {
        // Relies on C++17 evaluating addPhone() before the arguments, since it adds the device
        // that devices[0] names.
        addPhone().startHost(devices[0]->listen(hostAddress, 8), "room");
        network(0).playerRequested.connect([this](Connection& connection) {
            Object& player = phones[0]->world().instantiate(kLamp);
            // Players must outlast a change of scene; other spawned lamps do not.
            player.keepAcrossLoads();
            network(0).addPlayer(connection, player);
        });
        join();
    }

    Network& addPhone() {
        devices.push_back(&wire.addDevice());
        // Held by pointer, so that references to a runtime stay valid when the vector grows.
        TestRuntime& phone = *phones.emplace_back(std::make_unique<TestRuntime>());
        phone.scenes().define(0, kRoom);
        phone.shared<Network>().allowSpawning(kLamp);
        return phone.shared<Network>();
    }
    void join() {
        Network& joiner = addPhone();
        joiner.startClient(devices.back()->connect(hostAddress));
        wait();
    }
    void wait(float seconds = 0.2f) {
        // The wire moves first and then every phone by one frame, so all share one clock and a run
        // can be repeated exactly.
        for (float passed = 0; passed < seconds; passed += kFrame) {
            wire.advance(kFrame);
            for (const auto& phone : phones) phone->frames();
        }
    }
    Network& network(int phone) { return phones[phone]->shared<Network>(); }
    // Null if that phone does not know the id, which tests use to see that an object is gone.
    Lamp* lamp(int phone, NetId id) {
        Identity* identity = network(phone).resolve(id);
        return identity ? identity->object().getInChildren<Lamp>() : nullptr;
    }
    NetId playerOf(int phone) { return network(phone).localPlayer()->id(); }

    static constexpr NetId kFixedLamp = 1;
};

TEST_F(Replication, CallsAndChangesArriveInTheOrderTheyWereMade) {
    Lamp& onHost = *lamp(0, kFixedLamp);
    onHost.level = 2;
    onHost.RpcSay("between");
    onHost.level = 3;
    wait();
    lamp(1, kFixedLamp)->CmdSay("from the client");
    wait();
    // The client hears changes and calls as they were made. On the host a change is noted at once,
    // while its own call is heard later, after both changes.
    EXPECT_THAT(lamp(1, kFixedLamp)->heard, ElementsAre("1>2", "between", "2>3", "from the client"));
    EXPECT_THAT(onHost.heard, ElementsAre("1>2", "2>3", "between", "from the client"));
}

TEST_F(Replication, ALateJoinerGetsValuesHandlesAndPoses) {
    Object& later = phones[0]->world().instantiate(kLamp);
    lamp(0, kFixedLamp)->target = Ref(network(0).spawn(later));
    lamp(0, kFixedLamp)->level = 5;
    later.setPosition({1, 2, 3});
    lamp(1, playerOf(1))->height = 0.5f;
    // The client does not own the fixed lamp, so this stays a local change and the newcomer still
    // sees 0.
    lamp(1, kFixedLamp)->height = 9;
    wait();
    join();
    // One step from the initial 1 to the current 5.
    EXPECT_THAT(lamp(2, kFixedLamp)->heard, ElementsAre("1>5"));
    EXPECT_THAT(lamp(2, kFixedLamp)->target->position(), IsNear({1, 2, 3}));
    EXPECT_EQ(lamp(2, playerOf(1))->height, 0.5f);
    EXPECT_EQ(lamp(2, kFixedLamp)->height, 0);
}

TEST_F(Replication, OnlyTheOwnerIsObeyed) {
    join();
    Lamp& foreign = *lamp(2, playerOf(1));
    lamp(1, playerOf(1))->CmdOwnerOnly(1);
    // A cheat skips its own check by naming the other's object in a raw message.
    const auto cheat = devices[2]->connect(hostAddress);
    Writer packet;
    // The connection first becomes a full participant with a player, so that what follows is
    // refused for lack of ownership alone.
    packet.block(Writer().write(MessageKind::Ready, 1u).bytes)
        .block(Writer().write(MessageKind::RequestPlayer).bytes);
    cheat->send(kHostPeer, packet.bytes, Delivery::Reliable);
    wait();
    // One packet with a command and a value for the same lamp; each is refused and logged on its
    // own, hence the two lines below.
    packet = Writer().block(foreign.CmdOwnerOnly.header().write(1.0f).bytes);
    packet.block(foreign.level.header().write(9).bytes);
    cheat->send(kHostPeer, packet.bytes, Delivery::Reliable);
    wait();
    EXPECT_THAT(lamp(1, playerOf(1))->heard, ElementsAre("only you"));
    EXPECT_THAT(foreign.heard, IsEmpty());
    EXPECT_EQ(phones[0]->logged.take("may not control"), 2);
}

TEST_F(Replication, TheHostDecidesWhatSurvivesASceneChange) {
    Object& left = network(0).spawn(phones[0]->world().instantiate(kLamp));
    const NetId leftId = left.get<Identity>()->id();
    wait();
    const Ref survivor = lamp(1, playerOf(0));
    // The client's wish to keep its copy must not count, because the host did not keep the
    // original.
    lamp(1, leftId)->object().keepAcrossLoads();

    // The delay lets the call below be sent while the change of scene is still on its way.
    devices[1]->delay = 0.15f;
    network(0).changeScene("room");
    wait(kFrame);
    lamp(0, playerOf(0))->RpcSay("meanwhile");
    wait(1);
    ASSERT_TRUE(survivor);
    EXPECT_THAT(survivor->heard, ElementsAre("meanwhile"));
    EXPECT_FALSE(lamp(1, leftId));
    // Both players and the fixed lamp of the new room.
    EXPECT_EQ(phones[1]->findAll<Lamp>().size(), 3u);
}

TEST_F(Replication, ABadMessageDropsItsSenderOnly) {
    const auto framed = [](const Writer& message) { return Writer().block(message.bytes).bytes; };
    const Lamp& fixed = *lamp(1, kFixedLamp);
    // The first vandal's player gets the next id, so the packet that uses it has to stay first in
    // the list. Its sender owns that lamp, which leaves the NaN as the only thing wrong.
    const NetId nextPlayer = playerOf(1) + 1;
    const std::vector<Bytes> packets = {
        framed(Writer().write(MessageKind::Command).compact(nextPlayer).compact(0).compact(5).write(NAN)),
        {9, 1},
        framed(Writer().write(std::uint8_t{200})),
        framed(Writer().write(MessageKind::Spawn)),
        framed(Writer().write(MessageKind::Custom, std::uint8_t{200})),
        framed(fixed.CmdSay.header().write(std::uint16_t{500})),
        framed(fixed.CmdSay.header().write(std::string("word"), 1)),
        framed(Writer().write(MessageKind::Command).compact(kFixedLamp).compact(0).compact(99)),
        Bytes(kLargestClientPacket + 1),
    };
    for (const Bytes& packet : packets) {
        // Each packet comes from a new device that has already become a player, so dropping it has
        // to remove that player as well.
        const auto vandal = wire.addDevice().connect(hostAddress);
        vandal->send(kHostPeer, framed(Writer().write(MessageKind::Ready, 1u)), Delivery::Reliable);
        vandal->send(kHostPeer, framed(Writer().write(MessageKind::RequestPlayer)), Delivery::Reliable);
        wait();
        vandal->send(kHostPeer, packet, Delivery::Reliable);
        wait();
        EXPECT_EQ(phones[0]->logged.take("dropped for a bad message"), 1) << &packet - packets.data();
        // The host's own connection and the first client's.
        EXPECT_EQ(network(0).connections().size(), 2u);
    }
    EXPECT_EQ(phones[1]->findAll<Lamp>().size(), 3u);
}

TEST_F(Replication, ASilentLinkEndsOnBothSidesAndTakesThePlayerWithIt) {
    const NetId player = playerOf(1);
    devices[1]->stalled = true;
    // A little longer than the timeout, so that both ends have noticed the silence.
    wait(kLinkTimeout + 0.2f);
    EXPECT_FALSE(network(1).isClient());
    EXPECT_THAT(phones[1]->findAll<Lamp>(Inactive::Include), IsEmpty());
    EXPECT_FALSE(lamp(0, player));
}

} // namespace
