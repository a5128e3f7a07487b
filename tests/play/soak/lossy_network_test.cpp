#include "engine/net/discovery.h"
#include "engine/net/metered_sockets.h"
#include "game/common/constants.h"
#include "game/crew/roster.h"
#include "game/items/item.h"
#include "rig/crew.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {
using namespace rig;
using namespace game;

constexpr int kPlayers = 3;
constexpr float kPatience = 90;

void play(int number, const Address& discovery) {
    MeteredSockets sockets;
    sockets.loss = 0.1f;
    Crew crew(0, number + 1);
    auto nextFrame = std::chrono::steady_clock::now();
    crew.beforeFrame = [&] {
        sockets.forward();
        std::this_thread::sleep_until(nextFrame);
        nextFrame = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    };
    Phone& phone = crew.addPhone({.playerId = number + 1, .prepare = [&](TestRuntime& runtime) {
                                      runtime.provide<Sockets>(sockets);
                                      runtime.shared<DiscoverySettings>().address = discovery;
                                  }});
    const auto crewSize = [&] {
        return phone.isInGame() ? int(phone.mine<ClientsInLobby>().Clients.size()) : 0;
    };

    if (number == 0) phone.host().placeAt({0, 0, 3}).crew.spawnItem("Brass gauge", {0, 0, -4});
    for (int attempt = 0; attempt < 10 && !phone.isInGame(); ++attempt) phone.join();
    crew.waitUntil([&] { return crewSize() == kPlayers; }, kPatience, "the whole crew");
    if (number == 0) {
        crew.landAt("Experimentation");
        crew.wait(3);
        crew.leave();
        crew.waitUntil([&] { return crewSize() == 1; }, kPatience, "the others to leave");
        return;
    }
    crew.waitForScene(scenes::kFirstMoon, kPatience);
    crew.waitForLanding();
    crew.waitForScene(scenes::kShip, kPatience);
    crew.wait(1);
    EXPECT_NEAR(phone.position().y, 1, 0.1f);
    EXPECT_EQ(phone.findAll<InventoryItem>().size(), 1u);
    EXPECT_GT(sockets.datagramsLost, 10u);
    phone.leaveGame();
}

TEST(LossyNetwork, ThreeProcessesLandAndReturn) {
    const Address discovery{"127.0.0.1", std::uint16_t(10000 + getpid() % 10000)};
    for (int number = 0; number < kPlayers; ++number) {
        if (fork() != 0) continue;
        EXPECT_NO_THROW(play(number, discovery));
        std::fflush(stdout);
        _exit(HasFailure());
    }
    for (int status; wait(&status) > 0;) EXPECT_EQ(status, 0);
}

} // namespace
