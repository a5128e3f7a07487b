/*
 * Sends and shows the local player's chat. A typed line goes to NetworkChat, which hands it to
 * each phone, and ReciveMessage there decides whether its player may read it. An accepted line
 * joins the history, which is cut to a bounded length and written to each text field. The sender's
 * own line takes the same way back, so SendMessage adds nothing to the history itself.
 */
#include "game/crew/chat.h"

#include "engine/text/utf8.h"
#include "game/common/constants.h"
#include "game/common/localization.h"
#include "game/crew/network_chat.h"
#include "game/player/controller.h"
#include "game/sync/local_player.h"

namespace game {
namespace {

/// Both in 16-bit text units.
constexpr int kLongestHistory = 3000, kDroppedAtOnce = 200;

int unitsOf(char32_t character) {
    return character > 0xffff ? 2 : 1;
}

// Drops whole characters from the front, in rounds of at least 200 units, until 3000 or fewer
// remain: 3001 units become 2801, or 2800 if the last one dropped takes two. Decoding first keeps
// a character from being cut in half.
std::string capped(const std::string& history) {
    const std::u32string characters = decodeUtf8(history);
    int units = 0;
    for (const char32_t character : characters) units += unitsOf(character);
    std::size_t first = 0;
    while (units > kLongestHistory)
        for (const int goal = units - kDroppedAtOnce; units > goal;) units -= unitsOf(characters[first++]);
    return encodeUtf8(std::u32string_view(characters).substr(first));
}

} // namespace

void ClientChat::SendMessage() {
    if (inputField->text().empty()) return;
    send(fmt::format("\n{}{}: {}", isDead ? ">(DEAD) " : ">", nickname, inputField->text()), isDead,
         localPosition());
    inputField->setText({});
}

void ClientChat::ReciveMessage(const std::string& message, bool isDeadChat, Vec3 senderPosition) {
    // A position at the origin means the line has no place, as for joining and leaving notices,
    // and skips the distance test.
    const bool isPlaced = dot(senderPosition, senderPosition) >= 1e-10f;
    if (!isDead &&
        (isDeadChat || (isPlaced && distance(senderPosition, localPosition()) > distanceToReciveMessage)))
        return;
    callIfSet(OnMessageRecive);
    chatHistory = capped(chatHistory + message);
    for (const Ref<Text>& text : messagesText) text->text = chatHistory;
}

// The notice waits innitDelay, and goes out unplaced and not as dead chat, so everybody reads it.
void ClientChat::onStart() {
    nickname = stored().text(Constants::PlayerNicknamePlayerPrefsKey);
    after(innitDelay,
          [this] { send(fmt::format("\n\n{} {}\n", nickname, Localize(runtime(), joinMsg)), false, {}); });
}

void ClientChat::send(const std::string& line, bool isDeadChat, Vec3 from) const {
    if (const auto* networkChat = find<NetworkChat>()) networkChat->CmdSendMessage(line, isDeadChat, from);
}

Vec3 ClientChat::localPosition() const {
    return Ref(ofLocalPlayer<FP_Controller>(runtime()))->position();
}

} // namespace game
