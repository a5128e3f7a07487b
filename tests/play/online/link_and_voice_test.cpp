/*
 * Plays out network trouble, voice chat and the online menu with whole phones, replacing only the
 * edges: the link, the microphone, the speakers and the web. The tests disturb one of these edges
 * and then look at what a player would notice, such as an overlay, a position, the strength of a
 * tone or a message on the screen. The last test compares version strings directly and needs no
 * phone.
 */
#include "game/common/constants.h"
#include "game/common/noise.h"
#include "game/player/player_health.h"
#include "game/session/lobby_list.h"
#include "game/session/remote_config.h"
#include "rig/crew.h"
#include "rig/fake_web.h"
#include "rig/hearing.h"

namespace {
using namespace rig;
using namespace game;

TEST(Watchdog, AStallFreezesThePlayerUntilTheHostAnswersAgain) {
    Crew crew(2);
    crew[0].placeAt({1.5f, 0, -4});
    Phone& guest = crew[1].placeAt({-1, 0, -2});
    guest.link.stalled = true;
    crew.waitUntil([&] { return guest.shows("not answering"); }, 7, "the overlay");
    const Vec3 before = guest.picture("stall").position();
    // The key is pressed during the stall and not again afterwards, so the movement checked below
    // also shows that held input takes effect once the freeze ends.
    guest.shared<Input>().press(Key::W);
    crew.wait(0.5f);
    EXPECT_THAT(guest.position(), IsNear(before));

    guest.link.stalled = false;
    crew.wait(1.2f);
    EXPECT_FALSE(guest.shows("not answering"));
    EXPECT_GT(guest.position().z, before.z + 1);
    // The stall is on the guest's link, and the host must not be told that it is itself cut off.
    EXPECT_FALSE(crew[0].shows("not answering"));
}

TEST(Watchdog, BackFromTheBackgroundAGuestSeesTheOthersWhereTheyAreAtOnce) {
    Crew crew(2);
    Phone& host = crew[0].placeAt({1.5f, 0, -4});
    Phone& guest = crew[1].placeAt({-1, 0, -2});
    // As on a phone whose system lets the game hear nothing of the network while it is away.
    guest.setFocus(false);
    guest.link.stalled = true;
    host.steer({0, 1}, 1);
    crew.wait(0.5f);
    const Vec3 stale = guest.bodyOf(host).position();
    // Makes sure that the guest really has an outdated picture of the host, as otherwise the check
    // after its return would pass without proving anything.
    ASSERT_GT(distance(stale, host.position()), 2);

    guest.setFocus(true);
    guest.link.stalled = false;
    // Four frames are too few for gliding over more than two metres, so the body has to jump to
    // its true place.
    crew.wait(4 * kFrame);
    EXPECT_THAT(guest.bodyOf(host).position(), IsNear(host.position(), 0.05f));
}

TEST(Voice, IsHeardByDistanceThroughLossAndByMonstersButNotWhenMutedOrDead) {
    // The speakers and the microphone are declared before the crew, so they are destroyed after
    // the phones that use them.
    const auto speakers = Speakers::inMemory();
    ToneMicrophone microphone;
    Crew crew(1);
    Phone& talker =
        crew.addPhone({.prepare = [&](TestRuntime& phone) { microphone.plugInto(phone); }}).join();
    Phone& listener =
        crew.addPhone({.prepare = [&](TestRuntime& phone) { phone.provide<Speakers>(*speakers); }}).join();
    crew.landAt("Experimentation");
    const auto heardFrom = [&](float distance) {
        listener.placeAt({0, -1.5f, -14});
        talker.placeAt({0, -1.4f, -14 - distance});
        // The first wait lets sound from the previous position fade, and taking the mix discards
        // it. Only the following half second is measured, at the tone's own frequency, so other
        // sounds hardly count.
        crew.wait(1.5f);
        speakers->takeMix();
        crew.wait(0.5f);
        const StereoSamples mix = speakers->takeMix();
        return strengthAt(mix.left, ToneMicrophone::kHertz) + strengthAt(mix.right, ToneMicrophone::kHertz);
    };
    // Taken before the microphone is switched on, this is the background level that audible speech
    // is compared with.
    const float muted = heardFrom(3);

    float farthestNoise = 0;
    talker.tap("microphone");
    const float near = heardFrom(3);
    crew[0].shared<SoundDetectionSystem>().OnSoundDetected.connect(crew[0].body(), [&](Vec3 at, float range) {
        // Counts only noises from well above the talker's feet, where the voice comes from, so
        // that footsteps are not mistaken for it.
        if (at.y > talker.position().y + 0.5f) farthestNoise = std::max(farthestNoise, range);
    });
    EXPECT_GT(near, 10 * muted);
    EXPECT_THAT(heardFrom(18), testing::AllOf(testing::Lt(near / 2), testing::Gt(2 * muted)));
    EXPECT_GT(farthestNoise, 10);
    listener.link.loss = crew[0].link.loss = 0.05f;
    // With one packet in twenty lost on both links, at least half of the strength must remain.
    EXPECT_GT(heardFrom(3), near / 2);

    talker.mine<PlayerHealth>().Kill();
    crew.wait(4);
    EXPECT_LT(heardFrom(3), near / 10);
    listener.mine<PlayerHealth>().Kill();
    crew.wait(4);
    // Once both are dead, distance no longer matters: at 30 metres the voice is stronger than it
    // was for the living at 18.
    EXPECT_GT(heardFrom(30), near / 2);
}

TEST(RoomList, AnInsecureAddressOrAReplyThatIsNoListIsAFailure) {
    // The web answers with status 200 in each case, so the failure must be found in the address or
    // the content. The last reply is a list, but its entry is a number and no room.
    for (const auto& [lobby, reply] :
         {std::pair{"ftp+s://lobby", "[]"}, {"https://lobby", "{}"}, {"https://lobby", "[1]"}}) {
        FakeWeb web;
        web.respond = [=](const WebRequest& request) {
            // One fake serves both requests: the configuration, which names the lobby's address,
            // and whatever is asked of the lobby itself.
            const bool isConfig = request.url.ends_with("config.json");
            return Reply{
                200, isConfig ? fmt::format(R"({{"onlineModeAvailable": true, "lobbyApiUrl": "{}"}})", lobby)
                              : reply};
        };
        Crew crew(0);
        Phone& phone = crew.addPhone({.prepare = [&](TestRuntime& runtime) { runtime.provide<Web>(web); }});
        phone.tap("OK").tap("Online play");
        crew.wait(1);
        EXPECT_TRUE(phone.picture("company-card").shows("A message from the company"));
        crew.wait(2.5f);
        EXPECT_TRUE(phone.shows("Oops! Something went wrong :(")) << lobby << reply;

        phone.tap("back").tap("Online play");
        EXPECT_TRUE(phone.shows("Create room")) << "one ad is enough for a visit";
    }
}

TEST(Versions, CompareNumberByNumber) {
    // Missing parts count as zero, so 1.2 equals 1.2.0, and 10 beats 9 because parts are compared
    // as numbers, not as text. A part that is no number loses to 1, and an empty remote version
    // never makes the game outdated.
    for (const auto& [local, remote, outdated] : {std::tuple{"1.2", "1.2.0", false},
                                                  {"1.9", "1.10", true},
                                                  {"2.0.1", "2.0", false},
                                                  {"1.x", "1.1", true},
                                                  {"1.0", "", false}})
        EXPECT_EQ(VersionChecker::IsVersionOutdated(local, remote), outdated)
            << local << " against " << remote;
}

} // namespace
