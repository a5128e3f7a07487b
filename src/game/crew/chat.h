#pragma once

#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "game/common/event.h"

namespace game {

/// The local player's chat box.
class ClientChat : public Component {
public:
    /// The dead read everything, and only the dead read them.
    bool isDead = false;
    float distanceToReciveMessage = 68;
    /// Runs for every line that is accepted.
    Ref<Event> OnMessageRecive;
    Ref<TextInput> inputField;
    /// Each shows the history.
    std::vector<Ref<Text>> messagesText;
    std::string joinMsg = "joined the game!";
    float innitDelay = 0.23f;

    void SendMessage();
    /// A line brings its own breaks and its sender's name.
    void ReciveMessage(const std::string& message, bool isDeadChat, Vec3 senderPosition);
    const std::string& history() const { return chatHistory; }

private:
    void onStart() override;
    void send(const std::string& line, bool isDeadChat, Vec3 from) const;
    Vec3 localPosition() const;

    /// As at joining, like the name label and the roster, whatever the settings say later.
    std::string nickname;
    std::string chatHistory;
};

} // namespace game
