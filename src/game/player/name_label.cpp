/*
 * Shows a player's nickname on a label that faces the camera and fades close up. The owner's
 * client sends its stored name to the server, which passes it to the clients; a client that starts
 * with an empty label asks for the name and is answered alone.
 */
#include "game/player/name_label.h"

#include "engine/render/camera.h"
#include "engine/text/utf8.h"
#include "game/common/constants.h"

#include <algorithm>

namespace game {
namespace {

/// Metres from the camera. Close up, a name as wide as a face would hide the player it names.
constexpr float kHiddenWithin = 1.5f, kFadeLength = 1.5f;

} // namespace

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
    const Camera* camera = Camera::main(runtime());
    if (!camera) return;
    object().setRotation(camera->object().rotation());
    // Read once, since the alpha is overwritten below; reading it again would make the fade
    // compound.
    if (!opacity_) opacity_ = nicknameText->color.a;
    const float away = distance(camera->object().position(), object().position());
    // This gives nothing at 1.5 m, half the label's own alpha at 2.25 m and all of it from 3 m.
    nicknameText->color.a = *opacity_ * std::clamp((away - kHiddenWithin) / kFadeLength, 0.0f, 1.0f);
}

void LookAtMainCamera::replayTo(Connection& sender) {
    if (!nicknameText->text.empty()) TargetSetUpNickname(sender, nicknameText->text);
}

} // namespace game
