/*
 * Models the suited body from simple solids on nested joints: the hips carry the chest and thighs,
 * the chest carries the helmet and arms. Each shape is placed in its own joint's frame, so turning
 * a joint carries along what hangs below it. The joints start unturned, which makes an angle of
 * zero mean a limb hanging straight, and buildFigure returns them for clips to turn.
 */
#include "content/avatar/figure.h"

namespace content {
namespace {

// One texture for the whole suit keeps each joint to one draw.
constexpr Material kSuit = materials::fabric(rgb(0x3f7f8c));
constexpr Material kPadding = materials::fabric(rgb(0x2b3338));
constexpr Material kHarness = materials::fabric(rgb(0xd9a93a));
constexpr Material kShell = materials::fabric(rgb(0xf0e6cf));
constexpr Material kFittings = materials::fabric(rgb(0xb98a44));
constexpr Material kPorthole{.tint = rgb(0xe8892a), .glow = 0.75f};

// Cones and cylinders stand along y; a quarter turn about x takes +y to +z, the way the figure
// faces.
Shape facingForward(const Shape& upright) {
    return upright.turned({90, 0, 0});
}

Builder buildHelmet(Builder chest) {
    Builder head = chest.child("helmet", {0, 0.55f, 0.01f});
    head.shape(lathe({{0.13f, 0}, {0.19f, 0.08f}, {0.195f, 0.2f}, {0.14f, 0.31f}, {0, 0.35f}}, 8), kShell);
    head.shape(facingForward(cone(0.14f, 0.125f, 0.09f, 8)).at({0, 0.16f, 0.16f}), kFittings);
    head.shape(facingForward(cone(0.1f, 0.07f, 0.025f, 8)).at({0, 0.16f, 0.212f}), kPorthole);
    head.shape(box({0.2f, 0.014f, 0.02f}).at({0, 0.13f, 0.228f}).row(2, {0, 0.06f, 0}), kPadding);
    head.shape(rod({0.17f, 0.15f, 0}, {0.225f, 0.15f, 0}, 0.06f).andMirrored(), kPadding);
    head.shape(box({0.05f, 0.04f, 0.26f}).at({0, 0.335f, -0.01f}), kHarness);
    return head;
}

void dressChest(Builder chest) {
    // The lathe makes a round trunk, which the scale then flattens: the widest radius, 0.25,
    // becomes 0.27 across and 0.18 deep.
    chest.shape(lathe({{0.19f, -0.04f}, {0.25f, 0.28f}, {0.245f, 0.45f}, {0.12f, 0.54f}}, 8)
                    .scaled({1.08f, 1, 0.72f}),
                kSuit);
    chest.shape(cone(0.18f, 0.15f, 0.07f, 8).at({0, 0.54f, 0.01f}), kFittings);
    // The second beam starts where the first ends, so the strap runs unbroken up the front and
    // over to the back; the mirror adds the other one.
    chest.shape((beam({0.1f, 0, 0.14f}, {0.13f, 0.44f, 0.172f}, {0.06f, 0.025f}) +
                 beam({0.13f, 0.44f, 0.172f}, {0.16f, 0.53f, -0.1f}, {0.06f, 0.04f}))
                    .andMirrored(),
                kHarness);
    chest.shape(box({0.17f, 0.12f, 0.06f}).at({0, 0.27f, 0.18f}), kPadding);
    chest.shape(box({0.04f, 0.04f, 0.02f}).at({-0.04f, 0.27f, 0.215f}).row(2, {0.08f, 0, 0}), kShell);

    // The pack: an air box with a reel of rope.
    chest.shape(taperedBox({0.34f, 0.18f}, {0.3f, 0.14f}, 0.44f).at({0, 0.29f, -0.24f}), kShell);
    chest.shape(facingForward(cylinder(0.115f, 0.08f, 8)).at({0, 0.3f, -0.35f}), kHarness);
    chest.shape(pipe({{0.12f, 0.5f, -0.24f}, {0.12f, 0.62f, -0.2f}, {0.08f, 0.6f, -0.1f}}, 0.025f, 4),
                kPadding);
}

Figure::Arm buildArm(Builder chest, const std::string& side, float sign) {
    Builder shoulder = chest.child(side + " shoulder", {0.29f * sign, 0.43f, 0});
    shoulder.shape(rod({}, kDown * Figure::kUpperArm, 0.082f, 6, 0.068f), kSuit);
    shoulder.child("pad").shape(lathe({{0.105f, -0.08f}, {0.095f, 0.03f}, {0, 0.08f}}, 6), kShell);

    Builder elbow = shoulder.child(side + " elbow", kDown * Figure::kUpperArm);
    // The sleeve reaches 0.05 above the joint, so that it still overlaps the upper arm when the
    // elbow bends.
    elbow.shape(lathe({{0.05f, -0.24f}, {0.07f, -0.02f}, {0.05f, 0.04f}, {0, 0.05f}}, 8), kSuit);
    elbow.shape(cone(0.046f, 0.06f, 0.07f, 8).at({0, -0.26f, 0}), kHarness);

    // The palm faces the body, with the thumb forward.
    Builder hand = elbow.child(side + " hand", kDown * Figure::kForearm);
    // Modelled for the right hand, with the fingers curling towards -x and the body; a sign of -1
    // mirrors it for the left.
    const Shape glove = bevelledBox({0.05f, 0.11f, 0.088f}, 0.012f).at({0, -0.005f, 0}) +
                        beam({0.003f, -0.05f, 0}, {-0.035f, -0.11f, 0}, {0.082f, 0.03f}) +
                        rod({-0.01f, 0, 0.035f}, {-0.04f, -0.05f, 0.06f}, 0.018f, 4);
    hand.shape(glove.scaled({sign, 1, 1}), kPadding);
    return {shoulder, elbow, hand};
}

Figure::Leg buildLeg(Builder hips, const std::string& side, float sign) {
    Builder thigh = hips.child(side + " thigh", {0.115f * sign, -0.06f, 0});
    thigh.shape(rod({0, 0.03f, 0}, kDown * Figure::kThigh, 0.118f, 6, 0.092f), kSuit);
    thigh.shape(box({0.05f, 0.15f, 0.12f}).at({0.1f * sign, -0.2f, 0}), kPadding);

    Builder knee = thigh.child(side + " knee", kDown * Figure::kThigh);
    knee.shape(rod({0, 0.03f, 0}, {0, -0.26f, 0}, 0.092f, 6, 0.08f), kSuit);
    knee.shape(box({0.13f, 0.14f, 0.06f}).at({0, 0, 0.075f}), kShell);
    knee.shape(rod({0, -0.22f, 0}, {0, -0.42f, 0}, 0.096f, 6, 0.085f), kPadding);
    // Raising the centre by half the boot's height puts the sole kShin below the knee. From the
    // hips down that is -0.02 - 0.06 - 0.44 - 0.48 = -1.
    knee.shape(taperedBox({0.17f, 0.31f}, {0.14f, 0.24f}, 0.1f).at({0, 0.05f - Figure::kShin, 0.05f}),
               kPadding);
    return {thigh, knee};
}

} // namespace

std::vector<Ref<Object>> Figure::bones() const {
    // Lists from two figures pair up by index, so a joint inserted midway shifts the place of
    // those after it.
    return {hips,
            chest,
            head,
            leftArm.shoulder,
            leftArm.elbow,
            leftArm.hand,
            rightArm.shoulder,
            rightArm.elbow,
            rightArm.hand,
            leftLeg.thigh,
            leftLeg.knee,
            rightLeg.thigh,
            rightLeg.knee};
}

Figure buildFigure(Builder parent) {
    // The legs hang from the hips and not from the chest, so leaning the chest leaves them still,
    // while lowering the hips takes the whole body down and needs the knees to fold.
    Builder hips = parent.child("hips", {0, -0.02f, 0});
    hips.shape(cone(0.2f, 0.21f, 0.2f, 8).scaled({1.1f, 1, 0.75f}).at({0, -0.03f, 0}), kSuit);
    hips.shape(cylinder(0.225f, 0.07f, 8).scaled({1.08f, 1, 0.76f}).at({0, 0.06f, 0}), kPadding);
    hips.shape(box({0.09f, 0.08f, 0.03f}).at({0, 0.06f, 0.165f}), kFittings);

    Builder chest = hips.child("chest", {0, 0.1f, 0});
    dressChest(chest);
    return {.hips = hips,
            .chest = chest,
            .head = buildHelmet(chest),
            .leftArm = buildArm(chest, "left", -1),
            .rightArm = buildArm(chest, "right", 1),
            .leftLeg = buildLeg(hips, "left", -1),
            .rightLeg = buildLeg(hips, "right", 1)};
}

} // namespace content
