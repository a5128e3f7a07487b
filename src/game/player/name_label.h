#pragma once

#include "engine/net/networked.h"
#include "engine/ui/text.h"

namespace game {
using namespace engine;

/// The nickname that floats above a player.
class LookAtMainCamera : public Networked {
public:
    Ref<WorldText> nicknameText;

private:
    void onStartClient() override;
    void onLateFrame() override;
    void show(const std::string& nickname) { nicknameText->text = nickname; }
    void replayTo(Connection& sender);

    ClientCall<std::string> RpcSetUpNickname{this, &LookAtMainCamera::show};
    TargetCall<std::string> TargetSetUpNickname{this, &LookAtMainCamera::show};
    Command<std::string> CmdSetUpNickname{this, Sender::Owner, &LookAtMainCamera::RpcSetUpNickname};
    Command<> CmdSetUpLocalNickname{this, Sender::AnyClient, &LookAtMainCamera::replayTo};
};

} // namespace game
