/*
 * Follows the day clock from the host to the other phones, and the day from launch to the forced
 * take-off. Tests set tik or the tick delay on the host's DayCycle and read the result from the
 * guests' widgets.
 */
#include "game/common/constants.h"
#include "game/world/day_cycle.h"
#include "game/world/ship_visit.h"
#include "rig/crew.h"

namespace {
using namespace rig;
using namespace game;

std::string clockOf(Phone& phone) {
    return phone.text("hour") + ":" + phone.text("minute") + " " + phone.text("day state");
}

TEST(Day, TheClockShowsItselfEachHourOnEveryPhone) {
    Crew crew(2);
    crew.launch();
    EXPECT_EQ(clockOf(crew[1]), "08:03 am");
    std::vector<int> hours;
    crew[1].the<DayCycle>().OnHourChanged.connect([&](int hour) { hours.push_back(hour); });
    crew.wait(12);
    EXPECT_FALSE(findWidget(crew[1], "clock"));
    crew.wait(36);
    EXPECT_EQ(clockOf(crew[1]), "09:00 am");

    // One tik is a minute after 8 am: 240 is four hours, so noon, and 305 is five hours and five
    // minutes, so 01:05 pm.
    for (const auto& [tik, shown] : {std::pair{239, "11:59 am"}, {240, "12:00 pm"}, {305, "01:05 pm"}}) {
        crew[0].the<DayCycle>().tik = tik;
        crew.wait(0.1f);
        for (Phone* phone : crew.phones()) EXPECT_EQ(clockOf(*phone), shown);
    }
    // Hour 10 is missing because tik jumped from about 60 to 239, and a jump reports just the hour
    // it lands in.
    EXPECT_THAT(hours, testing::ElementsAre(9, 11, 12, 13));
    crew.wait(9.8f);
    EXPECT_TRUE(findWidget(crew[1], "clock")) << "the wait counts from the last hour";

    Phone& spectator = crew.addPhone().join();
    crew.wait(1);
    // This is 2 pm sharp, an hour change that would show the clock to a living player.
    crew[0].the<DayCycle>().tik = 360;
    crew.wait(0.1f);
    EXPECT_FALSE(findWidget(spectator, "clock"));
}

TEST(Day, TheShipLeavesAtMidnightAfterAWarning) {
    Crew crew(2);
    crew.landAt("Experimentation");
    auto& day = crew[0].the<DayCycle>();
    // Shortens the wait between minutes so that the day passes in seconds.
    day.delayInSeconds = 0.05f;
    crew[1].walkTo({0, 0, -5}).lookAt({0, 2, -30});
    crew.waitUntil([&] { return crew[1].shows("The ship leaves at midnight!"); }, 30, "the warning");
    EXPECT_EQ(crew[1].picture("midnight-warning").text("hour"), "10");
    crew.waitUntil([&] { return !crew[1].the<ShipVisit>().isLanded(); }, 5, "the take-off");
    EXPECT_EQ(clockOf(crew[1]), "12:00 am");
    crew.waitForScene(scenes::kShip, 10);
    EXPECT_FALSE(findWidget(crew[1], "clock"));
}

} // namespace
