/*
 * Covers who is in the game and what they say to each other: the player list, kicks and bans,
 * reconnecting, name labels and the text chat. The tests act through the screen like a player, or
 * send a command directly where a client pretends to be someone else or sends too much. The
 * outcome is then read on other phones, above all on the host, whose list is compared in its exact
 * order.
 */
#include "engine/ui/text.h"
#include "engine/voice/voice_chat.h"
#include "game/common/constants.h"
#include "game/crew/chat.h"
#include "game/crew/network_chat.h"
#include "game/crew/roster.h"
#include "game/items/item.h"
#include "game/player/name_label.h"
#include "game/sync/player_anchors.h"
#include "rig/crew.h"

namespace {
using namespace rig;
using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

// Keeps the order of the list. Checks on the host rely on it, while those on clients mostly accept
// any order.
std::vector<std::string> namesOn(Phone& phone) {
    std::vector<std::string> names;
    for (const ClientInfo& entry : phone.mine<ClientsInLobby>().Clients) names.push_back(entry.Nickname);
    return names;
}

std::string chatOn(Phone& phone) {
    return phone.mine<ClientChat>().history();
}

// The short wait lets the message reach the other phones before their history is read.
void say(Phone& phone, std::string_view words) {
    phone.tap("chat").fingers.type(words).tap("Send");
    phone.crew.wait(0.2f);
}

TEST(Roster, EverybodyListsEverybodyOnceAndCanTurnAVoiceDown) {
    Crew crew(4);
    for (Phone* phone : crew.phones())
        EXPECT_THAT(namesOn(*phone), UnorderedElementsAre("Ada", "Bram", "Cleo", "Dov"));
    EXPECT_THAT(chatOn(crew[0]), HasSubstr("Dov joined the game!"));
    crew[0].tap("players").picture("player-list");

    crew[1].tap("players").fingers.drag("voice volume", {-400, 0});
    EXPECT_FALSE(crew[1].shows("Kick"));
    // The slider is tied to a voice by the entry's VoiceId, so the drag to the far left must
    // silence the playback of just this player.
    const ClientInfo& first = crew[1].mine<ClientsInLobby>().Clients[1];
    EXPECT_EQ(crew[1].the<VoiceChat>().playbackOf(first.VoiceId)->volume, 0);
}

TEST(Roster, AKickedPlayerIsOutAndStaysOutAndNobodyElseIs) {
    Crew crew(4);
    Phone &host = crew[0], &kicked = crew[2];
    // Too slow to leave by itself, so the host must end this link. Before it does, Bram leaves, and Dov moves
    // up into the row whose button was pressed.
    kicked.link.delay = 3;
    // The rows leave out the host: row 1 is Cleo's while the list reads Ada, Bram, Cleo, Dov. Once
    // Bram is gone it shows Dov.
    ClientInfoControll& row = *host.tap("players").mine<ClientsInLobby>().clientInfoControlls[1];
    host.fingers.press(screenCenter(*row.kickButton)).lift();
    crew[1].network().stop();
    crew.wait(0.2f);
    // Confirms that the row has changed hands while Cleo is still listed. The kick must follow the
    // player it was meant for, not whoever stands in the row now.
    ASSERT_EQ(row.nickname->text, "Dov");
    ASSERT_THAT(namesOn(host), ElementsAre("Ada", "Cleo", "Dov"));

    crew.wait(1);
    // Cleo's phone has not heard of the kick yet, as its link takes 3 s, but the host has already
    // dropped the connection. Dov must still be in the game.
    ASSERT_TRUE(kicked.isInGame() && crew[3].isInGame());
    EXPECT_EQ(host.network().connections().size(), 2u);
    EXPECT_THAT(namesOn(crew[3]), UnorderedElementsAre("Ada", "Dov"));
    EXPECT_THAT(chatOn(crew[3]), HasSubstr("Cleo left the game..."));
    // Together with the waits above this makes 3.7 s, enough for the word to get through the slow
    // link.
    crew.wait(2.5f);
    EXPECT_TRUE(kicked.shows("you were kicked out!"));
    EXPECT_FALSE(kicked.find<NetworkChat>(Inactive::Include));

    // The link is fast again, so only the ban can keep Cleo out.
    kicked.link.delay = 0;
    kicked.join();
    crew.wait(1);
    EXPECT_TRUE(kicked.shows("You are banned from this room."));
    EXPECT_THAT(namesOn(host), ElementsAre("Ada", "Dov"));
}

TEST(Roster, ADeviceThatConnectsAgainReplacesItsOldConnection) {
    Crew crew(2);
    // A stalled link cannot say goodbye, so the host still holds Bram's old connection when the
    // same device returns.
    crew[1].link.stalled = true;
    // The new phone is called Cleo but carries Bram's player id, 1001. The host must match them by
    // id and drop the old entry.
    crew.addPhone({.playerId = 1001}).join();
    crew.wait(1);
    EXPECT_THAT(namesOn(crew[0]), ElementsAre("Ada", "Cleo"));
}

TEST(Roster, NobodyCanSpeakForAnotherPlayer) {
    Crew crew(3);
    // This is Cleo's identity as Bram's phone knows it, so the first command below speaks for
    // somebody else.
    const Ref victim = crew[1].bodyOf(crew[2]).getInParents<Identity>();
    crew[1].the<NetworkChat>().CmdSetClientSpectatorStatus(victim, true);
    // Here Bram uses his own identity but claims another name and Cleo's place in the list;
    // neither may stick.
    crew[1].the<NetworkChat>().CmdAddPlayerToList(crew[1].the<NetworkChat>().identity(), "Ghost", 1002, "");
    crew.wait(1);
    EXPECT_THAT(namesOn(crew[0]), ElementsAre("Ada", "Bram", "Cleo"));
    EXPECT_FALSE(crew[0].mine<ClientsInLobby>().Clients[2].isSpectator);
}

TEST(Roster, AForgedNameOrHeightIsCutDownToSize) {
    Crew crew(2);
    Phone& forger = crew.addPhone();
    // The name has a line break, a byte that is not valid UTF-8, and 65000 letters. The line break
    // becomes a space, the bad byte becomes U+FFFD, and the whole is cut to 20 characters: 1 + 1 +
    // 1 + 17.
    forger.stored().setText(Constants::PlayerNicknamePlayerPrefsKey, "a\n\xff" + std::string(65000, 'x'));
    // The height is close to the largest float, and the label must still hang below 3 m on other
    // phones.
    forger.join().mine<InfoItemHolder>().currentHeight = 3e38f;
    crew.wait(0.3f);

    const std::string shown = "a \uFFFD" + std::string(17, 'x');
    EXPECT_THAT(namesOn(crew[1]), testing::Contains(shown));
    const auto& label = *crew[1].bodyOf(forger).getInChildren<LookAtMainCamera>();
    EXPECT_EQ(label.nicknameText->text, shown);
    EXPECT_LT(label.position().y, 3);
}

TEST(Roster, ANameFadesAsItsPlayerComesCloseEnoughToHideBehindIt) {
    Crew crew(2);
    const auto& label = *crew[0].bodyOf(crew[1]).getInChildren<LookAtMainCamera>();
    // Tests the two ends of the fade: wholly hidden at 0.8 m and wholly opaque at 6 m.
    for (const auto& [metres, shown] : {std::pair{0.8f, 0.0f}, {6.0f, 1.0f}}) {
        crew[0].placeAt({0, 0, 0});
        crew[1].placeAt({0, 0, -metres});
        crew.wait(0.3f);
        EXPECT_FLOAT_EQ(label.nicknameText->color.a, shown) << metres;
    }
}

TEST(Roster, ALeaversItemsFallWhereTheyWere) {
    Crew crew(3);
    crew[0].placeAt({1.5f, 0, -4});
    crew[2].placeAt({-1.5f, 0, -4});
    crew.spawnItem("Brass gauge", {0, 0, 1});
    crew[1].pickUp("Brass gauge").walkTo({0, 0, 3.5f}).leaveGame();
    crew.wait(1);
    EXPECT_THAT(crew[2].object("Brass gauge").position(), IsNear({0, 0, 3.8f}, 1));
    // One item in all means that the gauge was neither lost with its carrier nor doubled.
    EXPECT_EQ(crew[2].findAll<InventoryItem>().size(), 1u);
}

TEST(Chat, CarriesOnlySoFarAndTypingMovesNobody) {
    Crew crew(3);
    crew.landAt("Experimentation");
    // A kilometre below the others, Cleo is out of earshot for the rest of the test.
    crew[2].placeAt({0, -1000, 0});
    const Vec3 before = crew[1].position();
    // W is held down for half a second with the chat open, and must not walk the player.
    crew[1].tap("chat").shared<Input>().press(Key::W);
    crew.wait(0.5f);
    crew[1].shared<Input>().release(Key::W);
    EXPECT_THAT(crew[1].position(), IsNear(before, 0.05f));

    crew[1].fingers.type("<b>wait</b> for me").strike(Key::Enter);
    crew.wait(0.2f);
    // The tags must arrive as the plain characters that were typed.
    EXPECT_THAT(chatOn(crew[0]), HasSubstr("\n>Bram: <b>wait</b> for me"));
    EXPECT_THAT(chatOn(crew[2]), Not(HasSubstr("wait")));
    say(crew[0], "Coming, bring the torch");
    crew[1].picture("chat-recent").tap("chat");
    crew.wait(0.2f);
    crew[1].picture("chat");
}

TEST(Chat, IsHeardAt67MetresButNotAt69) {
    Crew crew(3);
    crew.landAt("Experimentation");
    Phone &speaker = crew[1], &listener = crew[2];
    const Vec3 from{0, -1.5f, -14};
    speaker.placeAt(from);
    // The two distances enclose the limit. The check on the real distance allows 0.3 m, so the
    // rounds stay apart at 67.3 m and 68.7 m even if the ground shifts somebody.
    for (const auto& [metres, isHeard] : {std::pair{67.0f, true}, {69.0f, false}}) {
        SCOPED_TRACE(metres);
        // The distance is part of the words, so the second round cannot find what the first one
        // left in the history.
        const std::string words = fmt::format("calling from {} metres", metres);
        listener.placeAt(from + Vec3{0, 0, -metres});
        ASSERT_NEAR(distance(listener.position(), speaker.position()), metres, 0.3f);
        say(speaker, words);
        EXPECT_EQ(chatOn(listener).find(words) != std::string::npos, isHeard);
    }
}

TEST(Chat, TheHistoryStaysWithinItsLimitInWholeCharacters) {
    Crew crew(2);
    // Bad bytes stand at both ends, with 4000 emoji of 4 bytes between them, so the limit must cut
    // the front away.
    std::string flood = "\xff";
    for (int i = 0; i < 4000; ++i) flood += "😀";
    crew[1].the<NetworkChat>().CmdSendMessage(flood + "x\xff", false, {});
    crew.wait(0.2f);
    const std::string history = chatOn(crew[0]);
    // A cut through the middle of an emoji would leave a broken character at the start.
    EXPECT_THAT(history, testing::AllOf(testing::StartsWith("😀"), testing::EndsWith("x\uFFFD")));
    // Half the byte count is the length in UTF-16 units here: an emoji has 4 bytes and 2 units,
    // and the closing x with U+FFFD also has 4 bytes and 2 units. The lower bound shows that no
    // more than needed is thrown away.
    EXPECT_THAT(history.size() / 2, testing::AllOf(testing::Le(3000u), testing::Gt(2790u)));
}

} // namespace
