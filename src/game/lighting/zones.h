#pragma once

#include "engine/render/mesh_renderer.h"

namespace game {
using namespace engine;

class ColorsInfo;
class DayCycle;

/// Lights something that moves by the zone that it stands in.
class ILightProbeApplyer {
public:
    /// Chooses the zone afresh, and starts applying its probe.
    virtual void UpdateApplyer() = 0;

protected:
    ~ILightProbeApplyer() = default;
};

/// The zone of a lit room; its object is the room's frame.
class IndoorLightProbeTrigger : public Component {
public:
    int RoomIndex = 0;
    /// The frame of the template room whose probes it uses. Without one it is no zone.
    Ref<Object> TargetRoom;

    /// The template room's light at the same place in the room.
    Probe probeAt(Vec3 point) const;
};

class ConstantLightProbeTrigger : public Component {
public:
    engine::Probe Probe;
    bool disablePlayerLight = false;
};

/// The light of a scene's shadow zones, which follows the day clock.
class ShadowLightProbeData : public Component {
public:
    /// The `ILightProbeApplyer`s that are in a shadow zone.
    std::vector<Ref<Component>> Applyers;
    float brightness = 0.22f;
    /// After this tick a shadow is no darker than its surroundings.
    int stopApplyingThreshold = 660;
    Ref<DayCycle> dayCycle;
    Ref<ColorsInfo> lightmapModificatorInfo;
    float minUpdateInterval = 14;

    Probe GetShadowProbe() const;

private:
    void onEnable() override;
    void onDisable() override;
    void refresh(int tik);

    float lastTimeUpdated = 0;
};

class ShadowLightProbreTrigger : public Component {
public:
    Ref<game::ShadowLightProbeData> ShadowLightProbeData;
};

/// How a scene lights what is in no zone.
class OutsideLightProbeMode : public Component {
public:
    bool UseBlendProbes = false;
};

/// Has whatever crosses its volume's edge choose its zone again.
class UpdateApplyerTrigger : public Component {
public:
    bool onEnter = false;
    bool onExit = false;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// Stands in for the edge triggers on a mover that has no body to set them off.
class LightZoneWatcher : public Component {
private:
    void onEnable() override { run(watch()); }
    Routine watch();
};

/// The indoor, constant or shadow zone that decides at a point; null outdoors.
Component* lightZoneAt(Runtime& runtime, Vec3 point);
ProbeMode outdoorProbeMode(Runtime& runtime);
Probe ambientProbe(Runtime& runtime);
/// The ambient probe where nothing is baked.
Probe bakedProbeAt(Runtime& runtime, Vec3 point);

} // namespace game
