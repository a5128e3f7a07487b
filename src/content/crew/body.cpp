/*
 * Builds the recipe for a body that is handled as a heavy item held in both hands, with a jointed
 * figure as its model. The item is made first, because its collider and scan mark are then fetched
 * from the root and adjusted. The figure is hung under the item's model and its limbs get
 * colliders, bodies and joints. RagdollInit comes last and is handed the figure, its bones, the
 * death effect and the scan mark.
 */
#include "game/crew/body.h"

#include "content/avatar/figure.h"
#include "content/crew/crew.h"
#include "content/items/item_builder.h"
#include "content/kit/sounds.h"
#include "content/kit/widgets.h"
#include "engine/physics/rigid_body.h"
#include "game/common/constants.h"
#include "game/items/scan_mark.h"
#include "game/sync/network_transform.h"

namespace content {
namespace {

// With the centre below, the box runs from -0.12 to 0.62 in height and from -0.28 to 0.16 in
// depth.
constexpr Vec3 kTrunkSize{0.46f, 0.74f, 0.44f};
constexpr Vec3 kTrunkCenter{0, 0.25f, -0.06f};

Bitmap helmetIcon() {
    Look look;
    look.add(lathe({{0.13f, 0}, {0.19f, 0.08f}, {0.195f, 0.2f}, {0.14f, 0.31f}, {0, 0.35f}}),
             materials::painted(rgb(0xf0e6cf)));
    look.add(lying(cylinder(0.13f, 0.09f)).at({0, 0.16f, -0.16f}), materials::brass);
    look.add(lying(cylinder(0.1f, 0.02f)).at({0, 0.16f, -0.21f}), materials::rubber);
    return paintIcon(look);
}

/// The limb reaches `reach` along its joint's y axis.
void loosen(Object& bone, float reach, float radius, float swingLimit, Object* hangsFrom = nullptr) {
    // The sign of the reach gives the direction, so the length needs its absolute value. The
    // head's 0.36 centres its capsule 0.18 above the joint; a reach of -0.4 would centre it 0.2
    // below.
    bone.add<CapsuleCollider>(radius, std::abs(reach), kUp * (reach / 2));
    auto& body = bone.add<RigidBody>();
    body.mass = 0.15f;
    body.angularDrag = 2;
    body.setKinematic(true);
    auto& joint = bone.add<BallJoint>();
    joint.axis = reach > 0 ? kUp : kDown;
    joint.swingLimit = swingLimit;
    // The parent limb must have been loosened before this one, since its rigid body is added
    // there.
    if (hangsFrom) joint.connectedBody = hangsFrom->require<RigidBody>();
    bone.add<LocalServerNetworkTransform>().lerpSpeed = 0.4f;
}

void loosen(const Figure& figure) {
    loosen(*figure.head, 0.36f, 0.17f, 30);
    for (const Figure::Arm& arm : {figure.leftArm, figure.rightArm}) {
        loosen(*arm.shoulder, -Figure::kUpperArm, 0.08f, 85);
        loosen(*arm.elbow, -Figure::kForearm - 0.08f, 0.06f, 55, arm.shoulder.get());
    }
    for (const Figure::Leg& leg : {figure.leftLeg, figure.rightLeg}) {
        loosen(*leg.thigh, -Figure::kThigh, 0.1f, 50);
        loosen(*leg.knee, -Figure::kShin, 0.09f, 45, leg.thigh.get());
    }
    figure.chest->add<LocalServerNetworkTransform>();
}

Builder addDeathEffect(Builder root) {
    constexpr int kAboveHud = 4;
    Builder effect = root.child("death effect").hidden();
    Object& canvas = widgets::overlay(effect, "canvas", kAboveHud).object();
    widgets::image(canvas, "red wash", widgets::stretch(), nullptr, rgb(0x4a0505, 0.6f));
    widgets::label(canvas, "Life signs lost", widgets::at(align::center, {0, 150}, {900, 90}),
                   {.size = 60, .color = theme::danger, .typeface = Typeface::Bold, .shadow = true});
    const SharedDial opacity =
        makeDial(1, [&fade = canvas.add<CanvasGroup>()](float alpha) { fade.alpha = alpha; });
    // Opacity holds at full until 0.6 s and reaches zero at 2.4 s, when the effect switches itself
    // off and is hidden again, as it was built.
    effect.add<Animator>().addState(
        "fading", Clip().value(opacity, {{0.6f, 1}, {2.4f, 0}}).event(2.4f, [&effect = effect.object()] {
            effect.setActive(false);
        }));
    return effect;
}

void buildBody(Builder& root) {
    // The figure is the model, so the look is only what the hands and the collider are measured from.
    Look buckle;
    buckle.add(box(Vec3(0.02f)), materials::fabric(kWhite));
    Hold hold = inBothHands({0.25f, 0, 0}, 0.56f);
    hold.turn = {0, 0, 80};
    hold.grip = {0.08f, -0.05f, -0.2f};
    hold.leftGrip = Vec3{0, 0.45f, -0.25f};
    const ItemParts parts =
        buildItem(root, buckle, helmetIcon,
                  {.value = 5, .weight = 36, .isHeavy = true, .clatter = sounds::land, .hold = hold});
    // The collider was measured from the 2 cm buckle, so it is resized here to cover the trunk.
    auto& trunk = root->require<BoxCollider>();
    trunk.setSize(kTrunkSize);
    trunk.setCenter(kTrunkCenter);
    parts.item.spawnOffset->setLocalPosition({0, 1, 0});

    // Loose limbs meet the ground, but not the look ray, whatever layer the item is put on.
    Builder limbs = parts.model.child("figure").onLayer(layers::kNotActiveItems);
    limbs.add<donotChangeLayerTag>();
    const Figure figure = buildFigure(limbs);
    loosen(figure);

    auto& init = root.add<RagdollInit>();
    init.mesh = limbs;
    init.ragdollTargetBones = figure.bones();
    init.deathEffect = addDeathEffect(root);
    init.scanMark = root->require<ScanMarkInfoHolder>();
    init.scanMark->BackgroundColor = theme::danger;
}

} // namespace

// With constinit the template is initialised at compile time, so it does not depend on the order
// in which static objects of other files are set up.
constinit const Template templates::body = templateOf<buildBody>(Constants::BodyItemName);

} // namespace content
