#pragma once

#include "engine/net/networked.h"
#include "engine/ui/text.h"

#include <optional>

namespace game {
using namespace engine;

/// In characters.
inline constexpr std::size_t kLongestNickname = 20;

/// What is shown of a nickname that came over the wire: one line, no longer than a player can type.
std::string tidyNickname(std::string_view nickname);

/// The nickname that floats above a player.
class LookAtMainCamera : public Networked {
public:
    Ref<WorldText> nicknameText;

private:
    void onStartClient() override;
    void onLateFrame() override;
    void show(const std::string& nickname) { nicknameText->text = tidyNickname(nickname); }
    void replayTo(Connection& sender);

    /// The label's own, before it fades close up.
    std::optional<float> opacity_;

    ClientCall<std::string> RpcSetUpNickname{this, &LookAtMainCamera::show};
    TargetCall<std::string> TargetSetUpNickname{this, &LookAtMainCamera::show};
    Command<std::string> CmdSetUpNickname{this, Sender::Owner, &LookAtMainCamera::RpcSetUpNickname};
    Command<> CmdSetUpLocalNickname{this, Sender::AnyClient, &LookAtMainCamera::replayTo};
};

} // namespace game
