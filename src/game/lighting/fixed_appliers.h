#pragma once

#include "engine/render/mesh_renderer.h"

namespace game {
using namespace engine;

/// Lights a door, or a web, with the mean of the light on its two sides.
class DoorsLightProbeApplyer : public Component {
public:
    /// A point in each of the two rooms.
    Ref<Object> frontRoom;
    Ref<Object> backRoom;
    /// Its probe mode must be custom.
    Ref<MeshRenderer> mesh;

    void ApplyLightProbe();
};

/// Gives a renderer one probe for good.
class DirectLightProbeApplyer : public Component {
public:
    Ref<MeshRenderer> meshRenderer;
    std::array<Probe, 1> shArray;

private:
    void onCreate() override;
};

/// Keeps one renderer lit like another.
class CopyLightApplyer : public Component {
public:
    Ref<MeshRenderer> target;
    Ref<MeshRenderer> toChange;
    float refreshRate = 0.04f;

private:
    void onFrame() override;

    float startTime = 0;
};

/// Shows the baked light at a renderer on it, to somebody who is placing lamps. It does nothing by itself.
class ShowShInTargetPoint : public Component {
public:
    Probe Sh;
    float brightness = 1;
    Ref<MeshRenderer> meshRenderer;

    void preview();
};

/// After a light has gone on or off: items, players, other movers and doors take it anew, a frame apart.
Routine refreshAppliers(Runtime& runtime);

} // namespace game
