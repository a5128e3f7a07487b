#include "game/common/constants.h"
#include "game/session/greeting.h"
#include "rig/crew.h"

namespace {
using namespace rig;
using namespace game;

bool isAtMenu(Phone& phone) {
    return phone.scenes().activeIndex() == scenes::kMenu && !phone.network().isClient();
}

TEST(Joining, TheSeventhPlayerIsTurnedAway) {
    Crew crew(6);
    Phone& seventh = crew.addPhone().join();
    crew.wait(0.2f);
    EXPECT_TRUE(seventh.picture("room-full").shows("Room is full of players."));
    EXPECT_TRUE(isAtMenu(seventh));

    crew[2].leaveGame();
    EXPECT_TRUE(seventh.join().isInGame());
}

TEST(Joining, AnotherVersionIsTurnedAway) {
    Crew crew(1);
    Phone& other = crew.addPhone({.version = "1.0B"}).join();
    crew.wait(0.2f);
    EXPECT_TRUE(other.shows("Game Version Mismatch!"));
    EXPECT_TRUE(isAtMenu(other));
    EXPECT_EQ(crew[0].network().connections().size(), 1u);
}

TEST(Joining, TheGreetingHasItsFixedLayout) {
    const auto bytesOf = [](const ServerMessage& greeting) { return Writer().write(greeting).bytes; };
    EXPECT_EQ(bytesOf({"1.é", true}), (Bytes{5, 0, '1', '.', 0xc3, 0xa9, 1, 255, 255, 255, 255}));
    EXPECT_EQ(bytesOf({"", false, {{-2}}}), (Bytes{1, 0, 0, 1, 0, 0, 0, 254, 255, 255, 255}));
}

TEST(Joining, WithNoHostTheLoadingScreenGivesUpAndTheMenuStillWorks) {
    Crew crew(0);
    Phone& alone = crew.addPhone().join();
    EXPECT_TRUE(alone.shows("Server not responding"));
    EXPECT_TRUE(alone.host().isInGame());
}

TEST(Leaving, AHostThatLeavesSaysSo) {
    Crew crew(2);
    crew[0].leaveGame();
    crew.wait(0.2f);
    EXPECT_TRUE(crew[1].shows("the host has left the game"));
    EXPECT_FALSE(crew[0].shows("the host has left the game"));
    EXPECT_TRUE(isAtMenu(crew[1]));

    crew[1].host();
    EXPECT_TRUE(crew[0].join().isInGame());
}

TEST(Leaving, AHostThatVanishesReturnsItsClientsToTheMenu) {
    Crew crew(2);
    crew.switchOff(0);
    crew.waitUntil([&] { return isAtMenu(crew[1]); }, 15, "the menu");
    EXPECT_FALSE(crew[1].find<Identity>(Inactive::Include));
}

TEST(Menu, WelcomesOnceAndAsksForARatingOnTheFifthVisit) {
    TemporaryFolder profile;
    for (int visit = 1; visit <= 10; ++visit) {
        Crew crew(0);
        Phone& phone = crew.addPhone({.profile = profile.path()});
        EXPECT_EQ(phone.shows("Welcome aboard"), visit == 1);
        ASSERT_EQ(phone.shows("Later"), visit % 5 == 0) << visit;
        EXPECT_TRUE(phone.stored().has("StepNum_1"));
        if (visit == 1) phone.picture("menu-welcome");
        if (visit == 2) phone.picture("menu").tap("language").picture("menu-languages");
        if (visit == 3) phone.tap("Local play").picture("menu-local");
        if (visit == 5) phone.tap("Later");
    }
}

} // namespace
