#include "game/items/emotes.h"

#include "game/common/carrying.h"
#include "game/common/markers.h"
#include "game/player/controller.h"
#include "game/player/touch_controls.h"
#include "game/sync/local_player.h"
#include "game/sync/player_anchors.h"

namespace game {

void EmotesPlayer::SetUpStopEvent(Ref<Event> OnStopEmote) {
    if (StopEmote && IsPlaying()) StopEmotion();
    StopEmote = OnStopEmote;
}

void EmotesPlayer::PlayEmotion(bool limitUseWithCarryHeavyItem) {
    const auto* inventory = ofLocalPlayer<Carrier>(runtime());
    if (limitUseWithCarryHeavyItem && inventory && inventory->carriesHeavyItem())
        StopEmote = nullptr;
    else
        corotine.run(play());
}

void EmotesPlayer::StopEmotion() {
    corotine.stop();
    callIfSet(std::exchange(StopEmote, nullptr));
    auto* controller = find<FP_Controller>();
    if (!controller || !controller->isLive()) return;
    // Started anew: it may have chosen the walk already, which the stop event has just replaced.
    controller->onDisable();
    controller->onEnable();
}

void EmotesPlayer::onDisable() {
    // The routine has ended with the object already; the stop event tells that there was an emote.
    if (StopEmote && !object().root().isDoomed()) StopEmotion();
}

Routine EmotesPlayer::play() {
    constexpr float kStandingSpeed = 0.01f, kSettleTime = 0.1f, kLeeway = 0.12f;
    const Ref controller = find<FP_Controller>();
    // With the walking taken away, on a ladder for one, the player is not free to stand about.
    if (!controller || !controller->isEnabled() ||
        length(controller->controller->velocity()) > kStandingSpeed) {
        StopEmote = nullptr;
        co_return;
    }
    const Ref input = controller->object().require<FP_Input>();
    if (standUpOnPlay && input->Crouch()) {
        input->mobileInputs.crouchButton->Press();
        controller->onDisable();
        controller->identity().object().require<InfoItemHolder>().currentHeight = controller->standHeight;
    }
    const Vec3 start = controller->position();
    co_await seconds(kSettleTime);
    callIfSet(StartEmote);
    // Measured on the ground plan: rising from a crouch is no step.
    while (controller && length(flattened(controller->position() - start)) <= kLeeway &&
           controller->IsGrounded() && !(standUpOnPlay && input->Crouch()))
        co_await nextStep();
    StopEmotion();
}

void ActionRunEventAfterEmotion::StartAction() {
    auto* emotions = ofLocalPlayer<EmotesPlayer>(runtime());
    auto* emotionList = ofLocalPlayer<emotionListTag>(runtime());
    if (!emotions || !emotionList) return;
    emotions->object().setActive(setEmotesActivity);
    emotionList->object().setActive(false);
    delay > 0 ? run(runLater()) : callIfSet(targetEvent);
}

Routine ActionRunEventAfterEmotion::runLater() {
    co_await seconds(delay);
    callIfSet(targetEvent);
}

} // namespace game
