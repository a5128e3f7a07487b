/*
 * Assembles small fixtures from shapes, child objects and events on the builder that the caller
 * passes in. Shapes are only handed over here and become meshes when the build ends, while
 * components and events exist at once and can therefore be linked to each other straight away.
 */
#include "content/kit/fixtures.h"

#include "content/kit/sounds.h"
#include "content/kit/wires.h"
#include "engine/ui/text.h"
#include "game/common/localization.h"
#include "game/crew/spectator.h"
#include "game/items/emotes.h"
#include "game/player/ladder.h"
#include "game/player/player_actions.h"

namespace content::fixtures {

void ladder(Builder ladder, float height) {
    constexpr float kRungGap = 0.35f, kRailAbove = 0.9f, kHalfPlayer = 1.03f, kStandOff = -0.55f,
                    kClimbSpeed = 2.4f;
    ladder.shape(pipe({{0.32f, 0, 0},
                       {0.32f, height + kRailAbove, 0},
                       {0.32f, height + kRailAbove, 0.3f},
                       {0.32f, height, 0.45f}},
                      0.03f, 5)
                     .andMirrored(),
                 materials::safetyYellow);
    // Rounding down keeps the last rung at or below the top: for a height of 3, 8.57 gives 8
    // rungs, the highest at 2.8.
    ladder.shape(rod({-0.32f, kRungGap, 0}, {0.32f, kRungGap, 0}, 0.022f, 4)
                     .row(int(height / kRungGap), kUp * kRungGap),
                 materials::steel);

    auto& climb = ladder.add<Ladder>();
    climb.downPoint = ladder.child("foot", {0, kHalfPlayer, kStandOff});
    climb.upPoint = ladder.child("top", {0, height + kHalfPlayer, kStandOff});
    // Both points lie exactly `height` apart, so dividing by it turns a distance per step into a
    // share of the climb; twice the height halves the value.
    climb.climbSpeed = kClimbSpeed * kStep / height;

    // Shared by all three ways off, so each gives back the controls and the idle pose.
    Event& letGo = ladder.event(setControls(true, true), poseAvatar("idle", true));
    climb.getOffLadder = letGo;
    climb.getOffEventDown = letGo;
    // The player is moved behind the ladder first and gets the controls back after that.
    climb.getOffEventUp = ladder.event(
        teleportPlayerTo(ladder.child("landing", {0, height + kHalfPlayer + 0.05f, 0.8f})), runEvent(letGo));

    const auto grip = [&](std::string name, float y, void (Ladder::*start)()) -> Event& {
        Builder handle = ladder.child(std::move(name), {0, y, 0}).handle({0.8f, 1.8f, 0.3f});
        Event& mount =
            handle.child("mount").event(call(climb, start), action<ActionForceStandUp>(),
                                        poseAvatar("ladder", false), playSound(sounds::ladderRung));
        // An emote ends first, or its end would take the climbing pose away.
        Event& use = handle.usable("Climb", {action<ActionRunEventAfterEmotion>([&](auto& made) {
                                       made.targetEvent = mount;
                                       made.delay = 0;
                                   })});
        use.limitForHeavy = true;
        return use;
    };
    // The 1.8 tall box reaches from 0.3 below the landing to 1.5 above it; the one at the foot
    // spans 0.3 to 2.1.
    grip("ladder top", height + 0.6f, &Ladder::ClimbDown);

    // So thin that only somebody who walks into the rungs touches it, and not the climber.
    const Builder rungs = ladder.child("lowest rungs", {0, 1, 0});
    rungs.triggerBox({0.2f, 0.6f, 0.1f});
    rungs.add<LadderTrigger>().startClimbEvent = grip("ladder foot", 1.2f, &Ladder::ClimbUp);
}

Event& pushButton(Builder button, const Material& glow, const std::string& prompt, const Wires& wires) {
    button.shape(cylinder(0.085f, 0.04f).turned({90, 0, 0}), materials::steel);
    button.shape(cone(0.06f, 0.05f, 0.04f).turned({-90, 0, 0}).at({0, 0, -0.04f}), glow);
    Event& push =
        button.handle({0.28f, 0.28f, 0.2f}).usable(prompt, {playSound(sounds::buttonPress, {.range = 10})});
    // Appended behind the click, since an event starts its actions in order.
    button.extend(push, wires);
    return push;
}

WorldText& lettering(Builder sign, const std::string& key, Vec2 box, Color color) {
    auto& text = sign.add<WorldText>();
    text.text = key;
    text.box = box;
    text.size = box.y * 0.75f;
    text.color = color;
    text.typeface = Typeface::Bold;
    auto& translation = sign.add<LocalizedText>();
    translation.meshText = text;
    translation.localizationKey = key;
    translation.subscribeToUpdate = true;
    return text;
}

// The path needs at least one point, which alone gives a single post. Neighbouring points must
// differ, because the stride is divided by a post count that comes from their distance.
void railing(Builder holder, const std::vector<Vec3>& path, const Material& material) {
    constexpr float kHeight = 1.05f, kPostGap = 1.6f;
    const Shape post = box({0.05f, kHeight, 0.05f}).openTowards(kDown).at(kUp * (kHeight / 2));
    // Its panels stop a player, but a spectator's camera looks between the rails.
    const Builder panels = holder.child("railing panels");
    panels.add<IgnoreColliderTag>();
    holder.shape(post.at(path.front()), material);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 from = path[i - 1], to = path[i];
        // Rounded up so that no gap exceeds 1.6: a stretch of 4 gives 2.5, so 3 posts 1.33 apart.
        const int posts = int(std::ceil(distance(from, to) / kPostGap));
        const Vec3 stride = (to - from) / float(posts);
        // Starts one stride in and ends on `to`, because the post at `from` was set by the stretch
        // before or ahead of the loop.
        holder.shape(post.at(from + stride).row(posts, stride), material);
        holder.shape(beam(from, to, {0.06f, 0.06f}).at(kUp * kHeight) +
                         beam(from, to, {0.03f, 0.04f}).at(kUp * 0.55f),
                     material);
        panels.blocker(beam(from, to, {0.06f, kHeight}).at(kUp * (kHeight / 2)));
    }
}

} // namespace content::fixtures
