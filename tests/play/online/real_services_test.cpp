/*
 * Runs the engine's online client, web client and sockets against a real services process, with no
 * game on top. Two bare runtimes, a host and a joiner, share one web and one set of sockets.
 * Replies arrive only while frames run, so until steps both runtimes together and settled uses it
 * to wait for a pending answer. The tests cover a room's life, the lobby, the certificate and a
 * stalled service.
 */
#include "engine/net/network.h"
#include "engine/net/udp_sockets.h"
#include "rig/services.h"

#include <sys/stat.h>

namespace {
using namespace rig;
using testing::HasSubstr;

struct RealServices : testing::Test {
    ServicesProcess services{R"({"gameVersion":"9.9"})"};
    UdpSockets sockets;
    // Takes its trust from the running process, so the services must be declared above it.
    Internet web{services.trust()};
    TestRuntime host, joiner;
    // Refers into the host runtime and therefore has to come after it.
    OnlineServices& online = host.shared<OnlineServices>();
    WebClient& client = host.shared<WebClient>();

    RealServices() {
        for (TestRuntime* phone : {&host, &joiner}) {
            phone->provide<Web>(web);
            phone->provide<Sockets>(sockets);
            phone->shared<OnlineServices>().address = services.address();
            // Hosting names a scene to start in; this one builds nothing.
            phone->scenes().define(0, {"room", [](Object&) {}});
        }
    }

    bool until(const std::function<bool()>& isDone) {
        const auto step = [&] {
            host.frames();
            joiner.frames();
        };
        return pumpUntil(step, isDone);
    }
    template <class T>
    Pending<T> settled(Pending<T> pending) {
        // A missing answer is recorded as a failure, but the pending value is handed back all the
        // same.
        EXPECT_TRUE(until([&] { return pending.isSettled(); }));
        return pending;
    }
};

TEST_F(RealServices, CarryAGameUntilTheyAreStopped) {
    const Allocation room = settled(online.allocate(5)).value();
    auto &hosting = host.shared<Network>(), &joining = joiner.shared<Network>();
    hosting.startHost(online.openTransport(room), "room");
    auto& joinersOnline = joiner.shared<OnlineServices>();
    joining.startClient(joinersOnline.openTransport(settled(joinersOnline.join(room.joinCode)).value()));
    // Connection 0 is the host's own and 1 is the joiner's, so two with the second ready means
    // that the link stands.
    ASSERT_TRUE(
        until([&] { return hosting.connections().size() == 2 && hosting.connections()[1]->isReady(); }));

    services.stop();
    EXPECT_TRUE(until([&] { return !joining.isClient() && hosting.connections().size() == 1; }));
    EXPECT_TRUE(settled(online.joinCodeOf(room)).failed());
}

TEST_F(RealServices, ListRoomsAtTheAddressThatTheConfigurationGives) {
    const Json configuration =
        Json::parse(settled(client.get(online.url("/config.json"))).value().body).value();
    EXPECT_EQ(*configuration.member("gameVersion")->as<std::string>(), "9.9");
    const std::string lobby = *configuration.member("lobbyApiUrl")->as<std::string>();

    const std::string room = R"({"room_code":"AAAAAA","room_name":"Lobby №1","host_name":"Ann",)"
                             R"("host_account_id":1,"players_amount":2,"region":"N. America"})";
    // The same room is accepted two lines on; only the 100,000 spaces behind it make this body too
    // large.
    EXPECT_THAT(settled(client.post(lobby + "?action=add", room + std::string(100000, ' '))).failure(),
                HasSubstr("413"));
    EXPECT_FALSE(settled(client.post(lobby + "?action=add", room)).failed());
    // The region is sent with its space, and the room has to come back exactly as it was posted,
    // "№" included.
    EXPECT_EQ(settled(client.get(lobby + "?action=get&region=N. America")).value().body, "[" + room + "]");
}

TEST_F(RealServices, AreNotTrustedUnderAnotherCertificateAndKeepTheirKeyPrivate) {
    const ServicesProcess other;
    // Only the address changes. The web still trusts what the first process gave it, so the second
    // one's certificate must be refused.
    online.address = other.address();
    EXPECT_THAT(settled(online.signIn()).failure(), HasSubstr("certificate"));

    struct stat key{};
    ASSERT_EQ(stat((services.stateFolder() + "/key.pem").c_str(), &key), 0);
    // The mask keeps the permission bits: the owner may read and write, and nobody else may do
    // anything.
    EXPECT_EQ(key.st_mode & 0777, 0600u);
}

TEST_F(RealServices, FramesGoOnWhileARequestHangs) {
    services.setStalled(true);
    const Pending<bool> signedIn = online.signIn();
    // These five seconds of frames would not pass if the request blocked the caller. The same
    // request then completes once the stall ends.
    host.wait(5);
    EXPECT_FALSE(signedIn.isSettled());
    services.setStalled(false);
    EXPECT_FALSE(settled(signedIn).failed());
}

} // namespace
