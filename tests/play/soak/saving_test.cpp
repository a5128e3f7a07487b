#include "game/economy/game_data.h"
#include "rig/test_runtime.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {
using namespace rig;
using namespace game;

/// Large, so that a kill often comes in the middle of the write.
GameData gameWith(int money) {
    return {.TargetQuota = 130,
            .ShopMoney = money,
            .LastConsumableOrder = GameData::Names(2000, fmt::format("order {:040}", money))};
}

/// Runs `save` in a process of its own, and returns its id.
pid_t inAnotherProcess(const std::function<void()>& save) {
    const pid_t child = fork();
    if (child != 0) return child;
    save();
    _exit(0);
}

TEST(Saving, AHostKilledAtAnyMomentLeavesTheOldGameOrTheNew) {
    TestRuntime runtime;
    const std::string slot = GameSaveSystem::fileNameOf(0);
    const GameData games[] = {gameWith(1), gameWith(2)};
    GameSaveSystem::SaveData(runtime, games[0], slot);
    for (int kills = 0; kills < 200; ++kills) {
        const pid_t host = inAnotherProcess([&] {
            for (int saves = 1; saves < 1000; ++saves)
                GameSaveSystem::SaveData(runtime, games[saves % 2], slot);
        });
        usleep(runtime.random().integer(0, 15000));
        kill(host, SIGKILL);
        waitpid(host, nullptr, 0);
        const auto loaded = GameSaveSystem::LoadData(runtime, slot);
        ASSERT_TRUE(loaded == games[0] || loaded == games[1]) << "after kill " << kills;
    }
}

TEST(Saving, OnAFullDiskTheOldGameStays) {
    TestRuntime runtime;
    const std::string slot = GameSaveSystem::fileNameOf(0);
    GameSaveSystem::SaveData(runtime, gameWith(1), slot);
    const pid_t host = inAnotherProcess([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit tiny{100, 100};
        setrlimit(RLIMIT_FSIZE, &tiny);
        GameSaveSystem::SaveData(runtime, gameWith(2), slot);
        _exit(runtime.logged.take("cannot write"));
    });
    int status = 0;
    waitpid(host, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the failure is logged once";
    EXPECT_EQ(GameSaveSystem::LoadData(runtime, slot), gameWith(1));
}

} // namespace
