#include "game/player/name_label.h"

#include "engine/render/camera.h"
#include "engine/text/utf8.h"
#include "game/common/constants.h"

#include <algorithm>

namespace game {

std::string tidyNickname(std::string_view nickname) {
    std::string tidy = firstCharacters(nickname, kLongestNickname);
    std::ranges::replace(tidy, '\n', ' ');
    return tidy;
}

void LookAtMainCamera::onStartClient() {
    if (isLocalPlayer())
        CmdSetUpNickname(stored().text(Constants::PlayerNicknamePlayerPrefsKey, "clown"));
    else if (nicknameText->text.empty())
        CmdSetUpLocalNickname();
}

void LookAtMainCamera::onLateFrame() {
    if (const Camera* camera = Camera::main(runtime())) object().setRotation(camera->object().rotation());
}

void LookAtMainCamera::replayTo(Connection& sender) {
    if (!nicknameText->text.empty()) TargetSetUpNickname(sender, nicknameText->text);
}

} // namespace game
