/*
 * Measures light as players would see it, by averaging pixels of captured screens, and as the
 * renderers receive it, by reading their probes. The facility tests share a fixture that lands two
 * players among lit rooms and can darken one room for both phones. The others follow a moon
 * through the day and the ship through a journey. Absolute brightness depends on the whole
 * picture, so most checks compare readings taken from the same place before and after a change.
 */
#include "content/rooms/doors.h"
#include "content/rooms/facility.h"
#include "content/rooms/room_kit.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "game/common/markers.h"
#include "game/items/item.h"
#include "game/lighting/fixed_appliers.h"
#include "game/lighting/lightmap_sets.h"
#include "game/lighting/moving_appliers.h"
#include "game/world/day_cycle.h"
#include "rig/crew.h"
#include "rig/pictures.h"

namespace {
using namespace rig;
using namespace content;

/// The mean brightness of a square of the screen that is `share` of its height, a little off the crosshair.
float brightness(Phone& phone, float share = 0.05f) {
    // The square is centred across the screen but starts eight pixels from the middle row, which
    // keeps the crosshair out of the mean. On a screen 720 pixels high the default share gives 36
    // by 36 pixels. The share must yield at least one pixel, as the sum is divided by the area.
    constexpr int kOffCrosshair = 8;
    const Bitmap screen = capture(phone);
    const int side = int(float(screen.height) * share);
    float sum = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            sum +=
                screen.at((screen.width - side) / 2 + x, screen.height / 2 - kOffCrosshair - y).luminance();
    return sum / float(side * side);
}

float lightOf(const MeshRenderer& renderer) {
    // A failed expectation does not stop the test, so the probe is still read below, whatever the
    // mode.
    EXPECT_EQ(renderer.probeMode, ProbeMode::Custom);
    return renderer.customProbe.lightOn(kUp).luminance();
}

float lightOf(Object& body) {
    // The first renderer stands for the whole body, so there has to be at least one.
    return lightOf(*body.require<PlayerLightProbeApplyer>().Renderers.front());
}

/// Two players on a moon whose facility has no traps, and none of its lights out.
struct Facility : testing::Test {
    Crew crew{2};
    Phone &ada = crew[0], &bram = crew[1];

    Facility() {
        // Connected before the launch so that the hook is in place when the facility's scene is
        // built. A chance of -1 lies below any roll from zero up, so no room starts dark.
        ada.scenes().built.connect([](Object& scene) {
            if (auto* entry = scene.getInChildren<Room>()) entry->chanceToNotHaveLight = -1;
        });
        crew.launch();
        // Cleared between launch and landing, so that the facility is filled without them.
        ada.the<FacilityGenerator>().traps.clear();
        crew.waitForLanding();
        // The guest's rooms are bound later than the landing, and lights on that phone mean
        // nothing while placeholders remain.
        crew.waitUntil([&] { return !bram.find<PlaceHolderTag>(); }, 10, "the binding of the rooms");
    }

    Room& entry() { return *ada.the<FacilityGenerator>().entryRoom; }

    Room* roomAt(Vec3 point) {
        // Volumes that belong to no room are passed over. The result is null outside the rooms,
        // and the tests dereference it unchecked, so they must ask for points inside one.
        for (auto* volume : ada.findAll<ProbeVolume>())
            if (volume->contains(point) && volume->object().get<Room>()) return volume->object().get<Room>();
        return nullptr;
    }

    /// As pulling the apparatus does.
    void turnOff(Room& room) {
        // The order matters: the short wait lets the switch reach the other phone, then both
        // refresh their appliers, and the last wait covers the fade. The probe volume serves
        // merely as an object to run the routine on.
        room.TurnOffLight();
        crew.wait(0.2f);
        for (Phone* phone : crew.phones()) phone->the<ProbeVolume>().run(refreshAppliers(*phone));
        crew.wait(0.6f);
    }
};

TEST_F(Facility, ADarkRoomHidesAPlayerUntilATorchFindsThem) {
    crew.spawnItem("Torch", kFacilityOrigin + Vec3{0.6f, 0, -2});
    // The torch is picked up first and carried to the viewing place, so all three pictures are
    // taken from one spot and differ only in the light.
    bram.placeAt(kFacilityOrigin + Vec3{0, 0, -3}).pickUp("Torch").placeAt(kFacilityOrigin + Vec3{-1, 0, -3});
    ada.placeAt(kFacilityOrigin + Vec3{0, 0, 1.5f}).lookAt(bram.position());
    bram.lookAt(ada.position() + kUp * 0.4f);
    crew.wait(0.6f);
    const float lit = brightness(bram.picture("room lit"));

    turnOff(entry());
    const float dark = brightness(bram.picture("room dark"));
    EXPECT_LT(dark, lit / 3);
    EXPECT_GT(brightness(bram.useItem().picture("room dark with a torch")), lit / 2);
}

TEST_F(Facility, ADoorAndWhoeverPassesItTakeTheLightOfTheRoomsOnBothSides) {
    const auto doors = ada.findAll<DoorsLightProbeApplyer>();
    const auto found = std::ranges::find_if(doors, [&](const auto* door) {
        // Both sides must start out lit, or darkening them one after the other would not give
        // three distinct levels.
        return roomAt(door->frontRoom->position())->isLit() && roomAt(door->backRoom->position())->isLit();
    });
    ASSERT_NE(found, doors.end());
    const Object& door = (*found)->object();
    // Two points on either side of the door, half a metre off its middle, in the door's own space,
    // so they hold however the facility has turned it.
    const Vec3 here = door.toWorld({0.5f, 0, -2}), beyond = door.toWorld({0.5f, 0, 2});
    // The player's own glow would fall on the door too.
    const auto doorBrightness = [&] {
        bram.mine<PlayerLightProbeApplyer>().pointLight->setActive(false);
        return brightness(bram, 0.2f);
    };
    bram.placeAt(here).lookAt(door.toWorld({0.5f, 1.4f, 0}));
    const float betweenLit = doorBrightness();
    // The points lie at floor level, so the lookup is made a metre higher, inside the room's
    // volume.
    turnOff(*roomAt(beyond + kUp));
    const float betweenBoth = doorBrightness();

    bram.picture("door between a lit and a dark room").use("shut door").crew.wait(0.6f);
    // The far room is dark and the near one still lit, so the player's light must vanish on the
    // way there and return on the way back, on both phones.
    for (const Vec3& goal : {beyond, here}) {
        bram.walkTo(goal).crew.wait(0.6f);
        for (Phone* phone : crew.phones()) EXPECT_EQ(lightOf(phone->bodyOf(bram)) > 0, goal == here);
    }

    bram.use("open door").placeAt(here).lookAt(door.toWorld({0.5f, 1.4f, 0}));
    turnOff(*roomAt(here + kUp));
    EXPECT_LT(betweenBoth, betweenLit * 0.9f);
    // With both rooms dark the door must be darker still, which places the mixed reading between
    // the two extremes.
    EXPECT_GT(betweenBoth, doorBrightness() + 0.01f);
}

TEST_F(Facility, AnItemTakesItsCarriersLightAndThenThatOfWhereItIsDropped) {
    const InventoryItem& torch = crew.spawnItem("Torch", kFacilityOrigin);
    // Each phone has its own copy of the torch, so the renderer is looked up for the phone being
    // checked.
    const auto skinOn = [&](Phone& phone) -> const MeshRenderer& {
        return *phone.copyOf(torch).object().require<ItemsLightProbeApplyer>().meshRenderer;
    };
    turnOff(entry());
    bram.placeAt(kFacilityOrigin - kForward * 1.5f).pickUp("Torch");
    for (Phone* phone : crew.phones()) EXPECT_EQ(lightOf(skinOn(*phone)), 0);

    bram.placeAt({0, 0, -2}).crew.wait(1);
    for (Phone* phone : crew.phones()) EXPECT_GT(lightOf(skinOn(*phone)), 0.5f);

    bram.drop().crew.wait(1);
    // The carrier returns to the dark room without the torch. Had the torch kept following its
    // last carrier, it would go dark as well.
    bram.placeAt(kFacilityOrigin).crew.wait(1);
    for (Phone* phone : crew.phones()) {
        EXPECT_EQ(lightOf(phone->bodyOf(bram)), 0);
        EXPECT_GT(lightOf(skinOn(*phone)), 0.3f);
    }
}

TEST(Dusk, AMoonAndWhoeverIsOnItDarkenWithTheClock) {
    Crew crew(2);
    Phone &ada = crew[0], &bram = crew[1];
    crew.landAt("Assurance");
    ada.placeAt({6, -1.4f, -12});
    bram.placeAt({8, -1.4f, -15}).lookAt(ada.position() + kUp * 0.4f);
    float land = INFINITY, player = INFINITY;
    for (const int hour : {9, 18, 23}) {
        // One tick is a minute, counted from START_HOUR, and only the first phone's clock is set.
        // The wait gives the other phone, which takes the pictures, time to follow.
        ada.the<DayCycle>().tik = (hour - DayCycle::START_HOUR) * 60;
        crew.wait(6);
        bram.picture(fmt::format("moon at {:02}", hour));
        const float landNow = brightness(bram, 0.4f), playerNow = brightness(bram);
        // exchange stores the new reading and hands back the previous one. Starting at infinity
        // lets the first hour pass, and after that each reading must lose at least a fifth.
        EXPECT_LT(landNow, 0.8f * std::exchange(land, landNow)) << hour;
        EXPECT_LT(playerNow, 0.8f * std::exchange(player, playerNow)) << hour;
    }
    EXPECT_GT(land, 0.02f) << "the way home can still be seen";
}

TEST(ShipLights, StayOutThroughAJourneyAndComeOnAgain) {
    Crew crew(1);
    Phone& ada = crew[0];
    const auto setLights = [&](bool isOn) {
        auto& toggle = ada.makeWith<ActionSwitchLights>();
        toggle.lightmaps = ada.object("ship").require<PrefabLightmapData>();
        toggle.lamps = ada.object("ship").descendant("cabin lamps");
        toggle.isOn = isOn;
        toggle.StartAction();
        crew.wait(0.5f);
    };
    // Returns the player to the same spot and view each time, so readings before and after the
    // journey can be compared.
    const auto floorBrightness = [&] { return brightness(ada.placeAt({0, 0, -4}).lookAt({0, 0, 1}), 0.2f); };
    const float lit = floorBrightness(), player = lightOf(ada.body());

    setLights(false);
    const float dark = floorBrightness();
    ada.lookAt({0, 1.5f, 5}).picture("ship dark");
    EXPECT_LT(dark, lit / 2);
    EXPECT_LT(lightOf(ada.body()), player / 4);
    crew.launch();
    // The launch must not bring the lights back on: the floor is as dark as before, and switching
    // them on still restores the old brightness.
    EXPECT_NEAR(floorBrightness(), dark, 0.03f);
    setLights(true);
    EXPECT_NEAR(floorBrightness(), lit, 0.03f);
}

} // namespace
