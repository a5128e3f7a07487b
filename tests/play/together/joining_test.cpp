#include "game/common/constants.h"
#include "game/common/interface_actions.h"
#include "game/crew/roster.h"
#include "game/session/greeting.h"
#include "game/session/managers.h"
#include "rig/crew.h"

namespace {
using namespace rig;
using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

bool isAtMenu(Phone& phone) {
    return phone.scenes().activeIndex() == scenes::kMenu && !phone.network().isClient();
}

/// The title and the message of each connection pop-up on this phone.
std::vector<std::string> popUpsOn(Phone& phone) {
    std::vector<std::string> shown;
    for (const DisconnectPopUpTag* popUp : phone.findAll<DisconnectPopUpTag>())
        shown.push_back(popUp->title->text + " " + popUp->message->text);
    return shown;
}

constexpr const char* kLinkLost = "Disconnected! The connection to the host was lost.";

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
    crew.wait(kLinkTimeout);
    EXPECT_THAT(popUpsOn(crew[1]), ElementsAre("Disconnected! the host has left the game"));
    EXPECT_THAT(popUpsOn(crew[0]), IsEmpty());

    crew[1].host();
    EXPECT_TRUE(crew[0].join().isInGame());
}

TEST(Leaving, AHostThatVanishesReturnsItsClientsToTheMenuAndTellsThem) {
    Crew crew(3);
    crew.switchOff(0);
    crew.waitUntil([&] { return isAtMenu(crew[1]) && isAtMenu(crew[2]); }, 15, "the menu");
    EXPECT_FALSE(crew[1].find<Identity>(Inactive::Include));
    crew.wait(1);
    for (const int guest : {1, 2}) EXPECT_THAT(popUpsOn(crew[guest]), ElementsAre(kLinkLost)) << guest;
    crew[1].picture("host-vanished");

    crew[1].tap("OK");
    EXPECT_THAT(popUpsOn(crew[1]), IsEmpty());
    crew[1].host();
    EXPECT_TRUE(crew[2].join().isInGame());
}

TEST(Leaving, AGuestThatTheHostDropsAfterAStallIsTold) {
    Crew crew(3);
    Phone& stalled = crew[1];
    stalled.link.stalled = true;
    crew.waitUntil([&] { return isAtMenu(stalled); }, kLinkTimeout + 2, "the menu");
    stalled.link.stalled = false;
    crew.wait(1);
    EXPECT_THAT(popUpsOn(stalled), ElementsAre(kLinkLost));
    EXPECT_EQ(crew[0].network().connections().size(), 2u);
    for (const int other : {0, 2}) EXPECT_THAT(popUpsOn(crew[other]), IsEmpty()) << other;
    EXPECT_TRUE(crew[2].isInGame());

    EXPECT_TRUE(stalled.tap("OK").join().isInGame());
    EXPECT_THAT(popUpsOn(stalled), IsEmpty());
}

TEST(Leaving, AGuestWhoLeavesOrIsKickedIsToldNothingMoreWhenTheLinkEnds) {
    Crew crew(3);
    crew[1].leaveGame();
    Phone& kicked = crew[2];
    kicked.link.delay = 1;
    crew[0].mine<ClientsInLobby>().kick(crew[0].bodyOf(kicked).getInParents<Identity>());
    crew.wait(kLinkTimeout + 2);
    EXPECT_THAT(popUpsOn(crew[1]), IsEmpty());
    EXPECT_THAT(popUpsOn(kicked), ElementsAre("Disconnected! you were kicked out!"));
    EXPECT_TRUE(isAtMenu(kicked));
}

TEST(Joining, AHostGoneBeforeTheLinkIsUpIsAFailureToConnect) {
    Crew crew(0);
    Phone& guest = crew.addPhone();
    crew.wait(0.5f);
    guest.tap("OK").tap("Local play");
    // As if the host that answered the search had stopped before the join reached it.
    guest.the<NetworkManagerLan>().startClient(guest.link.connect({"nowhere", 7777}));
    crew.wait(0.5f);
    EXPECT_THAT(popUpsOn(guest), ElementsAre("Failed to connect! Server not responding"));
    // Nor does the loading screen's time-out say it again.
    crew.wait(8);
    EXPECT_THAT(popUpsOn(guest), ElementsAre("Failed to connect! Server not responding"));
    EXPECT_TRUE(isAtMenu(guest));
}

TEST(Leaving, AGuestThatCannotReadTheHostIsToldOnce) {
    struct Case {
        const char* what;
        Bytes message;
        bool whileJoining;
    };
    const Case cases[] = {
        // A host of a later version, standing on a moon that this one lacks, says so before its greeting.
        {"a scene that it lacks",
         Writer()
             .write(MessageKind::LoadScene, std::uint32_t(1), std::int32_t(99), std::vector<NetId>{})
             .bytes,
         true},
        {"a record of no known kind", Writer().write(MessageKind::Custom, std::uint8_t(2)).bytes, false},
    };
    for (const auto& [what, message, whileJoining] : cases) {
        Crew crew(whileJoining ? 1 : 2);
        Phone& host = crew[0];
        Phone& guest = whileJoining ? crew.addPhone() : crew[1];
        crew.beforeFrame = [&, sent = false]() mutable {
            if (sent || host.network().connections().size() < 2) return;
            host.network().sendRaw(*host.network().connections().at(1), message);
            sent = true;
        };
        if (whileJoining) guest.join();
        crew.waitUntil([&] { return isAtMenu(guest); }, 2, "the menu");
        // Nor does the loading screen's time-out, or the end of the link, say more.
        crew.wait(8);
        EXPECT_THAT(
            popUpsOn(guest.picture(fmt::format("unreadable-host-{}", whileJoining ? "joining" : "playing"))),
            ElementsAre(kLinkLost))
            << what;
        EXPECT_EQ(guest.logged.take("leaving the game after a bad message from the host"), 1) << what;
        EXPECT_THAT(popUpsOn(host), IsEmpty()) << what;
        EXPECT_EQ(host.network().connections().size(), 1u) << what;
    }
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
