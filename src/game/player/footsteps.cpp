/*
 * Picks a step clip by the tag of the surface underfoot, plays it and reports it as noise. The
 * local player's steps take the tag from their controller and are silent in a crouch, while
 * another player's steps find it with a ray down and keep the last tag if the ray hits nothing.
 */
#include "game/player/footsteps.h"

#include "engine/physics/physics.h"
#include "game/common/noise.h"
#include "game/player/controller.h"

#include <algorithm>

namespace game {

void FP_FootSteps::PlayRandomeSound() {
    constexpr float kGroundReach = 2;
    if (object().get<FP_Controller>()) return;
    if (const auto ground =
            shared<Physics>().raycast({position(), kDown}, kGroundReach, {layerMask, Triggers::Ignore}))
        surfaceTag = ground->collider->object().tag;
    play(*source, true);
}

void FP_FootSteps::playLocal(SoundSource& output, bool pickAnother) {
    const auto& playerController = object().require<FP_Controller>();
    surfaceTag = playerController.SurfaceTag();
    if (!playerController.IsCrouching()) play(output, pickAnother);
}

void FP_FootSteps::play(SoundSource& output, bool pickAnother) {
    const auto surface = std::ranges::find(footsteps, surfaceTag, &Footsteps::SurfaceTag);
    if (surface == footsteps.end() || surface->stepSounds.empty()) return;
    auto& clips = surface->stepSounds;
    // The front clip stays out of the draw, so a surface with several clips does not repeat the
    // last one.
    if (pickAnother && clips.size() > 1)
        std::swap(clips.front(), clips[random().integer(1, int(clips.size()))]);
    output.clip = clips.front();
    output.play();
    shared<SoundDetectionSystem>().ReportSound(source.get());
}

} // namespace game
