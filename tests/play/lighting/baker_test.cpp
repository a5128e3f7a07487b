/*
 * Bakes a small room whose shadows can be worked out by hand, and compares the lightmaps and
 * probes with the formula for a drawn lamp. Black surfaces leave direct light alone, while
 * coloured walls reveal what is bounced. The later tests turn to storage: the cache must recognise
 * an equal scene by its content, and the store must reject a file that is absent, stale or broken.
 * Nearly everything starts from twoChambers, whose order of surfaces floorLight and the list of
 * changes rely on.
 */
#include "content/kit/mesh_workshop.h"
#include "engine/bake/baker.h"
#include "engine/bake/cache.h"
#include "engine/core/files.h"
#include "engine/render/baked_light_store.h"
#include "engine/render/environment.h"
#include "rig/test_runtime.h"

namespace {
using namespace rig;
using namespace content;

constexpr float kRange = 6, kLampHeight = 2;

BakeScene::Surface surfaceOf(const Shape& shape, Color color) {
    const std::vector<Material> materials{{.tint = color}};
    return {std::make_shared<Mesh>(meshOf({shape}, materials)), materials};
}

Shape floorBetween(float left, float right) {
    // floorLight relies on this order of corners: from 0 to 3 runs x, and from 0 to 1 runs z.
    return polygon({{left, 0, -2}, {left, 0, 2}, {right, 0, 2}, {right, 0, -2}});
}

/// A lamp over a floor of two halves, which meet at x = -1, in a room that a wall at x = 2 cuts in two. The
/// wall stands on the floor, whose texels run on beneath it. In the second set the lamp is out.
BakeScene twoChambers(Color walls) {
    // The room is open below because the two floor halves close it. The dividing slab reaches past
    // the room on every side, so no light can slip around its edges.
    const Shape room = slab({-4, 0, -2}, {4, 3, 2}).openTowards(kDown).insideOut();
    return {.surfaces = {surfaceOf(floorBetween(-4, -1), kBlack),
                         surfaceOf(floorBetween(-1, 4.1f).at({0, 0.002f, 0}), kBlack),
                         surfaceOf(room + slab({2, -1, -3}, {2.35f, 4, 3}), walls),
                         surfaceOf(box({0.6f, 0.1f, 0.6f}).at({-1.25f, 1, 0.75f}), kBlack)},
            .sets = {{.lamps = {{.position = kUp * kLampHeight, .range = kRange}}}, {}},
            .raysPerTexel = 32,
            .probeBounds = {{-4, 0, -2}, {4, 3, 2}},
            .probeSpacing = 1};
}

/// As the renderer would filter it, on one of the floor's halves.
Color floorLight(const BakeScene& scene, const BakedLight& baked, int half, Vec2 place, int set = 0) {
    // Works only for the two floor halves, which have four vertices each and come first among the
    // surfaces. Half 0 therefore owns coordinates 0 to 3, and half 1 owns 4 to 7.
    const Bounds& bounds = scene.surfaces[half].mesh->bounds;
    const auto corner = [&](int i) {
        return Vec2(baked.coordinates[4 * half + i][0], baked.coordinates[4 * half + i][1]);
    };
    const Vec2 uv = corner(0) +
                    (corner(3) - corner(0)) * fractionBetween(bounds.min.x, bounds.max.x, place.x) +
                    (corner(1) - corner(0)) * fractionBetween(bounds.min.z, bounds.max.z, place.y);
    const Bitmap& map = baked.lightmaps[set]->pixels();
    // Coordinates are 16-bit fractions of the map, and texel centres lie half a texel in. Clamping
    // to the last texel keeps the rounded-up neighbours below inside the bitmap.
    const Vec2 last(map.width - 1, map.height - 1),
        texel = clamp(uv / 65535.0f * (last + 1.0f) - 0.5f, Vec2(0), last);
    const auto row = [&](float y) {
        return blend(map.at(int(texel.x), int(y)), map.at(int(std::ceil(texel.x)), int(y)),
                     glm::fract(texel.x));
    };
    // Texels are stored as a share of kLightmapRange, so the blended value is scaled back before
    // it is compared with real light.
    return blend(row(texel.y), row(std::ceil(texel.y)), glm::fract(texel.y)) * kLightmapRange;
}

float drawnLight(Vec2 place) {
    // Straight below the lamp `away` is 2 and the cosine 1, which gives (1 - 4/36)² = 0.79. The
    // formula holds only within kRange: further out the squared term would grow again.
    const float away = length(Vec3(place, kLampHeight)), cosine = kLampHeight / away;
    return std::pow(1 - away * away / (kRange * kRange), 2.0f) * cosine * (2 - cosine);
}

TEST(Baker, ALampShinesAsItIsDrawnButCastsShadows) {
    const BakeScene scene = twoChambers(kBlack);
    const BakedLight baked = bake::bake(scene);
    const std::pair<int, Vec2> inTheOpen[] = {{1, {0, 0}},
                                              {1, {1.2f, -1}},
                                              {0, {-3, -1.2f}},
                                              // On both sides of the seam, and at the foot of the wall.
                                              {0, {-1, -1}},
                                              {1, {-1, -1}},
                                              {1, {2, 0}}};
    for (const auto& [half, place] : inTheOpen)
        EXPECT_NEAR(floorLight(scene, baked, half, place).r, drawnLight(place), 0.04f) << place.x;

    // The lamp hangs at height 2 and the box at about 1, so its shadow is twice as far out and
    // twice as large. The centre (-1.25, 0.75) falls on (-2.5, 1.5).
    EXPECT_LT(floorLight(scene, baked, 0, {-2.5f, 1.5f}).r, 0.2f * drawnLight({-2.5f, 1.5f})) << "the shadow";
    // The box's near edge is at z = 0.75 - 0.3 = 0.45, which casts its shadow's edge to about 0.9.
    // There the light should be partial, neither full nor gone.
    const float onItsEdge = floorLight(scene, baked, 0, {-2.5f, 0.9f}).r / drawnLight({-2.5f, 0.9f});
    EXPECT_THAT(onItsEdge, testing::AllOf(testing::Gt(0.25f), testing::Lt(0.75f)));
    EXPECT_LT(floorLight(scene, baked, 1, {2.35f, 0}).r, 0.02f) << "behind the wall";
    // Exactly zero can be asked for here, as the second set has neither lamps nor ambient light.
    EXPECT_EQ(floorLight(scene, baked, 1, {0, 0}, 1).r, 0) << "with the lamp out";

    // This point lies between the lamp and the wall, so light comes from -x. The one at x = 3.5 is
    // beyond the wall and gets none.
    const Probe beside = baked.probes[0]->at({1.5f, 1.5f, 0});
    EXPECT_GT(beside.lightOn(-kRight).r, 0.6f);
    EXPECT_LT(beside.lightOn(kRight).r, 0.15f);
    EXPECT_LT(baked.probes[0]->at({3.5f, 1.5f, 0}).lightOn(-kRight).r, 0.01f);
}

TEST(Baker, WallsPassTheirColourOnIntoShadows) {
    const BakeScene scene = twoChambers({0.8f, 0, 0});
    const BakedLight baked = bake::bake(scene);
    // The floor and the box are black, so red in the box's shadow can only have come off the
    // walls. Green, which they do not reflect, is the measure to compare with.
    const Color shadow = floorLight(scene, baked, 0, {-2.5f, 1.5f});
    EXPECT_GT(shadow.r, shadow.g + 0.2f);
    EXPECT_LT(floorLight(scene, baked, 1, {3, 0}).r, 0.02f) << "behind the wall";
    // A surface facing +x here has its back to the lamp and looks at the wall, so its light is
    // bounced.
    const Color fromTheWall = baked.probes[0]->at({1.5f, 1.5f, 0}).lightOn(kRight);
    EXPECT_GT(fromTheWall.r, fromTheWall.g + 0.3f);
}

TEST(Baker, BakesASceneOnceAndAlwaysToTheSameBytes) {
    const TemporaryFolder folder;
    const bake::Cache cache(folder.path());
    const BakeScene scene = twoChambers(kWhite);
    EXPECT_TRUE(cache.bakedLightOf(scene).isNew);
    // Built afresh, this scene has other mesh objects with the same content, so a key made from
    // pointers would miss it.
    const auto again = cache.bakedLightOf(twoChambers(kWhite));
    EXPECT_FALSE(again.isNew);
    EXPECT_TRUE(again.bytes == bake::bake(scene).encoded());

    const std::function<void(BakeScene&)> changes[] = {
        [](BakeScene& s) {
            // The copied scene shares its meshes with the original. The surface is replaced as a
            // whole, since editing the mesh in place would alter both scenes and hide the
            // difference.
            s.surfaces[3] = surfaceOf(box({0.6f, 0.1f, 0.7f}).at({-1.25f, 1, 0.75f}), kBlack);
        },
        [](BakeScene& s) { s.surfaces[3].placement[3].y += 0.02f; },
        [](BakeScene& s) { s.surfaces[2].materials[0].tint.g = 0.9f; },
        [](BakeScene& s) { s.surfaces[2].castsShadows = false; },
        [](BakeScene& s) { s.sets[0].lamps[0].range += 0.1f; },
        [](BakeScene& s) { s.sets[1].ambient.b = 0.02f; }};
    for (const auto& change : changes) {
        BakeScene changed = scene;
        change(changed);
        // Iterating by reference makes the pointer difference the index of the change that failed.
        EXPECT_NE(changed.fingerprint(), scene.fingerprint()) << &change - changes;
    }
}

TEST(BakedFiles, OneThatIsUnfitIsNamedAndEndsTheGame) {
    const BakeScene scene = twoChambers(kWhite);
    const std::string bytes = bake::bake(scene).encoded();
    // The file always comes from the white scene. Asking for the black one makes it out of date,
    // while a missing last byte, or little more than the first 16 bytes, makes it damaged.
    const std::tuple<std::optional<std::string>, BakeScene, std::string> cases[] = {
        {std::nullopt, scene, "missing"},
        {bytes, twoChambers(kBlack), "out of date"},
        {bytes.substr(0, bytes.size() - 1), scene, "damaged"},
        {bytes.substr(0, 16) + "\xff\xff\xff\xff", scene, "damaged"}};
    for (const auto& [file, wanted, state] : cases) {
        // A failure stays recorded in the store and asks the runtime to quit, so each case needs a
        // runtime of its own.
        TestRuntime runtime;
        auto& store = runtime.shared<BakedLightStore>();
        store.folder = runtime.profile.path();
        if (file) writeFile(store.pathOf("two chambers"), *file);
        EXPECT_FALSE(store.load("two chambers", wanted));
        EXPECT_EQ(runtime.logged.take("/two-chambers.light is " + state + ": run "), 1);
        EXPECT_TRUE(store.hasFailed() && runtime.wantsToQuit());
    }
}

} // namespace
