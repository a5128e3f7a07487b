/*
 * Bends chains of bones to reach targets, and keeps that from disturbing the animation of the same
 * bones. Init records lengths, directions and rotations in root space; each solve then works on
 * Positions alone and writes the bones at the end. For animated limbs the cycle is: undo the last
 * solve, let the animation write, save its pose and move the target, then solve.
 */
#include "game/items/arm_solver.h"

namespace game {

void FastIKFabric::Init() {
    std::vector<Ref<Object>> chain;
    // Collects ChainLength + 1 bones, this one included. The list is local, so running out of
    // parents throws before the present chain is touched.
    for (Object* bone = &object(); int(chain.size()) <= ChainLength; bone = bone->parent()) {
        if (!bone) throw std::logic_error("The chain value is longer than the ancestor chain!");
        chain.insert(chain.begin(), bone);
    }
    Bones = std::move(chain);
    Root = Bones.front()->parent();
    lastBonelocalPos = Bones.front()->localPosition();
    if (!Target) {
        Target = runtime().world().create(object().name + " Target");
        Target->setPosition(position());
    }
    StartRotationTarget = GetRotationRootSpace(*Target);

    Positions.clear();
    StartRotationBone.clear();
    for (const Ref<Object>& bone : Bones) {
        Positions.push_back(GetPositionRootSpace(*bone));
        StartRotationBone.push_back(GetRotationRootSpace(*bone));
    }
    StartDirectionSucc.clear();
    BonesLength.clear();
    CompleteLength = 0;
    for (int i = 0; i < ChainLength; ++i) {
        StartDirectionSucc.push_back(Positions[i + 1] - Positions[i]);
        BonesLength.push_back(length(StartDirectionSucc.back()));
        CompleteLength += BonesLength.back();
    }
}

void FastIKFabric::ResolveIK() {
    if (!Target) return;
    // A ChainLength changed since the last Init shows up here, and the chain is measured anew.
    if (int(Bones.size()) != ChainLength + 1) Init();
    Bones.front()->setLocalPosition(lastBonelocalPos);
    for (std::size_t i = 0; i < Bones.size(); ++i) Positions[i] = GetPositionRootSpace(*Bones[i]);
    const Quat targetTurn = GetRotationRootSpace(*Target) * inverse(StartRotationTarget);

    reach(GetPositionRootSpace(*Target));
    if (Pole) bendTowards(GetPositionRootSpace(*Pole));

    // From the top down, because moving a bone carries its children along; each child is then set
    // in its turn. Inner bones turn as their segment has turned since Init, the last one as the
    // target has.
    for (int i = 0; i <= ChainLength; ++i) {
        const Quat turn = i < ChainLength
                              ? turnBetween(StartDirectionSucc[i], Positions[i + 1] - Positions[i])
                              : targetTurn;
        SetRotationRootSpace(*Bones[i], turn * StartRotationBone[i]);
        SetPositionRootSpace(*Bones[i], Positions[i]);
    }
}

void FastIKFabric::reach(Vec3 target) {
    // Out of reach, the chain is laid out straight: lengths of 3 and 2 do this from a distance of
    // 5 on.
    if (distance(target, Positions[0]) >= CompleteLength) {
        const Vec3 direction = normalized(target - Positions[0]);
        for (int i = 0; i < ChainLength; ++i) Positions[i + 1] = Positions[i] + direction * BonesLength[i];
        return;
    }
    for (int i = 0; i < ChainLength; ++i)
        Positions[i + 1] = blend(Positions[i + 1], Positions[i] + StartDirectionSucc[i], SnapBackStrength);

    const auto tether = [&](int moved, int fixed) {
        // BonesLength[i] joins joints i and i + 1, hence the lower index: tether(1, 2) and
        // tether(2, 1) both use BonesLength[1].
        Positions[moved] = Positions[fixed] + normalized(Positions[moved] - Positions[fixed]) *
                                                  BonesLength[std::min(moved, fixed)];
    };
    for (int pass = 0; pass < Iterations && distance(Positions.back(), target) >= Delta; ++pass) {
        // The backward sweep starts from the target and stops short of joint 0, which stays
        // anchored. The forward sweep then restores every length from that anchor, so the tip may
        // end a little off the target.
        Positions.back() = target;
        for (int i = ChainLength - 1; i > 0; --i) tether(i, i + 1);
        for (int i = 1; i <= ChainLength; ++i) tether(i, i - 1);
    }
}

void FastIKFabric::bendTowards(Vec3 pole) {
    for (int i = 1; i < ChainLength; ++i) {
        const Vec3 pivot = Positions[i - 1];
        const Vec3 axis = normalized(Positions[i + 1] - pivot);
        if (axis == Vec3()) continue;
        const Vec3 joint = Positions[i] - pivot;
        const float angle =
            signedAngle(projectedOnPlane(joint, axis), projectedOnPlane(pole - pivot, axis), axis);
        // Turning a joint about the line between its neighbours leaves its distance to both
        // unchanged, so no bone length is lost.
        Positions[i] = pivot + turnAbout(axis, angle) * joint;
    }
}

Vec3 FastIKFabric::GetPositionRootSpace(const Object& bone) const {
    // Without a Root the pose is the identity, and root space is world space.
    const Pose root = rootPose();
    return inverse(root.rotation) * (bone.position() - root.position);
}

void FastIKFabric::SetPositionRootSpace(Object& bone, Vec3 position) const {
    const Pose root = rootPose();
    bone.setPosition(root.position + root.rotation * position);
}

Quat FastIKFabric::GetRotationRootSpace(const Object& bone) const {
    return inverse(rootPose().rotation) * bone.rotation();
}

void FastIKFabric::SetRotationRootSpace(Object& bone, Quat rotation) const {
    bone.setRotation(rootPose().rotation * rotation);
}

void AnimatedLimb::onFrame() {
    // An animator at rest writes nothing, so the last solve has to be undone.
    for (std::size_t i = 0; i < animatedPose.size(); ++i) {
        bones[i]->setLocalPosition(animatedPose[i].position);
        bones[i]->setLocalRotation(animatedPose[i].rotation);
    }
}

void AnimatedLimb::onLateFrame() {
    // Taken before the solver runs, while the bones still hold the animated pose; taken later, the
    // target would chase the solver's own result.
    animatedPose.clear();
    for (const Ref<Object>& bone : bones)
        animatedPose.push_back({bone->localPosition(), bone->localRotation()});
    target->setPose(tip->pose());
}

void IKResolver::resolve() {
    for (const Ref<FastIKFabric>& solver : Iks)
        if (solver) solver->ResolveIK();
}

void HandsAnimUnstucker::onEnable() {
    savedRotations.clear();
    savedLocalPositiion.clear();
    for (const Ref<Object>& bone : fingersBones) {
        // An empty entry still gets a placeholder, which keeps the indices in step with
        // fingersBones.
        savedRotations.push_back(bone ? bone->rotation() : Quat());
        savedLocalPositiion.push_back(bone ? bone->localPosition() : Vec3());
    }
}

void HandsAnimUnstucker::onDisable() {
    for (std::size_t i = 0; i < savedRotations.size(); ++i) {
        if (!fingersBones[i]) continue;
        fingersBones[i]->setLocalPosition(savedLocalPositiion[i]);
        fingersBones[i]->setRotation(savedRotations[i]);
    }
}

} // namespace game
