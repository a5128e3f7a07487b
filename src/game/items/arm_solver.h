#pragma once

#include "engine/scene/component.h"

namespace game {
using namespace engine;

/// On the end bone of a limb: bends the bones above it so that it reaches a target and turns with it.
class FastIKFabric : public Component {
public:
    /// How many bones above this one take part.
    int ChainLength = 2;
    Ref<Object> Target;
    /// Optional: the joints bend towards it.
    Ref<Object> Pole;
    int Iterations = 10;
    /// This near counts as reached.
    float Delta = 0.001f;
    /// How far each solve starts from the first pose instead of the last one.
    float SnapBackStrength = 1;

    /// Takes the present pose as the first one.
    void Init();
    void ResolveIK();

    // Root space is that of the top bone's parent, without its scale.

    Vec3 GetPositionRootSpace(const Object& bone) const;
    void SetPositionRootSpace(Object& bone, Vec3 position) const;
    Quat GetRotationRootSpace(const Object& bone) const;
    void SetRotationRootSpace(Object& bone, Quat rotation) const;

private:
    /// Not at the start: the network may have given it another target by then.
    void onCreate() override { Init(); }
    Pose rootPose() const { return Root ? Root->pose() : Pose{}; }
    void reach(Vec3 target);
    void bendTowards(Vec3 pole);

    /// The top bone first.
    std::vector<Ref<Object>> Bones;
    std::vector<float> BonesLength;
    float CompleteLength = 0;
    std::vector<Vec3> Positions;
    std::vector<Vec3> StartDirectionSucc;
    std::vector<Quat> StartRotationBone;
    Quat StartRotationTarget;
    Ref<Object> Root;
    Vec3 lastBonelocalPos;
};

/// Lets a solver bend bones that are animated too: it keeps `target` where the animation alone puts the
/// last of them. It must come before the `IKResolver` on their object.
class AnimatedLimb : public Component {
public:
    std::vector<Ref<Object>> bones;
    /// A child of the last bone, whose pose the target takes.
    Ref<Object> tip;
    Ref<Object> target;

private:
    void onFrame() override;
    void onLateFrame() override;

    std::vector<Pose> animatedPose;
};

/// Runs its solvers in order, after the animation.
class IKResolver : public Component {
public:
    std::vector<Ref<FastIKFabric>> Iks;

private:
    void onLateFrame() override { resolve(); }
    void onDisable() override { resolve(); }
    void resolve();
};

/// When it is switched off, it puts the fingers back as they were when it was switched on.
class HandsAnimUnstucker : public Component {
public:
    std::vector<Ref<Object>> fingersBones;

private:
    void onEnable() override;
    void onDisable() override;

    std::vector<Quat> savedRotations;
    std::vector<Vec3> savedLocalPositiion;
};

} // namespace game
