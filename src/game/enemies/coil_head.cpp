/*
 * Freezes and thaws a monster by who is looking at it. Every peer tests its own player's camera
 * about ten times a second, shows the outcome at once and reports changes to the host. The host
 * keeps the reported watchers, adds its own test of the players' heads and writes the synced flag.
 * The flag's handler then picks the host's next behavior and corrects the picture on peers that
 * predicted wrongly. After a kill, a pause holds the flag up whatever the watchers do.
 */
#include "game/enemies/coil_head.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/crew/network_chat.h"
#include "game/sync/player_anchors.h"

#include <algorithm>

namespace game {

void CoilHead::onStartServer() {
    FacilityEnemyBase::onStartServer();
    OnStartWandering.connect(*this, &CoilHead::onStartWandering);
    OnStartFollowingClosestPlayer.connect(*this, &CoilHead::onStartFollowing);
    OnEveryoneLeftFacility.connect(*this, &CoilHead::onEveryoneLeftFacility);
    onSpectededStateChange(false, isSpecteded);
}

void CoilHead::onStartClient() {
    // The host makes this call in onStartServer, and another would start its behavior afresh.
    if (!isServer()) onSpectededStateChange(false, isSpecteded);
    run(CheckIfLocalPlayerSpectating());
}

bool CoilHead::isPlayerSpectating(const Object* playerHead) const {
    constexpr float kViewAngle = 65, kCloseUp = 1.3f, kCloseUpAngle = 90;
    if (!playerHead) return false;
    const Vec3 toMe = veiwPoint->position() - playerHead->position();
    if (length(toMe) > aggroDistance) return false;
    // Up close the angle widens: at distance 1 a look 80 degrees off still counts, at distance 5
    // it does not.
    if (angleBetween(playerHead->forward(), toMe) > (length(toMe) < kCloseUp ? kCloseUpAngle : kViewAngle))
        return false;
    const auto hit = shared<Physics>().linecast(playerHead->position(), veiwPoint->position(),
                                                {layerMask, Triggers::Ignore});
    // Unlike CanSeePlayers, a line that meets nothing counts as a clear view.
    return !hit || hit->collider->object().isWithin(object());
}

bool CoilHead::isAnyoneSpectating(const Identity* ignoredPlayer) const {
    return std::ranges::any_of(ActivePlayers, [&](const Ref<CharacterController>& player) {
        if (!player || !player->object().isActive()) return false;
        const Ref anchors = player->object().getInParents<InfoItemHolder>();
        return &anchors->identity() != ignoredPlayer && isPlayerSpectating(anchors->Head.get());
    });
}

Routine CoilHead::CheckIfLocalPlayerSpectating() {
    constexpr float kHold = 0.25f;
    // Starting a full hold in the past keeps the first pass from counting as a look.
    for (float lastSeen = -kHold;;) {
        // The wait comes first so that the continues below cannot spin without giving up control.
        co_await seconds(raycastRefreshRate);
        const Object* player = LocalPlayer();
        if (!player || !player->isActive()) continue;
        if (const Camera* camera = Camera::main(runtime()); camera && isPlayerSpectating(&camera->object()))
            lastSeen = now();
        // Bridges short gaps: last seen at 10.0, the player still counts as watching at 10.2 but
        // no longer at 10.3.
        const bool isWatching = now() - lastSeen < kHold;
        if (std::exchange(localPlayerSpectetedState, isWatching) == isWatching) continue;
        localAnimPrediction();
        CmdUpdateSpectatingState(isWatching, network().localPlayer());
    }
}

void CoilHead::localAnimPrediction() {
    // When this player looks away, it stays frozen only if the host's flag is up and another
    // player's head faces it. The local player is left out because his camera has just been
    // tested.
    const bool isFrozen =
        localPlayerSpectetedState || (isSpecteded && isAnyoneSpectating(network().localPlayer()));
    // Not compared with the flag, which says nothing when the host does not follow a prediction.
    if (isFrozen == localPrediction) return;
    predictionTime = now();
    showFrozen(isFrozen);
}

void CoilHead::showFrozen(bool isFrozen) {
    localPrediction = isFrozen;
    callIfSet(isFrozen ? spectededEvent : unSpectededEvent);
}

void CoilHead::onSpectededStateChange(bool, bool isWatched) {
    constexpr float predictionRelevanceTime = 0.3f;
    if (isServer()) {
        lookingForPlayers.stop();
        if (isWatched)
            behavior.run(standStill());
        else if (distanceToClosestPlayer() > aggroDistance)
            behavior.run(Wandering());
        else
            behavior.run(FollowClosestPlayer(kNoTimeLimit, false));
    }
    // A flag that agrees with a fresh prediction is already on show, and going on would fire the
    // event twice.
    if (isWatched == localPrediction && now() - predictionTime < predictionRelevanceTime) return;
    showFrozen(isWatched);
}

void CoilHead::updateSpectatingState(Connection& sender, bool isWatching, Ref<Identity> player) {
    if (!isOwnPlayer(sender, player)) return;
    const Ref body = player->object().getInChildren<CharacterController>(Inactive::Include);
    // Erasing first keeps one entry per player, even if the same report comes twice.
    std::erase(watchers, body);
    if (isWatching) watchers.push_back(body);
    // The list above is updated even during the pause after a kill, which reads it when it ends.
    // The reporting player is left out of the head test, so that his own word decides for him.
    if (isWatching != isSpecteded && !killDelay.isRunning()) isSpecteded = isStillWatched(player.get());
}

bool CoilHead::isStillWatched(const Identity* ignoredPlayer) const {
    // closestOf serves here as a test for any watcher who is still there and active.
    return closestOf(watchers, position()) || isAnyoneSpectating(ignoredPlayer);
}

void CoilHead::onStartWandering() {
    callIfSet(wanderingEvent);
    navMeshAgent->speed = wanderingSpeed;
    lookingForPlayers.run(CheckIfCanSeePlayers());
}

void CoilHead::onStartFollowing() {
    navMeshAgent->speed = atackSpeed;
    callIfSet(followingEvent);
    lookingForPlayers.stop();
}

void CoilHead::onEveryoneLeftFacility() {
    if (isSpecteded)
        isSpecteded = false;
    else
        onSpectededStateChange(false, false);
}

Routine CoilHead::standStill() {
    constexpr float kInterval = 0.5f;
    StopMoving();
    // A watcher who dies or leaves the game never reports looking away.
    do co_await seconds(kInterval);
    while (killDelay.isRunning() || isStillWatched());
    // Has to be last, as the handler puts another routine into the slot that runs this one.
    isSpecteded = false;
}

Routine CoilHead::CheckIfCanSeePlayers() {
    // No angle exceeds 180 degrees, so this lets it notice players behind it too.
    constexpr float kAllRound = 360;
    do co_await seconds(raycastRefreshRate);
    while (!CanSeePlayers(*veiwPoint, kAllRound, layerMask));
    // Freezing ends this routine.
    isSpecteded = isAnyoneSpectating();
    co_await seconds(raycastRefreshRate);
    behavior.run(FollowClosestPlayer(kNoTimeLimit, false));
}

Routine CoilHead::pauseAfterKill() {
    constexpr float kPause = 3;
    isSpecteded = true;
    co_await seconds(kPause);
    // Whoever began or stopped looking during the pause is taken into account only now.
    isSpecteded = isStillWatched();
}

} // namespace game
