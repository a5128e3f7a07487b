/*
 * Tests the relay, the lobby and their limits in memory, down to single packets and replies. The
 * fixture's wait moves the network, the services and the phone on by one frame at a time and turns
 * what each link end receives into short texts such as "0 came", which the tests compare as whole
 * lists. Helpers that allocate, join or link wait a fifth of a second for the outcome, while lobby
 * asks the services directly and has its reply at once.
 */
#include "engine/online/relay_protocol.h"
#include "rig/fake_web.h"
#include "rig/services.h"

#include <list>

namespace {
using namespace rig;
using testing::ElementsAre;
using testing::HasSubstr;
using Kind = Transport::Event::Kind;

const Bytes kHello{'h', 'i'};

// Tests compare the lobby's answer with this text as a whole, so the order of members and the
// spacing matter. Doubled braces come out as single ones.
std::string listing(const std::string& code, int hostId = 1, int players = 1, const char* region = "Europe") {
    return fmt::format(R"({{"room_code":"{}","room_name":"Rust","host_name":"Ann","host_account_id":{},)"
                       R"("players_amount":{},"region":"{}"}})",
                       code, hostId, players, region);
}

struct Services : testing::Test {
    MemoryNetwork wire;
    // Optional so that a test can end the services or start fresh ones while the wire and the
    // phone live on.
    std::optional<MemoryServices> services{wire};
    FakeWeb web;
    MemoryNetwork::Device& device = wire.addDevice();
    TestRuntime phone;
    OnlineServices& online = phone.shared<OnlineServices>();
    std::string sender = "here";

    /// One end of a link, and what it has been told.
    struct End {
        std::unique_ptr<Transport> transport;
        std::vector<std::string> heard;
        // In order of arrival. A peer's index here is the number it has in the texts, which keeps
        // them independent of the real ids.
        std::vector<PeerId> peers;
    };
    // Tests hold references to several ends while more are linked, which a list allows.
    std::list<End> ends;

    Services() {
        // Reads the sender at each request, so a test can change its address midway. The services
        // must exist whenever the phone asks, unless the test has put in another answer.
        web.respond = [this](const WebRequest& request) { return services->answer(request, sender); };
        phone.provide<Web>(web);
        phone.provide<Sockets>(device);
        online.address = services->address();
    }

    void wait(float seconds = 0.2f) {
        for (float passed = 0; passed < seconds; passed += kFrame) {
            wire.advance(kFrame);
            if (services) services->advance(kFrame);
            phone.frames();
            for (End& end : ends) listen(end);
        }
    }
    static void listen(End& end) {
        // An end whose transport has been reset has no more events.
        while (const auto event = end.transport ? end.transport->poll() : std::nullopt) {
            // Concerns the whole link and not a peer, so the text has no number.
            if (event->kind == Kind::Unreachable) {
                end.heard.push_back("unreachable");
                continue;
            }
            if (event->kind == Kind::Connected) end.peers.push_back(event->peer);
            const std::string text(event->packet.begin(), event->packet.end());
            const std::string what = event->kind == Kind::Packet      ? text
                                     : event->kind == Kind::Connected ? "came"
                                                                      : "went";
            // A packet "hi" from the first peer becomes "0 hi". A peer that never came is not
            // found and gets the number one past the last.
            end.heard.push_back(
                fmt::format("{} {}", std::ranges::find(end.peers, event->peer) - end.peers.begin(), what));
        }
    }
    template <class T>
    Pending<T> settled(Pending<T> pending) {
        wait();
        return pending;
    }
    End& link(std::unique_ptr<Transport> transport) {
        End& end = ends.emplace_back(std::move(transport));
        wait();
        return end;
    }
    End& enter(const Allocation& room) { return link(online.openTransport(room)); }
    Allocation allocate(int size = 5) { return settled(online.allocate(size)).value(); }
    End& join(const Allocation& room) { return enter(settled(online.join(room.joinCode)).value()); }

    Reply lobby(const std::string& action, std::optional<std::string> body = {}) {
        return services->answer({online.url("/lobby?action=" + action), std::move(body)}, sender);
    }
    std::string europe() { return lobby("get&region=Europe").body; }
};

TEST_F(Services, TheRelayLinksAHostWithItsMembersUpToTheRoomsSize) {
    const Allocation room = allocate(2);
    EXPECT_THAT(room.joinCode, testing::MatchesRegex("[A-Z0-9]{6}"));
    EXPECT_EQ(room.region, "europe-west4");
    // Declared from left to right, so early joins before the host is there and is linked when it
    // comes. With late the room for two is full, and surplus is one too many.
    End &early = join(room), &host = enter(room), &late = join(room), &surplus = join(room);
    // Nobody ever came to this end, so its list of peers is empty and the unknown peer is numbered
    // 0.
    EXPECT_THAT(surplus.heard, ElementsAre("0 went"));

    late.transport->send(kHostPeer, kHello, Delivery::Unreliable);
    // The first peer to reach the host is early, which gets this greeting and is then cut off.
    host.transport->send(host.peers.at(0), kHello, Delivery::Reliable);
    host.transport->disconnect(host.peers.at(0));
    wait();
    EXPECT_THAT(early.heard, ElementsAre("0 came", "0 hi", "0 went"));
    late.transport.reset();
    wait();
    // Cutting off peer 0 is not reported back to the host; the leaving of peer 1 is.
    EXPECT_THAT(host.heard, ElementsAre("0 came", "1 came", "1 hi", "1 went"));
    EXPECT_THAT(late.heard, ElementsAre("0 came"));
}

TEST_F(Services, NobodyCanPoseAsAnotherOrReachAnotherRoom) {
    const Allocation room = allocate();
    End &host = enter(room), &victim = join(room), &secondHost = enter(room);
    const PeerId victimId = host.peers.at(0);

    // In turn a ticket for another room, a made-up one, and a proper member's ticket for this
    // room.
    for (const std::string& ticket :
         {allocate().ticket, std::string("forged"), settled(online.join(room.joinCode)).value().ticket}) {
        const Bytes shown(ticket.begin(), ticket.end());
        // Connects without openTransport, so that the test itself decides which packets go out.
        End& attacker = link(device.connect(services->address()));
        for (const RelayPacket& packet : {RelayPacket{RelayPacket::Kind::Hello, kHostPeer, shown},
                                          RelayPacket{RelayPacket::Kind::Data, victimId, kHello},
                                          RelayPacket{RelayPacket::Kind::Left, victimId}})
            attacker.transport->send(kHostPeer, packet.encode(), Delivery::Reliable);
        wait();
    }
    // Only the third ticket opened the room, as peer 1. Its data, though marked with the victim's
    // id, reached the host as its own, and its "Left" ended its own link and not the victim's.
    EXPECT_THAT(host.heard, ElementsAre("0 came", "1 came", "1 hi", "1 went"));
    EXPECT_THAT(victim.heard, ElementsAre("0 came"));
    // Turned away, it is reached by nobody.
    EXPECT_THAT(secondHost.heard, ElementsAre("unreachable"));
}

TEST_F(Services, ARoomAndItsListingLastAsLongAsTheHost) {
    const Allocation room = allocate(), unclaimed = allocate();
    // The stranger never says hello with a ticket.
    End &host = enter(room), &member = join(room), &stranger = link(device.connect(services->address()));
    lobby("add", listing(room.joinCode));
    // Long enough for the room that no host entered to lapse and for the silent stranger to be
    // dropped. The hosted room stays listed though its listing is not sent again.
    wait(200);
    EXPECT_THAT(europe(), HasSubstr(room.joinCode));
    EXPECT_EQ(settled(online.joinCodeOf(room)).value(), room.joinCode);
    EXPECT_TRUE(settled(online.joinCodeOf(unclaimed)).failed());
    EXPECT_THAT(stranger.heard, ElementsAre("0 came", "0 went"));

    host.transport.reset();
    EXPECT_TRUE(settled(online.join(room.joinCode)).failed());
    EXPECT_THAT(member.heard, ElementsAre("0 came", "0 went"));
    // The room itself closes at once, but its listing may stay for about a minute longer.
    wait(62);
    EXPECT_EQ(europe(), "[]");
}

TEST_F(Services, LosingTheRelayEndsEveryLink) {
    const Allocation room = allocate();
    End &host = enter(room), &member = join(room);
    services.reset();
    wait();
    // The host learns that the relay is gone before its member is reported as gone; the member
    // just sees its link end.
    EXPECT_THAT(host.heard, ElementsAre("0 came", "unreachable", "0 went"));
    EXPECT_THAT(member.heard, ElementsAre("0 came", "0 went"));
}

TEST_F(Services, APhoneThatWasForgottenSignsInAgainButDoesNotTryForEver) {
    ASSERT_TRUE(settled(online.signIn()).value());
    // The new services know nothing of the earlier sign-in, so the allocation succeeds only if the
    // client signs in again by itself.
    services.emplace(wire);
    EXPECT_FALSE(settled(online.allocate(1)).failed());

    // A refusal that never ends, a page that is not JSON, and a code of the wrong type. Each must
    // end in a failure, where endless retries would leave the request pending.
    for (const Reply& reply : {Reply{401, ""}, Reply{200, "<html>"}, Reply{200, R"({"join_code":7})"}}) {
        web.respond = [&](const WebRequest&) { return reply; };
        EXPECT_TRUE(settled(online.allocate(1)).failed()) << reply.body;
    }
}

TEST_F(Services, TheLobbyAddsRefreshesAndRemovesRoomsByRegion) {
    lobby("add", listing("AAAAAA", 1));
    lobby("add", listing("BBBBBB", -2));
    lobby("add", listing("CCCCCC", 3, 1, "Asia"));
    lobby("add", listing("AAAAAA", 1, 4));
    // Adding a listed code again updates its entry in place: AAAAAA now has four players and still
    // comes first.
    EXPECT_EQ(europe(), "[" + listing("AAAAAA", 1, 4) + "," + listing("BBBBBB", -2) + "]");
    lobby("delete_by_host_id", R"({"host_account_id":-2})");
    EXPECT_EQ(europe(), "[" + listing("AAAAAA", 1, 4) + "]");
    lobby("remove_by_code", R"({"room_code":"AAAAAA"})");
    EXPECT_EQ(europe(), "[]");
    EXPECT_THAT(lobby("get&region=Asia").body, HasSubstr("CCCCCC"));
}

TEST_F(Services, BadRequestsAreRefusedAndChangeNothing) {
    lobby("add", listing("AAAAAA"));
    const std::string before = europe();
    // The id 4294967297 is 2^32 + 1, which cut down to 32 bits would be 1, the listed host, and
    // would delete its room. The oversized listing carries two players, so accepting it would show
    // in the comparison at the end.
    const std::tuple<const char*, std::optional<std::string>, int> cases[] = {
        {"add", "{\"room_code\":", 400},
        {"add", "[]", 400},
        {"add", R"({"room_code":"AAAAAA"})", 400},
        {"add", listing("AAAAAA", 1, -1), 400},
        {"add", listing(""), 400},
        {"add", listing(std::string(600, 'A')), 400},
        {"add", listing("AAAAAA", 1, 2) + std::string(5000, ' '), 413},
        {"add", std::nullopt, 405},
        {"delete_by_host_id", R"({"host_account_id":"1"})", 400},
        {"delete_by_host_id", R"({"host_account_id":4294967297})", 400},
        {"remove_by_code", R"({"room_code":null})", 400},
        {"drop", "{}", 400},
        {"get", std::nullopt, 400},
    };
    for (const auto& [action, body, status] : cases)
        EXPECT_EQ(lobby(action, body).status, status) << action << ' ' << body.value_or("");
    EXPECT_EQ(europe(), before);
    EXPECT_EQ(services->answer({online.url("/relay?action=allocate"), R"({"token":"","size":1})"}).status,
              401);
    EXPECT_THAT(settled(online.allocate(1000)).failure(), HasSubstr("400"));
}

TEST_F(Services, EachAddressIsLimited) {
    const services::Limits limits;
    const Allocation room = allocate();
    // With its host inside, the room lasts until the join after the minute's wait.
    enter(room);
    // Starts at 1 because the room above already counts as one allocation.
    for (std::size_t i = 1; i < limits.allocationsPerAddress; ++i) allocate();
    EXPECT_THAT(settled(online.allocate(1)).failure(), HasSubstr("429"));
    for (std::size_t i = 0; i < limits.listingsPerAddress; ++i) lobby("add", listing(std::to_string(i)));
    EXPECT_EQ(lobby("add", listing("MORE")).status, 429);
    // Code "0" is listed already, so this is an update and takes up no further place.
    EXPECT_EQ(lobby("add", listing("0", 1, 2)).status, 200);
    for (int i = 0; i < limits.wrongCodesPerMinute; ++i)
        EXPECT_THAT(settled(online.join("000000")).failure(), HasSubstr("404"));
    // Once the wrong codes are used up even the right one is refused, so guessing on brings
    // nothing.
    EXPECT_THAT(settled(online.join(room.joinCode)).failure(), HasSubstr("429"));

    sender = "elsewhere";
    EXPECT_FALSE(settled(online.allocate(1)).failed());
    EXPECT_FALSE(settled(online.join(room.joinCode)).failed());
    EXPECT_EQ(lobby("add", listing("MORE")).status, 200);

    sender = "here";
    // The limit on wrong codes counts by the minute, so this address may try again.
    wait(60);
    // A code with blanks around it and in small letters, as a person might type it, still finds
    // the room.
    std::string typed = " " + room.joinCode + "\n";
    for (char& character : typed) character = char(std::tolower(character));
    EXPECT_EQ(settled(online.join(typed)).value().joinCode, room.joinCode);
}

} // namespace
