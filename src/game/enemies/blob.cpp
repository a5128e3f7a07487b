/*
 * The server switches between two routines, following the closest player and dancing. Music within
 * range stops the first and starts the second, which itself resumes the following after a second
 * of silence.
 */
#include "game/enemies/blob.h"

#include "game/common/noise.h"

namespace game {

void Blob::onStart() {
    if (!isServer()) return;
    followPlayersCoroutine.run(FollowClosestPlayer(kNoTimeLimit, false));
    shared<SoundDetectionSystem>().OnMusicDetected.connect(*this, &Blob::handleMusicDetect);
    OnStartFollowingClosestPlayer.connect(*this, &Blob::onStartFollowingClosestPlayer);
}

void Blob::handleMusicDetect(Vec3 source, float range) {
    if (distanceTo(source) > range) return;
    lastTimeHeardMusic = now();
    lastHeardPosition = source;
    // A running dance reads the two fields above in each frame, so new music prolongs or redirects
    // it without a restart.
    if (danceCoroutine.isRunning()) return;
    followPlayersCoroutine.stop();
    danceCoroutine.run(danceBehavior());
}

void Blob::onStartFollowingClosestPlayer() {
    networkAnimator->SetTrigger("idle");
    navMeshAgent->speed = regularSpeed;
}

Routine Blob::danceBehavior() {
    constexpr float kLongestSilence = 1;
    networkAnimator->SetTrigger("dance");
    navMeshAgent->speed = excitedSpeed;
    // With the default distance of 7, music 10 away draws it closer, and at 7 it stands still.
    for (; now() - lastTimeHeardMusic < kLongestSilence; co_await nextFrame())
        distanceTo(lastHeardPosition) > distanceToListenMusic ? setDestination(lastHeardPosition)
                                                              : StopMoving();
    followPlayersCoroutine.run(FollowClosestPlayer(kNoTimeLimit, false));
}

} // namespace game
