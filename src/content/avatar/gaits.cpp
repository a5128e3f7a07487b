/*
 * Builds the body's movement clips from a few angles and registers them with the animator.
 * striding makes the idle, walking, running and crouching clips from one Stride each; leaping,
 * landing and climbing are written out separately. addGaits files each clip under a state whose
 * name is also its trigger, so spellings such as "crounch idle" must match the code that fires
 * them.
 */
#include "content/avatar/gaits.h"

#include "game/sync/avatar_sync.h"

namespace content {
namespace {

// About x, a positive angle swings a hanging limb back and leans the chest forward.
constexpr Vec3 pitch(float angle) {
    return {angle, 0, 0};
}

/// There and back again.
Keys<Vec3> swing(float period, Vec3 from, Vec3 to) {
    return {{0, from}, {period / 2, to}, {period, from}};
}

// Most gaits below fill these by position, so the order of the fields matters.
struct Stride {
    float period;
    /// How far the left thigh is turned when it leads.
    Vec3 reach;
    float kneeLift;
    float lean;
    float elbowBend;
    /// From 0, upright, to 1, in a full crouch.
    float crouch = 0;
};

Clip striding(const Figure& figure, const Stride& stride) {
    const float period = stride.period, quarter = period / 4;
    // A full crouch lowers the hips by 0.5, which matches the folded legs: 0.44 * cos 82 plus 0.48
    // * cos 42 is about 0.42, against 0.92 when straight. The shift back by 0.12 keeps the feet
    // over the same spot.
    const Vec3 sunk{0, -0.5f * stride.crouch, -0.12f * stride.crouch};
    // The hips are lowest when the legs are furthest apart: a reach of 30 gives 0.048. Without
    // reach there is no bounce.
    const Vec3 bounce{0, -0.0016f * length(stride.reach), 0};
    Clip clip(period);
    clip.looping()
        .offset(figure.hips, {{0, sunk + bounce},
                              {quarter, sunk},
                              {2 * quarter, sunk + bounce},
                              {3 * quarter, sunk},
                              {period, sunk + bounce}})
        .turn(figure.chest, swing(period, {stride.lean, stride.reach.x / 6, 0},
                                  {stride.lean + 1.5f, -stride.reach.x / 6, 0}))
        .turn(figure.head, {{0, pitch(-0.8f * stride.lean)}});

    // The sides run half a cycle apart, and each arm swings against its own leg. In the walk the
    // left thigh starts at -30, forward, and the left shoulder at 0.8 * 30 - 4 = 20, back; taking
    // the lean off keeps the arms from tipping with the chest.
    const auto addSide = [&](const Figure::Leg& leg, const Figure::Arm& arm, float side) {
        const Vec3 reach = stride.reach * -side, fold = pitch(-82 * stride.crouch),
                   bent = pitch(6 + 118 * stride.crouch);
        // A knee lifts midway through its leg's swing: the right at the first quarter, the left at
        // the third. In the walk it goes from 6 to 56.
        const Vec3 lifted = bent + pitch(stride.kneeLift), spread{0, 0, 7 * side};
        clip.turn(leg.thigh, swing(period, fold + reach, fold - reach))
            .turn(leg.knee, {{0, bent},
                             {quarter, side > 0 ? lifted : bent},
                             {2 * quarter, bent},
                             {3 * quarter, side > 0 ? bent : lifted},
                             {period, bent}})
            .turn(arm.shoulder, swing(period, spread + pitch(-0.8f * reach.x - stride.lean),
                                      spread + pitch(0.8f * reach.x - stride.lean)))
            .turn(arm.elbow, {{0, pitch(-stride.elbowBend)}});
    };
    addSide(figure.leftLeg, figure.leftArm, -1);
    addSide(figure.rightLeg, figure.rightArm, 1);
    return clip;
}

Clip leaping(const Figure& figure) {
    return Clip(0.3f)
        .turn(figure.leftLeg.thigh, {{0, pitch(-45)}})
        .turn(figure.leftLeg.knee, {{0, pitch(70)}})
        .turn(figure.rightLeg.thigh, {{0, pitch(-8)}})
        .turn(figure.rightLeg.knee, {{0, pitch(40)}})
        .turn(figure.leftArm.shoulder, {{0, {10, 0, -35}}})
        .turn(figure.rightArm.shoulder, {{0, {-25, 0, 35}}});
}

Clip landing(const Figure& figure) {
    constexpr float kLength = 0.3f;
    Clip clip(kLength);
    // The thighs and knees fold just enough to take up the 0.17 that the hips sink, then all
    // return to standing.
    clip.offset(figure.hips, swing(kLength, {}, {0, -0.17f, 0}))
        .turn(figure.chest, swing(kLength, {}, pitch(16)));
    for (const Figure::Leg& leg : {figure.leftLeg, figure.rightLeg})
        clip.turn(leg.thigh, swing(kLength, {}, pitch(-36))).turn(leg.knee, swing(kLength, {}, pitch(70)));
    return clip;
}

Clip climbing(const Figure& figure) {
    constexpr float kPeriod = 0.7f;
    Clip clip(kPeriod);
    const auto alternate = [&](const Ref<Object>& left, const Ref<Object>& right, float low, float high) {
        clip.turn(left, swing(kPeriod, pitch(low), pitch(high)))
            .turn(right, swing(kPeriod, pitch(high), pitch(low)));
    };
    alternate(figure.leftLeg.thigh, figure.rightLeg.thigh, -25, -80);
    alternate(figure.leftLeg.knee, figure.rightLeg.knee, 20, 90);
    // An arm and the opposite leg rise together: at time 0 the left arm is up at -135 and the
    // right thigh at -80.
    alternate(figure.leftArm.shoulder, figure.rightArm.shoulder, -135, -60);
    alternate(figure.leftArm.elbow, figure.rightArm.elbow, -10, -70);
    return clip.looping();
}

} // namespace

void addGaits(Animator& animator, const Figure& figure, const std::function<void()>& footfall) {
    const auto add = [&](const std::string& name, Clip clip) -> Animator::State& {
        return animator.addState(name, std::move(clip)).onTrigger(name);
    };
    const auto withSteps = [&](Clip clip) {
        // Feet land as the legs reach furthest apart, at the start and the middle of the cycle;
        // for the walk that is 0.02 and 0.425.
        return clip.event(0.02f, footfall).event(clip.length() / 2, footfall);
    };

    add("idle", striding(figure, {.period = 3.2f, .elbowBend = 12}));
    add("walk", withSteps(striding(figure, {0.85f, pitch(-30), 50, 4, 25})));
    add("back walk", withSteps(striding(figure, {0.85f, pitch(24), 40, -3, 25})));
    add("left walk", withSteps(striding(figure, {0.75f, {-8, 0, -16}, 35, 2, 25})));
    add("right walk", withSteps(striding(figure, {0.75f, {8, 0, 16}, 35, 2, 25})));
    add("run", withSteps(striding(figure, {0.6f, pitch(-46), 90, 14, 80})));
    add("crounch idle", striding(figure, {.period = 3.2f, .lean = 26, .elbowBend = 55, .crouch = 1}));
    // Left without withSteps, so a crouched walk calls no footfall.
    add("crounch walk", striding(figure, {1, pitch(-16), 10, 28, 55, 1}));
    add("jump", leaping(figure));
    add("land", landing(figure)).then("idle");
    add("ladder", climbing(figure)).speedFrom(std::string(PlayerNetworkAnimatorTrigger::kLadderSpeed));
}

} // namespace content
