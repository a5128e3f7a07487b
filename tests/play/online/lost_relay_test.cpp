/*
 * Lets the relay fall silent in the middle of a game and follows what the host, its guest and the
 * public room list make of it. All phones and the services share one in-memory network, and the
 * crew's frames move the services on as well, so link time-outs and web replies run on one clock.
 * Each phone has a web of its own that records its requests. The host is added first, so the front
 * web is the host's, and the tests compare its lobby requests from before the loss with those
 * after it.
 */
#include "game/session/online_play.h"
#include "game/session/remote_config.h"
#include "rig/crew.h"
#include "rig/fake_web.h"
#include "rig/services.h"

#include <list>

namespace {
using namespace rig;
using namespace game;

/// Phones against the services inside the test, on the crew's network and clock, so that the relay can go
/// silent while the room list still answers.
struct MemoryOnlineCrew {
    // A list leaves its elements in place as it grows, so the web handed to one phone stays valid
    // when the next is added.
    std::list<FakeWeb> webs;
    // Comes before the services, which are built on its wire.
    Crew crew{0};
    MemoryServices services{crew.wire};

    MemoryOnlineCrew() {
        crew.beforeFrame = [this] { services.advance(kFrame); };
    }

    /// At the online page.
    Phone& addPhone() {
        FakeWeb& web = webs.emplace_back();
        web.respond = [this](const WebRequest& request) { return services.answer(request); };
        Phone& phone = crew.addPhone({.prepare = [&](TestRuntime& runtime) {
            runtime.provide<Web>(web);
            runtime.shared<OnlineServices>().address = services.address();
        }});
        phone.tap("OK");
        // The page goes by the configuration, so the tap has to wait until it has arrived.
        crew.waitUntil([&] { return !phone.the<ConfigDownLoader>().IsUpdateNeeded(); }, 2,
                       "the configuration");
        phone.tap("Online play");
        crew.wait(3.2f);
        return phone;
    }
    Phone& enter(Phone& phone, std::string_view button) {
        phone.tap(button);
        crew.waitUntil([&] { return phone.isInGame(); }, 5, "the game");
        crew.wait(2);
        return phone;
    }
    /// What the phone has asked of the room list.
    static std::vector<std::string> lobbyRequests(const FakeWeb& web) {
        std::vector<std::string> asked;
        // The search text is seven characters long, so a URL ending in "/lobby?action=add" yields
        // "action=add".
        for (const WebRequest& request : web.requests)
            if (const auto at = request.url.find("/lobby?"); at != std::string::npos)
                asked.push_back(request.url.substr(at + 7));
        return asked;
    }
    bool lists(Phone& browser, std::string_view words) {
        browser.tap("Refresh");
        // Until the search is over the page cannot show the fresh list, and looking sooner would
        // judge the old state.
        crew.waitUntil([&] { return !browser.shows("Searching..."); }, 2, "the list");
        crew.wait(0.1f);
        return browser.shows(words);
    }
};

TEST(Online, AHostWhoseRelayStopsIsToldAndItsRoomLeavesTheList) {
    MemoryOnlineCrew online;
    Phone& host = online.enter(online.addPhone(), "Create room");
    Phone& guest = online.addPhone();
    guest.handset.copied = host.the<NetworkManagerOnline>().allocation().joinCode;
    online.enter(guest.tap("Paste"), "Join by code");
    Phone& browser = online.addPhone();
    // Rooms are public unless the room settings say otherwise.
    ASSERT_TRUE(online.lists(browser, "2/6"));
    // Creating the room has already sent lobby requests; the count lets the comparison below skip
    // them.
    const std::size_t askedBefore = MemoryOnlineCrew::lobbyRequests(online.webs.front()).size();

    online.services.setRelayStalled(true);
    // The pop-up can only come once the link has timed out, hence a limit one second beyond that.
    online.crew.waitUntil([&] { return host.shows("please rehost the game"); }, kLinkTimeout + 1,
                          "the pop-up");
    host.picture("relay-lost");
    EXPECT_TRUE(host.shows("Disconnected due to timeout!"));
    online.crew.waitUntil([&] { return !guest.isInGame(); }, 1, "the guest's leaving");
    EXPECT_TRUE(online.lists(browser, "any active lobbies"));

    // Nothing that would list the room again does.
    host.tap("OK").tap("players").tap("Public room");
    online.crew.wait(1.6f);
    host.tap("Public room");
    online.crew.wait(1.6f);
    const auto asked = MemoryOnlineCrew::lobbyRequests(online.webs.front());
    // Each tap on "Public room" could have sent an update of the listing. The one request since
    // the loss is the removal, so an added "action=add" would fail here.
    EXPECT_THAT(std::vector(asked.begin() + long(askedBefore), asked.end()),
                testing::ElementsAre("action=delete_by_host_id"));
    // The host, now alone, would be listed as one of six if its room had come back.
    EXPECT_FALSE(online.lists(browser, "1/6"));

    host.tap("close");
    const Vec3 before = host.position();
    // The room is lost but the host's own game is not: it can still walk.
    host.steer({0, 1}, 1);
    EXPECT_GT(distance(host.position(), before), 1);
    EXPECT_TRUE(host.isInGame());
}

// The check of the room on a return from the background fails too once the relay has lost the room.
TEST(Online, AHostWhoseRelayStopsWhileItsReturnIsCheckedIsToldOnce) {
    MemoryOnlineCrew online;
    Phone& host = online.enter(online.addPhone(), "Create room");
    FakeWeb& web = online.webs.front();
    host.setFocus(false);
    online.crew.wait(0.1f);
    const std::size_t askedBefore = MemoryOnlineCrew::lobbyRequests(web).size();

    // Its answer waits until the link to the relay has timed out.
    web.stalled = true;
    host.setFocus(true);
    online.crew.wait(0.1f);
    // Without a check in flight the rest would only repeat the test above, so this stops the test.
    ASSERT_TRUE(std::ranges::any_of(web.requests, [](const WebRequest& request) {
        return request.url.ends_with("action=join_code");
    })) << "the check is under way";
    online.services.setRelayStalled(true);
    online.crew.waitUntil([&] { return host.shows("please rehost the game"); }, kLinkTimeout + 1,
                          "the pop-up");
    // The new answer is set before the stall ends, so that the waiting check fails after the
    // pop-up is already there.
    web.respond = [](const WebRequest&) { return Reply{0, "no connection"}; };
    web.stalled = false;
    online.crew.wait(0.5f);

    host.picture("relay-lost-during-check").tap("OK");
    // The first pop-up was closed by the tap on OK, so the same words showing now would mean that
    // the failed check opened a second one.
    EXPECT_FALSE(host.shows("Disconnected due to timeout!")) << "one pop-up";
    const auto asked = MemoryOnlineCrew::lobbyRequests(web);
    EXPECT_THAT(std::vector(asked.begin() + long(askedBefore), asked.end()),
                testing::ElementsAre("action=delete_by_host_id"));
}

} // namespace
