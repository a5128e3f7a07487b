/*
 * Checks which things a scan labels, what the labels say and where they appear on the screen. The
 * tests place a player, aim, tap scan and read the label objects that exist on that phone. Labels
 * vanish after a few seconds and a scan made too soon is refused, so repeated scans need a pause
 * between them.
 */
#include "content/rooms/facility.h"
#include "game/items/scanner.h"
#include "play/items/stage.h"

namespace rig {
namespace {

// The order is kept as found, and the tests rely on it: the farthest thing comes first and the
// nearest last.
std::vector<std::string> titles(Phone& phone) {
    std::vector<std::string> all;
    for (const ItemsStatUI* label : phone.findAll<ItemsStatUI>()) all.push_back(label->titleTMP->text);
    return all;
}

TEST(Scanner, LabelsWhatIsInSightAndAddsUpWhatIsAround) {
    Crew crew(2);
    Phone& bram = crew[1];
    crew[0].placeAt({-1.5f, 0, -5});
    bram.placeAt({0, 0, -3}).lookAt({0, 0.4f, 1});
    crew.spawnItem("Brass gauge", {-1.3f, 0, 0});
    crew.spawnItem("Strongbox", {0.2f, 0, 2});
    crew.spawnItem("Torch", {1.2f, 0, -0.6f});
    crew.spawnItem("Tin rocket", {1, 0, -5});    // behind the player
    crew.spawnItem("Core sample", {0, 3.7f, 2}); // on the roof
    crew.wait(1);

    bram.tap("scan");
    crew.wait(0.24f);
    bram.picture("scan-sweep");
    crew.wait(0.5f);
    bram.picture("scan-labels");
    // From the player the three lie about 5, 3.3 and 2.7 away, hence this order. The rocket behind
    // and the sample on the roof get no label.
    EXPECT_THAT(titles(bram), testing::ElementsAre("Strongbox", "Brass gauge", "Torch"));
    EXPECT_TRUE(bram.shows("weight: 32") && bram.shows("value: 84"));
    EXPECT_EQ(bram.text("total"), "total: 152'");

    // The refused scan must leave the three labels as they are and play the error sound instead.
    bram.tap("scan"); // too early
    EXPECT_EQ(titles(bram).size(), 3u);
    EXPECT_TRUE(bram.mine<ScanForItems>().errorScanAudio->isPlaying());
    crew.wait(2.5f);
    EXPECT_TRUE(titles(bram).empty());
    EXPECT_FALSE(bram.shows("total:"));
}

TEST(Scanner, KeepsALabelOnTheScreenAndOutOfTheTopBandForWhatLiesAtTheEdge) {
    Crew crew(2);
    Phone& bram = crew[1];
    const Vec3 place{0, 0, -3}, item{0, 0.2f, 0};
    const Vec2 screen = bram.shared<Input>().screenSize;
    bram.placeAt(place);
    crew.spawnItem("Strongbox", {0, 0, 0});
    // Turns the view two degrees at a time until the item reaches the wanted edge, scans there,
    // and returns two opposite corners of the label's card in screen pixels. The 90 degree limit
    // turns an edge that is never reached into an error rather than an endless loop.
    const auto cardAfterScanWhen = [&](const std::string& picture,
                                       const std::function<Vec3(float)>& lookingAt,
                                       const std::function<bool(Vec2)>& isAtEdge) {
        for (float turn = 0;; turn += 2) {
            if (turn > 90) throw std::runtime_error("the item never came to the edge");
            bram.lookAt(place + lookingAt(turn)).crew.wait(0.05f);
            if (isAtEdge(*Camera::main(bram)->toScreen(item))) break;
        }
        bram.tap("scan").crew.wait(0.7f);
        bram.picture(picture);
        const Rect& card = bram.find<ItemsStatUI>()->backgroundImage->object().require<Rect>();
        // The corners are worked out before the wait below, because the label is gone by the end
        // of it. That wait also lets the next call scan again.
        const Area area = card.area();
        const std::pair corners{*card.toScreen(area.min), *card.toScreen(area.max)};
        crew.wait(3.5f);
        return corners;
    };

    const auto [low, high] = cardAfterScanWhen(
        "scan-left-edge", [](float yaw) { return euler(0, yaw, 0) * Vec3(0, 1.2f, 3); },
        [](Vec2 spot) { return spot.x < 40; });
    EXPECT_GE(low.x, 0);
    EXPECT_LE(high.x, screen.x);
    const auto [bottom, top] = cardAfterScanWhen(
        "scan-top-edge", [](float pitch) { return euler(pitch, 0, 0) * Vec3(0, 1.2f, 3); },
        [&](Vec2 spot) { return spot.y > 0.75f * screen.y; });
    // Either corner may be the upper one, so the larger y is taken. On a screen 720 pixels high
    // the card may reach 577: 0.8 of the height and one pixel to spare.
    EXPECT_LE(std::max(bottom.y, top.y), 0.8f * screen.y + 1);
}

TEST(Scanner, FindsTheShipAndTheEntranceFromAfarButNotFromTheFacility) {
    Crew crew(1);
    Phone& ada = crew[0];
    crew.landAt("March");
    const Object& entrance = ada.object("entrance");
    const auto scanTowards = [&](Vec3 place) {
        // Outlasts the previous scan, which would otherwise cause this one to be refused or leave
        // its labels among the new ones.
        crew.wait(3.1f);
        ada.lookAt(place).tap("scan").crew.wait(0.7f);
        return titles(ada);
    };
    ada.placeAt({0, -1.5f, -16});
    EXPECT_THAT(scanTowards(entrance.position()), testing::Contains("Main entrance"));
    ada.picture("scan-entrance").placeAt(entrance.toWorld({0, 0, -2}));
    EXPECT_THAT(scanTowards({}), testing::Contains("Ship"));
    ada.picture("scan-ship").placeAt(content::kFacilityOrigin);
    EXPECT_THAT(scanTowards({0, 0, -200}), testing::Not(testing::Contains("Ship")));
}

TEST(Scanner, OnlyTheNearestMarksCountEachWithinItsOwnRange) {
    Crew crew(1);
    Phone& ada = crew[0].placeAt({}).lookAt({0, 1.8f, 5});
    // The marks stand in line at distances of about 101 to 130. Mark 1 is the nearest but has a
    // range of 0, so it must drop out; the others reach 200. They ignore the raycast, so none is
    // lost for being out of sight.
    for (int i = 1; i <= 30; ++i) {
        auto& mark = ada.makeWith<ScanMarkInfoHolder>();
        mark.object().setPosition({0, 1.8f, 100 + float(i)});
        mark.Tittle = std::to_string(i);
        mark.IgnoreRaycast = true;
        mark.MaxDistance = i == 1 ? 0 : 200;
    }
    const auto shown = titles(ada.tap("scan"));
    // Marks 2 to 22 make 21 labels. Marks 23 to 30 are within range too, but are left out because
    // nearer ones come first.
    ASSERT_EQ(shown.size(), 21u);
    EXPECT_EQ(shown.front(), "22");
    EXPECT_EQ(shown.back(), "2");
}

} // namespace
} // namespace rig
