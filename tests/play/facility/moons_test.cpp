/*
 * Lands a one-player crew on each moon listed at the bottom and checks the terrain itself. One
 * test goes from the ship to the main entrance and then up the ladder to the roof, holding the
 * views on the way to a drawing limit. The other casts rays from high above the ship to find the
 * border, the ground and the sand. Both query the phone's physics or navigation, so the landing
 * has to come first.
 */
#include "engine/nav/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "game/common/markers.h"
#include "rig/crew.h"
#include "rig/pictures.h"

namespace {
using namespace rig;
using namespace game;

constexpr Vec3 kPorch{0, 0, -7.5f}, kFootOfSteps{0, -1.5f, -12.5f};

class EachMoon : public testing::TestWithParam<std::string> {};

Vec3 inFrontOf(const Object& door) {
    return door.toWorld({0, 0, -1.5f});
}

float lengthOf(const NavPath& path) {
    float metres = 0;
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        metres += distance(path.corners[i - 1], path.corners[i]);
    return metres;
}

// The counters are copied after the capture, so that they belong to the view just pictured.
void expectWithinBudget(Phone& phone, const std::string& name) {
    capture(phone.picture(name));
    const DrawStats drawn = phone.shared<Graphics>().stats;
    EXPECT_LT(drawn.triangles, 15'000) << name;
    EXPECT_LT(drawn.draws, 150) << name;
}

TEST_P(EachMoon, LeadsFromTheShipToEveryDoor) {
    constexpr float kWalkingSpeed = 4;
    Crew crew(1);
    crew.landAt(GetParam());
    Phone& ada = crew[0];
    const Vec3 entrance = inFrontOf(ada.object("entrance"));
    expectWithinBudget(ada.lookAt({0, 1.7f, -40}), "moon-" + GetParam() + "-cabin");
    expectWithinBudget(ada.walkTo(kPorch).lookAt({0, 4, -40}), "moon-" + GetParam());

    const auto& ground = ada.shared<Navigation>();
    // At 4 metres a second, 15 to 35 seconds means a path longer than 60 and shorter than 140
    // metres. An empty path measures 0 and fails the lower bound.
    EXPECT_THAT(lengthOf(ground.calculatePath(kFootOfSteps, entrance)) / kWalkingSpeed,
                testing::AllOf(testing::Gt(15), testing::Lt(35)));
    for (Object* part : ada.object("land").children())
        if (part->name == "bunker") {
            EXPECT_EQ(ground.calculatePath(kFootOfSteps, inFrontOf(*part)).status, PathStatus::Complete);
        }
    ada.walkTo(kFootOfSteps).hikeTo(entrance);
    ada.lookAt("main entrance").picture("moon-" + GetParam() + "-entrance");
    expectWithinBudget(ada.lookAt({0, 2, 0}), "moon-" + GetParam() + "-back");

    const Object& ladder = ada.object("ladder");
    ada.hikeTo(inFrontOf(ladder)).use("ladder foot").steer({0, 1}, 3);
    const Vec3 roofExit = inFrontOf(ada.object("outdoor exit"));
    // A standing player's position is one unit above the ground, hence the added kUp.
    EXPECT_THAT(ada.walkTo(roofExit).position(), IsNear(roofExit + kUp, 0.5f));
}

TEST_P(EachMoon, HasSandForMonstersAndLetsNobodyOutOfTheWorld) {
    Crew crew(1);
    crew.landAt(GetParam());
    Phone& ada = crew[0];
    const auto& physics = ada.shared<Physics>();
    int onSand = 0;
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const Vec3 outwards = turnAbout(kUp, float(degrees)) * kForward;
        const auto border = physics.raycast({kUp * 80.0f, outwards}, 300);
        ASSERT_TRUE(border && border->object().get<MapBoarderTag>()) << degrees;
        // Starts one unit inside the border, so that the ray falls beside the wall and not along
        // it.
        EXPECT_TRUE(physics.raycast({border->point - outwards, kDown}, 100)) << "no ground at " << degrees;
        onSand += bool(physics.raycast({kUp * 60.0f + outwards * 28.0f, kDown}, 100)
                           ->object()
                           .get<SandWormSpawnAreaTag>());
    }
    // The loop tries 24 directions, 15 degrees apart, so a sixth of the circle 28 units out has to
    // be sand.
    EXPECT_GE(onSand, 4);

    ada.placeAt({20, -12, -30});
    crew.wait(2);
    EXPECT_THAT(ada.position(), IsNear({0, 1, -3}, 0.3f));
}

// The moon's name becomes the test's suffix, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, EachMoon, testing::Values("Experimentation", "Assurance", "March"),
                         [](const auto& moon) { return moon.param; });

} // namespace
