/*
 * Plays online sessions from the menu into the game against a separate services process, over real
 * sockets and web requests. Two ways of waiting are in use: await creeps through game time until
 * something outside the game has happened, while crew.wait and crew.waitUntil move game time on
 * for pages and timers. A phone goes through addPhone, openPage and enter in that order. A host
 * must be in its game before joinByCode, because the guest pastes the code of the host's
 * allocation.
 */
#include "engine/net/udp_sockets.h"
#include "engine/online/online_services.h"
#include "game/common/constants.h"
#include "game/crew/roster.h"
#include "game/session/lobby_api.h"
#include "game/session/online_play.h"
#include "game/session/remote_config.h"
#include "game/session/room_listing.h"
#include "rig/crew.h"
#include "rig/services.h"

#include <list>

namespace {
using namespace rig;
using namespace game;

/// Phones on real sockets, against the real services program. Game time stands almost still while they wait
/// for it, so a busy machine trips no time-out.
struct OnlineCrew {
    explicit OnlineCrew(const std::string& configuration = "{}") : services(configuration) {}

    // Members are destroyed in reverse order, so the crew goes before the webs, sockets and
    // services that its phones use.
    ServicesProcess services;
    UdpSockets sockets;
    // Phones keep using their web while others are added; a list does not move its elements.
    std::list<Internet> webs;
    Crew crew{0};

    Phone& addPhone() {
        Phone& phone = crew.addPhone({.prepare = [&](TestRuntime& runtime) {
            runtime.provide<Web>(webs.emplace_back(services.trust()));
            runtime.provide<Sockets>(sockets);
            runtime.shared<OnlineServices>().address = services.address();
        }});
        return phone.tap("OK");
    }
    void await(const std::function<bool()>& condition, std::string_view what) {
        // Ten thousand such steps make one second of game time, so even a thousand rounds of
        // waiting use up only a tenth of a second of any game timer.
        constexpr float kInstant = 1e-4f;
        const auto step = [&] {
            for (Phone* phone : crew.phones()) phone->tick(kInstant);
        };
        // Throwing ends the test at once and names what was missing, where a plain failed check
        // would let it run on in a wrong state.
        if (!pumpUntil(step, condition)) throw std::runtime_error(fmt::format("waited in vain for {}", what));
    }
    Phone& awaitText(Phone& phone, std::string_view words) {
        await([&] { return phone.shows(words); }, words);
        return phone;
    }
    // Works for a new phone and also for one that has been sent back to the menu; for the latter
    // the configuration is there already and the wait ends at once.
    Phone& openPage(Phone& phone) {
        await([&] { return !phone.the<ConfigDownLoader>().IsUpdateNeeded(); }, "the configuration");
        phone.tap("Online play");
        crew.wait(3.2f);
        return phone;
    }
    Phone& enter(Phone& phone, std::string_view button) {
        phone.tap(button);
        await([&] { return phone.isInGame(); }, "the game");
        crew.wait(2);
        return phone;
    }
    Phone& host() { return enter(openPage(addPhone()), "Create room"); }
    Phone& joinByCode(Phone& host) {
        Phone& guest = openPage(addPhone());
        guest.handset.copied = host.the<NetworkManagerOnline>().allocation().joinCode;
        return enter(guest.tap("Paste"), "Join by code");
    }
    /// Refreshes until the list shows the words.
    void awaitList(Phone& phone, std::string_view words) {
        // A room's listing travels from another phone through the services in its own time, so one
        // refresh may come too early. Up to a hundred are tried.
        for (int attempt = 0; attempt < 100 && !phone.shows(words); ++attempt) {
            phone.tap("Refresh");
            await([&] { return !phone.shows("Searching..."); }, "the list");
            crew.wait(0.06f);
        }
        // A fatal check leaves only this helper. The calling test goes on after it.
        ASSERT_TRUE(phone.shows(words)) << words;
    }
};

constexpr std::string_view kNoRooms = "any active lobbies";

TEST(Online, ARoomIsListedJoinedBothWaysAndMadePrivate) {
    OnlineCrew online;
    Phone& host = online.host();
    Phone& browser = online.openPage(online.addPhone());
    online.awaitList(browser, "1/6");
    online.joinByCode(host);
    // Counts people, the host included: one before the guest, two with it, and three when the
    // browser has joined from the list.
    online.awaitList(browser, "2/6");
    EXPECT_EQ(browser.picture("online-rooms").text("host name"), "Ada");

    Phone& onlooker = online.openPage(online.addPhone());
    online.enter(browser, "join room");
    online.awaitList(onlooker, "3/6");
    host.tap("players").tap("Copy").picture("online-tabs").tap("Public room");
    EXPECT_EQ(host.handset.copied.size(), 6u);
    // Gives the change to a private room time to reach the services before the list is read.
    online.crew.wait(1.6f);
    online.awaitList(onlooker, kNoRooms);
}

TEST(Online, AWrongCodeCanBeMendedAndADeadRoomLeavesTheList) {
    OnlineCrew online;
    Phone& guest = online.openPage(online.addPhone());
    // Has the length of a real code but names no room, so the refusal comes from looking it up.
    guest.tap("code field").fingers.type("NOROOM").tap("Join by code");
    online.awaitText(guest, "wrong room ID").tap("OK");

    // Puts a listing straight into the lobby for which the relay has no room, so the list offers
    // something that cannot be joined.
    listRoom(guest, lobbyApiUrl(guest), {"GONE42", "Ghost ship", "Nobody", 7, 1, "Europe"});
    online.awaitList(guest, "Ghost ship");
    online.awaitText(guest.tap("join room"), "this room doesn't exist anymore").tap("OK");
    EXPECT_FALSE(guest.shows("Open rooms"));
    // The refused join closed the page, so it is opened anew. The failed attempt must also have
    // taken the dead listing out of the lobby, or the list would not be empty.
    online.awaitList(online.openPage(guest), kNoRooms);
    EXPECT_TRUE(online.enter(guest, "Create room").isInGame());
}

TEST(Online, TheGateFollowsTheConfiguration) {
    struct Case {
        const char* configuration;
        bool isOpen, asksToUpdate;
    };
    // A newer version only asks for an update and leaves the page usable; the switch for the
    // online mode is what closes it. Comparing with EXPECT_EQ checks in each case that the other
    // texts are absent too.
    for (const auto& [configuration, isOpen, asksToUpdate] :
         {Case{R"({"gameVersion": "1.0.0"})", true, false}, Case{R"({"gameVersion": "1.0.1"})", true, true},
          Case{R"({"onlineModeAvailable": false})", false, false}}) {
        OnlineCrew online(configuration);
        Phone& phone = online.openPage(online.addPhone());
        EXPECT_EQ(phone.shows("Create room"), isOpen) << configuration;
        EXPECT_EQ(phone.shows("Server unavailable"), !isOpen) << configuration;
        EXPECT_EQ(phone.shows("Update available"), asksToUpdate) << configuration;
    }
}

TEST(Online, WithNoServicesTheGateSaysSo) {
    OnlineCrew online;
    online.services.stop();
    // openPage would wait in vain here, since the configuration never comes.
    Phone& phone = online.addPhone().tap("Online play");
    // Brackets the moment of the message: not yet after 4.8 seconds, but there after 5.2.
    online.crew.wait(4.8f);
    EXPECT_FALSE(phone.shows("No connection"));
    online.crew.wait(0.4f);
    EXPECT_TRUE(phone.shows("No connection"));
    EXPECT_FALSE(phone.shows("Create room"));
}

TEST(Online, StoppedServicesSendGuestsHomeAndWarnTheHost) {
    OnlineCrew online(R"({"voiceChatInOnlineMode": false})");
    Phone& host = online.host();
    EXPECT_TRUE(host.shows("Voice chat is turned off"));
    EXPECT_FALSE(findWidget(host.tap("OK"), "microphone"));
    Phone& guest = online.joinByCode(host);

    // The services stop while the host is away, so its warning is looked for after the return. The
    // guest, which stayed, goes to the menu by itself.
    host.setFocus(false);
    online.services.stop();
    online.await([&] { return guest.scenes().activeIndex() == scenes::kMenu; }, "the menu");
    host.setFocus(true);
    online.awaitText(host, "please rehost the game");
    EXPECT_TRUE(host.isInGame());
}

TEST(Online, AGameLostInTheBackgroundCanBeJoinedAgain) {
    OnlineCrew online;
    Phone& host = online.host();
    Phone& guest = online.joinByCode(host);
    // The first round leaves the link alone and must bring no offer; the second cuts it and must
    // bring one.
    for (const bool isDropped : {false, true}) {
        guest.setFocus(false);
        if (isDropped) host.network().connections().back()->disconnect();
        // With isDropped false this reads as "is in the game" and holds at once; with true it
        // waits until the guest has left.
        online.await([&] { return guest.isInGame() != isDropped; }, "the drop");
        guest.setFocus(true);
        online.crew.wait(0.4f);
        ASSERT_EQ(guest.shows("Reconnect"), isDropped);
        // The offer tells of the lost link; no other pop-up does too.
        EXPECT_FALSE(guest.shows("The connection to the host was lost."));
    }
    online.enter(guest, "Reconnect");
    // The host's own connection and the guest's new one; the lost one has left no third behind.
    EXPECT_EQ(host.network().connections().size(), 2u);

    // Back in the game, a link that ends is told of as always.
    guest.setFocus(false);
    // A return with the link intact must leave nothing behind that makes the next loss, which
    // happens in plain view, look like one from the background.
    guest.setFocus(true);
    online.crew.wait(0.4f);
    host.network().connections().back()->disconnect();
    online.await([&] { return !guest.isInGame(); }, "the drop");
    online.crew.wait(0.4f);
    EXPECT_TRUE(guest.shows("The connection to the host was lost."));
    EXPECT_FALSE(guest.shows("Reconnect"));
}

TEST(Online, AGameThatTheHostEndsWithAWordWhileAwayIsNotOfferedToo) {
    for (const bool isKicked : {false, true}) {
        // Both endings finish the game for the guest, so each round needs a crew of its own.
        OnlineCrew online;
        Phone& host = online.host();
        Phone& guest = online.joinByCode(host);
        guest.setFocus(false);
        if (isKicked)
            host.mine<ClientsInLobby>().kick(host.bodyOf(guest).getInParents<Identity>());
        else
            host.leaveGame();
        online.await([&] { return !guest.isInGame(); }, "the end");
        guest.setFocus(true);
        online.crew.wait(0.4f);
        const std::string words = isKicked ? "you were kicked out!" : "the host has left the game";
        EXPECT_TRUE(
            guest.picture(fmt::format("ended-while-away-{}", isKicked ? "kicked" : "left")).shows(words));
        EXPECT_FALSE(guest.shows("Reconnect")) << words;
    }
}

TEST(Online, AGameLostInTheBackgroundIsOfferedAfterABriefReturn) {
    OnlineCrew online;
    Phone& host = online.host();
    Phone& guest = online.joinByCode(host);
    // Seconds in the background after a return that lasts less than the offer's check: the check on the
    // first return would come while away, or not yet.
    for (const float awayAgain : {0.05f, 1.0f}) {
        guest.setFocus(false);
        host.network().connections().back()->disconnect();
        online.await([&] { return !guest.isInGame(); }, "the drop");
        guest.setFocus(true);
        // Too short a return for the offer to come up, whereas the 0.4 seconds after the second
        // return have to be enough.
        online.crew.wait(0.1f);
        guest.setFocus(false);
        online.crew.wait(awayAgain);
        guest.setFocus(true);
        online.crew.wait(0.4f);
        ASSERT_TRUE(guest.picture(fmt::format("offer-after-brief-return-{}", awayAgain)).shows("Reconnect"))
            << awayAgain;
        EXPECT_FALSE(guest.shows("The connection to the host was lost.")) << awayAgain;
        // Rejoining also restores the link that the next round cuts.
        online.enter(guest, "Reconnect");
        EXPECT_EQ(host.network().connections().size(), 2u) << awayAgain;
    }
}

TEST(Online, AStalledRelayFreezesTheGuestUntilItAnswersAgain) {
    OnlineCrew online;
    Phone& host = online.host();
    Phone& guest = online.joinByCode(host);
    online.services.setStalled(true);
    // Uses whole frames instead of await, because the overlay depends on game time passing without
    // an answer.
    online.crew.waitUntil([&] { return guest.shows("not answering"); }, 7, "the overlay");
    const Vec3 before = guest.picture("online-stall").position();
    // The key is not let go in this test. It moves nothing while the guest is frozen, and the same
    // press carries it on once the relay answers.
    guest.shared<Input>().press(Key::W);
    online.crew.wait(0.5f);
    EXPECT_THAT(guest.position(), IsNear(before));

    // The links resend on the wall clock, which the game's clock outruns here.
    online.services.setStalled(false);
    ASSERT_TRUE(pumpUntil([&] { online.crew.frame(); }, [&] { return !guest.shows("not answering"); }));
    online.crew.wait(0.6f);
    EXPECT_GT(distance(guest.position(), before), 1);
    EXPECT_FALSE(host.shows("not answering"));
    // The stall was shorter than a loss: the guest is still linked and did not have to join again.
    EXPECT_EQ(host.network().connections().size(), 2u);
}

} // namespace
