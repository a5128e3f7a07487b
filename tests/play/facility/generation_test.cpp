/*
 * Builds facilities on a lone host, without a ship or players, and examines the result. Site
 * prepares a runtime and starts hosting a scene made by buildSite, and a test then steps frames
 * through generates until the generator is done. The seeded tests check that rooms do not overlap
 * and that cells, fire exits and loot can be walked to. Others cover templates that cannot fit,
 * random points, and the culling of rooms, which must save drawing work without changing the
 * picture.
 */
#include "content/catalog.h"
#include "content/items/item_list.h"
#include "content/rooms/facility.h"
#include "content/rooms/room_kit.h"
#include "engine/net/memory_network.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/input.h"
#include "game/common/constants.h"
#include "game/items/item.h"
#include "game/world/fire_exits.h"
#include "game/world/room_culling.h"
#include "rig/pictures.h"
#include "rig/test_runtime.h"

#include <set>

namespace {
using namespace rig;
using namespace content;
using GenerationConstants::GRID_HEIGHT;
using GenerationConstants::GRID_SIZE;

// buildSite is a plain function named in a template argument and takes nothing but the builder, so
// the plan reaches it as shared state of the runtime.
struct Order {
    FacilityPlan plan;
};

void buildSite(Builder& scene) {
    addFacility(scene, scene.child("air").add<Environment>(), scene->runtime().shared<Order>().plan,
                {scene.child("entrance"), {scene.child("exit", {5, 0, 0}), scene.child("exit", {10, 0, 0})}});
}

/// A host with a facility and no moon above it, on the point of generating.
struct Site : MemoryNetwork, TestRuntime {
    // The plan and the scene must be in place before the host starts, because buildSite reads the
    // plan when the scene is built. The loot range has equal ends, so its count is known: 25 rooms
    // give 12 items.
    Site(std::uint64_t seed, int rooms) : TestRuntime(seed) {
        installGame(*this);
        frames(2);
        shared<Order>().plan = {rooms, {2, 4}, {1, 2}, {0, 1}, {rooms / 2, rooms / 2}, salvageTemplates()};
        scenes().define(game::scenes::kFirstMoon, templateOf<buildSite>("site"));
        shared<Network>().startHost(addDevice().listen({"device-0", 7}, 1), "site");
        frames();
    }

    FacilityGenerator& generator() { return *find<FacilityGenerator>(); }

    // Gives up after 3000 frames, so a generator that never ends fails the test and does not hang
    // it.
    bool generates() {
        for (int left = 3000; left > 0 && !generator().GenerationDone(); --left) frames();
        return generator().GenerationDone();
    }

    // Status is tested first because an incomplete path may have no last corner to look at.
    bool canWalkTo(Vec3 goal, float reach) {
        const NavPath path = shared<Navigation>().calculatePath(kFacilityOrigin, goal);
        return path.status == PathStatus::Complete && distance(path.corners.back(), goal) < reach;
    }
};

// Turns the place of each grid point into whole cell numbers and puts them in a set, where a
// second claim on the same cell fails to insert.
void expectNoOverlap(Site& site) {
    std::set<std::tuple<long, long, long>> taken;
    for (const Room* room : site.findAll<Room>())
        for (const Ref<GridPoint>& point : room->gridPoints) {
            const Vec3 cell = (point->position() - kFacilityOrigin) / Vec3(GRID_SIZE, GRID_HEIGHT, GRID_SIZE);
            const long level = std::lround(cell.y);
            EXPECT_LE(std::abs(level), 2);
            // A bottomless room also claims what lies beneath it: at level 1 it takes -2, -1, 0
            // and 1, so no other room may be in its shaft.
            for (long claimed = room->IsBotomless ? -2 : level; claimed <= level; ++claimed)
                EXPECT_TRUE(taken.emplace(std::lround(cell.x), claimed, std::lround(cell.z)).second)
                    << room->object().name << " overlaps another room";
        }
}

constexpr int kSeedsAtOnce = 5, kBudgets[] = {15, 25, 40};

struct Seeds : testing::TestWithParam<int> {};

TEST_P(Seeds, GrowAFacilityWhereEverythingCanBeReachedOnFoot) {
    int fireExits = 0, stunted = 0;
    for (int seed = GetParam(); seed < GetParam() + kSeedsAtOnce; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        // Budgets take turns by seed: seed 7 leaves 1 when divided by 3 and gets 25.
        const int budget = kBudgets[seed % 3];
        Site site(seed, budget);
        site.generator().noLinksNavMesh = nullptr; // half of the time goes on it, and nothing here asks it
        ASSERT_TRUE(site.generates());

        // The entry room comes on top of the budget, so a facility that spent it has at least one
        // room more than the budget. Fewer counts as stunted.
        stunted += std::ssize(site.findAll<Room>()) <= budget;
        expectNoOverlap(site);
        for (const GridPoint* cell : site.findAll<GridPoint>())
            EXPECT_TRUE(site.canWalkTo(cell->position(), 0.3f)) << cell->object().path();
        fireExits += std::ssize(site.findAll<FireExitInside>());
        // The target is where the middle of a player's body goes, about one unit up, so the check
        // moves down to the floor.
        for (const FireExitInside* exit : site.findAll<FireExitInside>())
            EXPECT_TRUE(site.canWalkTo(exit->target->position() + kDown, 0.4f));
        EXPECT_EQ(std::ssize(site.findAll<InventoryItem>()), budget / 2);
        for (const InventoryItem* item : site.findAll<InventoryItem>())
            EXPECT_TRUE(site.canWalkTo(item->position(), 1.2f)) << testing::PrintToString(item->position());
    }
    // Once in some hundred seeds the corridors close on themselves before the budget is spent.
    EXPECT_LE(stunted, 1);
    // Of two each; now and then no dead end is left for one.
    EXPECT_GT(fireExits, kSeedsAtOnce);
}

// Makes 40 cases that begin at 0, 5, 10 and so on, each running five seeds, so the 200 can be
// spread over parallel runs.
INSTANTIATE_TEST_SUITE_P(TwoHundred, Seeds, testing::Range(0, 200, kSeedsAtOnce));

void buildCloset(Builder& root) {
    // A single cell with one opening, so whatever is attached to it ends there.
    RoomKit(root, {}, {}).cell({}, {SpawnDirection::Backward});
}

/// Three of them use up the entry room's openings.
constexpr Template kCloset = templateOf<buildCloset>("closet");

TEST(Generation, EndsWhenTemplatesRemainThatFitNowhere) {
    using enum SpawnOrder;
    Site site(1, 20);
    site.shared<Network>().allowSpawning(kCloset);
    // Twenty closets are asked for, but three close the entry hall and 17 are left over. The
    // generator has to finish anyway, with four rooms counting the entry.
    site.generator().roomSpawnInfo = {{kCloset, 20, {beginning, middle, end}}};
    ASSERT_TRUE(site.generates());
    EXPECT_EQ(site.findAll<Room>().size(), 4u);
}

TEST(Generation, FallsBackToTheMiddleOfARoomWithoutFreeFloor) {
    Site site(1, 0);
    // Without floors there is no spot to draw from, and the facility's origin is the answer.
    site.generator().entryRoom->object().descendant("floors")->setActive(false);
    EXPECT_THAT(site.generator().GetRandomePoint(), IsNear(kFacilityOrigin));
}

TEST(Generation, LeavesNoRandomPointInsideTheFurnitureOnceThePlaceholdersAreGone) {
    Site site(2, 25);
    ASSERT_TRUE(site.generates());
    // The "reserved" placeholders are switched off so that the real furniture alone decides the
    // test. A point they had kept clear must still be clear.
    for (const Room* room : site.findAll<Room>()) room->object().descendant("reserved")->setActive(false);
    for (int draw = 0; draw < 500; ++draw) {
        const Vec3 point = site.generator().GetRandomePoint();
        // The tiny sphere half a unit above the floor stands for a single point: it touches
        // something only if that point is inside or against a solid.
        const auto around = site.shared<Physics>().overlapSphere(point + kUp * 0.5f, 0.0001f,
                                                                 {layers::kSolid, Triggers::Ignore});
        ASSERT_TRUE(around.empty()) << around.front()->object().path();
    }
}

// Expects bitmaps of equal size, since b is read at a's coordinates. Differences in luminance up
// to 0.02 are not counted.
int pixelsThatDiffer(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) count += std::abs((a.at(x, y) - b.at(x, y)).luminance()) > 0.02f;
    return count;
}

TEST(RoomCulling, KeepsTheLargestFacilityWithinBudgetAndThePictureAsItIs) {
    Site site(3, 40);
    ASSERT_TRUE(site.generates());
    // With time stopped nothing animates between the two rounds of pictures, so culling is what
    // can make them differ.
    site.clock().timeScale = 0;
    site.shared<Input>().screenSize = {160, 72};
    Object& eye = site.makeWith<Camera>().object();
    DrawStats worst;
    std::vector<std::pair<Pose, Bitmap>> views;
    for (const GridPoint* cell : site.findAll<GridPoint>()) {
        const Vec3 aside = flattened(site.random().inUnitSphere());
        eye.setPose({cell->position() + aside + kUp * 1.8f,
                     euler(0, 90.0f * float(site.random().integer(0, 4)) + 10, 0)});
        // The culling needs a frame at the new pose before the capture, or it would still show the
        // rooms chosen for the last one.
        site.frames();
        views.emplace_back(eye.pose(), capture(site));
        const DrawStats stats = site.shared<Graphics>().stats;
        // The two maxima are kept apart and may come from different views.
        worst = {std::max(worst.draws, stats.draws), std::max(worst.triangles, stats.triangles)};
    }

    site.find<RoomCulling>()->setEnabled(false);
    // Disabling the culling does not count on it to restore what it hid, so the renderers are
    // switched on by hand for the reference pictures.
    for (MeshRenderer* renderer : site.findAll<MeshRenderer>()) renderer->setEnabled(true);
    for (const auto& [pose, culled] : views) {
        eye.setPose(pose);
        // The screen has 160 times 72, or 11520, pixels, so fewer than 30 is about a quarter of a
        // percent.
        EXPECT_LT(pixelsThatDiffer(capture(site), culled), 30) << testing::PrintToString(pose.position);
    }
    // The rest of the budget is for players and monsters.
    EXPECT_LT(worst.triangles, 11000);
    EXPECT_LT(worst.draws, 110);
}

} // namespace
