/*
 * Puts one monster beside an empty zone and checks how the custom probe on its renderer follows
 * the place it stands in. Each test first gives the zone or the scene a component, then moves the
 * monster or the clock, lets time pass and reads the result through `skin`. Light changes over
 * frames rather than at once, so the waits belong to what is checked.
 */
#include "content/kit/lighting.h"
#include "engine/render/environment.h"
#include "game/lighting/day_tint.h"
#include "game/lighting/lightmap_sets.h"
#include "game/lighting/moving_appliers.h"
#include "game/world/day_cycle.h"
#include "rig/test_runtime.h"

namespace {
using namespace rig;
using namespace content;

constexpr Vec3 kOutdoors{0, 0, 0}, kZone{10, 0, 0};

/// A monster outdoors, under an ambient light of 0.8, and an empty zone beside it.
struct Zones : testing::Test, TestRuntime {
    Environment& air = makeWith<Environment>();
    Object& zone = build(kZone, [](Builder& volume) { volume.triggerBox(Vec3(4)); });
    Object& monster =
        build(kOutdoors, [](Builder& body) { lightMover(body.shape(box(Vec3(1)), materials::steel)); });
    // Members are initialised in the order of their declaration, so this has to stay below
    // `monster`, whose renderer it looks up.
    MeshRenderer& skin = monster.require<MeshRenderer>();

    Zones() {
        // With the same light from above, from the sides and from below, a reading outdoors is 0.8
        // whatever normal it is taken for.
        air.ambientSky = air.ambientEquator = air.ambientGround = kWhite * 0.8f;
        wait(0.5f);
    }

    Object& build(Vec3 place, const std::function<void(Builder&)>& describe) {
        Object& made = make([&](Object& root) { Builder::run(root, describe); });
        made.setPosition(place);
        return made;
    }

    float light(Vec3 normal = kUp) const { return skin.customProbe.lightOn(normal).r; }

    void moveTo(Vec3 place) {
        monster.setPosition(place);
        wait(0.7f);
    }
};

TEST_F(Zones, AMoverFadesToAZonesLightInSeventeenStepsAndBack) {
    zone.add<ConstantLightProbeTrigger>();
    monster.setPosition(kZone);
    find<UniversalLightProbeApplyer>()->UpdateApplyer();
    // With the watcher's routines stopped, the fade back begins when the test calls UpdateApplyer
    // and its frames can be counted.
    find<LightZoneWatcher>()->stopRoutines();
    EXPECT_NEAR(light(), 0.8f, 0.001f);
    // A step covers 0.06 of the way. Sixteen of them leave 1 - 0.96 = 0.04 of the 0.8, and the
    // seventeenth stops at the end instead of overshooting.
    frames(16);
    EXPECT_NEAR(light(), 0.8f * 0.04f, 0.001f);
    frames();
    EXPECT_EQ(skin.customProbe, Probe{});
    EXPECT_EQ(skin.probeMode, ProbeMode::Custom);

    monster.setPosition(kOutdoors);
    find<UniversalLightProbeApplyer>()->UpdateApplyer();
    frames(10);
    EXPECT_NEAR(light(), 0.8f * 0.6f, 0.001f);
    frames(7);
    EXPECT_EQ(skin.probeMode, ProbeMode::Off);
}

TEST_F(Zones, ATurnedRoomTakesTheLightOfItsTemplateTurnedWithIt) {
    // Only the template's +x half is lit, and from +x. A quarter turn takes +x to -z.
    Probe sideLight;
    sideLight.addLight(kRight, kWhite);
    auto& volume = makeWith<ProbeVolume>();
    volume.object().setPosition({0, -500, 0});
    volume.regions = {{Vec3(-2), Vec3(2)}};
    // The two cells lie along x: the first, dark one is the -x half, and the second holds the side
    // light.
    volume.grid = std::make_shared<ProbeGrid>(
        ProbeGrid{volume.regions[0], {2, 1, 1}, {ProbeGrid::pack({}), ProbeGrid::pack(sideLight)}});
    zone.setRotation(euler(0, 90, 0));
    auto& indoors = zone.add<IndoorLightProbeTrigger>();

    // One metre towards -z of the turned zone is x = +1 in the template, the lit half. The later
    // move to +z lands at x = -1, in the dark one.
    moveTo(kZone - kForward);
    EXPECT_EQ(skin.probeMode, ProbeMode::Off) << "it is no zone until it is bound";
    indoors.TargetRoom = volume.object();
    wait(0.7f);
    EXPECT_GT(light(-kForward), 0.95f);
    EXPECT_LT(light(kRight), 0.15f);
    moveTo(kZone + kForward);
    EXPECT_LT(light(-kForward), 0.01f);
}

TEST_F(Zones, AShadowFollowsTheEveningAtItsOwnPace) {
    auto& clock = makeWith<DayCycle>();
    zone.add<ShadowLightProbreTrigger>().ShadowLightProbeData =
        make([&](Object& root) {
            auto& data = root.add<ShadowLightProbeData>();
            data.dayCycle = clock;
            data.lightmapModificatorInfo = root.add<ColorsInfo>();
        }).require<ShadowLightProbeData>();
    moveTo(kZone);
    air.ambientSky = kWhite * 0.5f;
    // The first row fixes the tuple's type for the others. The new ambient of 0.5 goes unnoticed
    // at tick 399, where 0.8 * 0.22 = 0.176 still holds, and is taken up at 400 as 0.11. The shade
    // is gone by 664.
    for (const auto& [pause, tik, expected] : {std::tuple{15.0f, 399, 0.8f * 0.22f},
                                               {0, 400, 0.5f * 0.22f},
                                               {10, 661, 0.5f * 0.22f},
                                               {5, 664, 0.5f}}) {
        wait(pause);
        clock.OnTikChanged(tik);
        wait(0.5f);
        EXPECT_NEAR(light(), expected, 0.001f) << tik;
    }
    // Leaving the zone must also take the monster off the list of those it shades.
    moveTo(kOutdoors);
    EXPECT_TRUE(find<ShadowLightProbeData>()->Applyers.empty());
}

TEST_F(Zones, AStringOfLightsBlinksWhileItIsOn) {
    skin.materials = {materials::redGlow, materials::greenGlow};
    auto& blinker = make([&](Object& root) {
                        root.add<ChristmassLightAnimation>().Mesh = skin;
                    }).require<ChristmassLightAnimation>();
    wait(0.6f);
    blinker.setEnabled(false);
    wait(0.6f);
    // Green in the first slot means that the colours have changed places, and that they stayed so
    // after the blinker was disabled.
    EXPECT_EQ(skin.materials[0], materials::greenGlow);

    // Without a Mesh the component switches itself off and logs the reason once.
    EXPECT_FALSE(makeWith<ChristmassLightAnimation>().isEnabled());
    EXPECT_EQ(logged.take("Renderer is not assigned!"), 1);
}

} // namespace
