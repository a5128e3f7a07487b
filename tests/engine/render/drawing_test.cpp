/*
 * Renders small scenes to a picture of 64 by 64 and compares single pixels with colours worked out
 * by hand. Drawing sets up a dark world and one camera; its tests add things with put and wall,
 * change them, and capture again for the next picture. With a view of 90 degrees, a point x to the
 * side at depth z shows 32 * x / z pixels from the middle, which is where the sampled places come
 * from. Materials with glow show their tint without a light.
 */
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/flat_art.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_processing.h"
#include "engine/render/probe_volume.h"
#include "engine/render/step_smoothing.h"
#include "engine/scene/input.h"
#include "rig/pictures.h"
#include "rig/test_runtime.h"

namespace rig {
namespace {

constexpr int kSide = 64, kMiddle = kSide / 2;
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

testing::Matcher<Vec3> Shows(Color color, float tolerance = 0.03f) {
    return IsNear({color.r, color.g, color.b}, tolerance);
}

Vec3 pixel(const Bitmap& picture, int x = kMiddle, int y = kMiddle) {
    const Color color = picture.at(x, y);
    return {color.r, color.g, color.b};
}

/// A square that faces -z.
SharedMesh square(float halfSide) {
    Mesh mesh{.indices = {0, 1, 2, 0, 2, 3}, .sections = {{0, 6}}};
    // The corners run lower left, upper left, upper right, lower right. Together with the indices,
    // this order decides which side is the front.
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        mesh.vertices.push_back({{(uv * 2.0f - 1.0f) * halfSide, 0}, -kForward, uv, kWhite, uv});
        mesh.bounds.include(mesh.vertices.back().position);
    }
    return std::make_shared<Mesh>(std::move(mesh));
}

struct Card : FlatArt {
    Space where;
    std::vector<FlatBatch> art{1};

    Card(Space where, Vec2 low, Vec2 high, Color color) : where(where) {
        for (const Vec2& corner : {low, Vec2(low.x, high.y), high, low, high, Vec2(high.x, low.y)})
            art[0].vertices.push_back({{corner, 0}, {}, color});
    }
    Space space() const override { return where; }
    // Vertices 0 and 2 are low and high because of the order of corners in the constructor;
    // another order there would break these bounds.
    Bounds localBounds() const override { return {art[0].vertices[0].position, art[0].vertices[2].position}; }
    const std::vector<FlatBatch>& batches() override { return art; }
};

/// A square view of 90 degrees along +z, far below the origin, in the dark.
struct Drawing : testing::Test {
    static constexpr Vec3 kEye{0, -1000, 0};

    // The members below are made from phone, so it has to stay the first of them.
    TestRuntime phone;
    Graphics& graphics = phone.shared<Graphics>();
    Environment& environment = phone.makeWith<Environment>();
    Camera& camera = put<Camera>({});

    Drawing() {
        phone.shared<Input>().screenSize = Vec2(kSide);
        environment.ambientSky = environment.ambientEquator = environment.ambientGround = kBlack;
        camera.fieldOfView = 90;
        camera.clear = Camera::Clear::Color;
    }

    template <class T, class... Args>
    T& put(Vec3 fromEye, Args... args) {
        T& made = phone.makeWith<T>(args...);
        made.object().setPosition(kEye + fromEye);
        return made;
    }
    MeshRenderer& wall(Vec3 fromEye, float halfSide, Material material = {}) {
        auto& renderer = put<MeshRenderer>(fromEye);
        renderer.mesh = square(halfSide);
        renderer.materials = {material};
        return renderer;
    }
    Vec3 middle() { return pixel(capture(phone)); }
};

TEST_F(Drawing, ShowsFrontFacesWhereTheCameraSaysTheyAre) {
    // It shows 32 * 2 / 4 = 16 pixels to the right of the middle and 32 * 1 / 4 = 8 above it, and
    // reaches about 3 pixels around that point.
    Object& sign = wall({2, 1, 4}, 0.4f, {.tint = kRed, .glow = 1}).object();
    const Vec2 place = camera.toScreen(sign.position()).value();
    const auto atSign = [&] { return pixel(capture(phone), int(place.x), int(place.y)); };
    EXPECT_THAT(atSign(), Shows(kRed));
    EXPECT_THAT(middle(), Shows(kBlack));

    // A mirrored scale reverses the winding of the triangles, which must not make the front
    // vanish; the half turn after it must.
    sign.setLocalScale({-1, 1, 1});
    EXPECT_THAT(atSign(), Shows(kRed));
    sign.setRotation(euler(0, 180, 0));
    EXPECT_THAT(atSign(), Shows(kBlack));
}

TEST_F(Drawing, ASpotLightDrawsItsConeInTheMiddleOfOneLargeFace) {
    // The corners lie 50 m out, beyond the light's range of 40, so the cone shows only if light is
    // worked out within the face. The dark sample, 17 pixels aside, is about 28 degrees off the
    // axis.
    wall({0, 0, 4}, 50);
    auto& torch = put<Light>({});
    torch.kind = Light::Kind::Spot;
    torch.range = 40;
    const Bitmap lit = capture(phone);
    EXPECT_THAT(pixel(lit), Shows(kWhite, 0.05f));
    EXPECT_THAT(pixel(lit, kMiddle + 17), Shows(kBlack));

    // The wall is not on this layer, so the torch must pass it by.
    torch.layers = Layer::IgnoreCasts;
    EXPECT_THAT(middle(), Shows(kBlack));
}

TEST_F(Drawing, ABakedLightGivesWayToLightmapsAndProbes) {
    auto& renderer = wall({0, 0, 2}, 1);
    auto& lamp = put<Light>({});
    lamp.color = kRed;
    lamp.range = 100;
    lamp.baked = true;
    renderer.probeMode = ProbeMode::Blend;
    renderer.lightmapIndex = 0;
    EXPECT_THAT(middle(), Shows(kRed)) << "nothing is baked yet";

    auto& volume = put<ProbeVolume>({});
    volume.regions = {{Vec3(-50), Vec3(50)}};
    volume.grid = std::make_shared<ProbeGrid>(
        ProbeGrid{volume.regions[0], {1, 1, 1}, {ProbeGrid::pack(Probe::uniform(kGreen))}});
    EXPECT_THAT(middle(), Shows(kGreen));

    renderer.probeMode = ProbeMode::Custom;
    renderer.customProbe.addLight(normalized(Vec3(1, 2, -3)), {0.2f, 0.5f, 0.9f});
    EXPECT_THAT(middle(), Shows(renderer.customProbe.lightOn(-kForward)));

    environment.lightmaps = {std::make_shared<LiveTexture>(Bitmap(2, 1, kBlack))};
    // The scale and offset turn u into 0.1 * u + 0.8, from 0.8 to 0.9. That is past the middle of
    // the second pixel at 0.75, so the wall takes its colour from that pixel alone.
    renderer.lightmapScaleOffset = {0.1f, 1, 0.8f, 0};
    EXPECT_THAT(middle(), Shows(kBlack));
    // A lightmap value shows doubled: 0.25 gives 0.5.
    environment.lightmaps[0]->edit().set(1, 0, {0, 0, 0.25f});
    EXPECT_THAT(middle(), Shows({0, 0, 0.5f}));

    // A lamp that is not baked adds its red on top of the lightmap's blue.
    lamp.baked = false;
    EXPECT_THAT(middle(), Shows({1, 0, 0.5f}));
}

TEST_F(Drawing, FogsWithDistanceAndSkipsWhatCannotBeSeen) {
    // At 6 m the fog is (6 - 2) / (10 - 2) = 0.5, half red and half blue. The wall at 12 is wholly
    // fogged and the one at -3 is behind the camera, so neither may be drawn. The green one is
    // farther still but takes no fog, which leaves two draws of two triangles.
    environment.fog = {.enabled = true, .color = kBlue, .start = 2, .end = 10};
    wall({0, 0, 6}, 1, {.tint = kRed, .glow = 1});
    wall({5, 0, 12}, 1);
    wall({0, 0, -3}, 1);
    wall({-8, 0, 16}, 1, {.tint = kGreen, .glow = 1, .fogged = false});
    const Bitmap foggy = capture(phone);
    EXPECT_THAT(pixel(foggy), Shows({0.5f, 0, 0.5f}));
    EXPECT_THAT(pixel(foggy, kMiddle / 2), Shows(kGreen));
    EXPECT_EQ(graphics.stats.draws, 2);
    EXPECT_EQ(graphics.stats.triangles, 4);
}

TEST_F(Drawing, TheSkyFillsOnlyWhatIsOpenAndIsGoneUnderground) {
    camera.clear = Camera::Clear::Sky;
    environment.sky = {.zenith = kBlue, .horizon = kBlue, .stars = 0.01f};
    // The sky has to stay behind even this distant wall, which covers about 3 pixels to each side
    // of the middle.
    wall({0, 0, 300}, 30, {.tint = kRed, .glow = 1});
    const Bitmap outdoors = capture(phone);
    EXPECT_THAT(pixel(outdoors), Shows(kRed));
    EXPECT_THAT(pixel(outdoors, 5, 60), Shows(kBlue));

    // The eye at -1000 is now below this height, so the fog colour of the underground takes the
    // place of the sky.
    environment.underground.height = -400;
    EXPECT_THAT(pixel(capture(phone), 5, 60), Shows(environment.underground.fog.color));
}

TEST_F(Drawing, BlendsFromFarToNearBehindWhatIsSolid) {
    // The nearer one is made first, so drawing in the order of making would be wrong. Half red
    // over green gives (0.5, 0.5, 0). The solid blue wall then hides the card behind it but not
    // the red in front.
    wall({0, 0, 2}, 1, {.tint = kRed.withAlpha(0.5f), .glow = 1, .blend = Blend::Alpha});
    put<Card>({0, 0, 3}, FlatArt::Space::World, Vec2(-1), Vec2(1), kGreen);
    EXPECT_THAT(middle(), Shows({0.5f, 0.5f, 0}));
    wall({0, 0, 2.5f}, 1, {.tint = kBlue, .glow = 1});
    EXPECT_THAT(middle(), Shows({0.5f, 0, 0.5f}));
}

TEST_F(Drawing, ALaterCameraDrawsItsOwnLayersOverTheFirst) {
    wall({0, 0, 1}, 5, {.tint = kRed, .glow = 1});
    wall({0, 0, 4}, 1, {.tint = kGreen, .glow = 1}).object().setLayer(Layer::IgnoreCasts);
    auto& overlay = put<Camera>({});
    overlay.layers = Layer::IgnoreCasts;
    // The red wall is nearer and would win by depth. Clearing just the depth keeps its colour in
    // the picture and lets the green one, 8 pixels to each side, be drawn over it.
    overlay.clear = Camera::Clear::DepthOnly;
    overlay.order = 1;
    const Bitmap both = capture(phone);
    EXPECT_THAT(pixel(both), Shows(kGreen));
    EXPECT_THAT(pixel(both, 1, 1), Shows(kRed));
}

TEST_F(Drawing, RenderScaleAndPostProcessingLeaveTheInterfaceAlone) {
    camera.clearColor = kWhite;
    camera.object().add<PostProcessing>().vignette = 0.9f;
    // The world is drawn at 16 by 16 and enlarged, while the card covers the single pixel from 1
    // to 2. It must neither spread to its neighbour nor be darkened by the vignette.
    graphics.renderScale = 0.25f;
    put<Card>({}, FlatArt::Space::Screen, Vec2(1), Vec2(2), kGreen);
    const Bitmap finished = capture(phone);
    EXPECT_THAT(pixel(finished, 1, 1), Shows(kGreen));
    EXPECT_LT(pixel(finished, 2, 1).g, 0.4f);
    EXPECT_GT(pixel(finished).g, 0.9f);

    graphics.postProcessing = false;
    EXPECT_THAT(pixel(capture(phone), 2, 1), Shows(kWhite));
}

TEST_F(Drawing, AMeshAtTheAddressOfADeadOneIsUploadedAnew) {
    auto& renderer = wall({0, 0, 4}, 1, {.glow = 1});
    Mesh storage;
    for (const float halfSide : {1.0f, 10.0f}) {
        storage = *square(halfSide);
        // The deleter does nothing because storage owns the mesh. Both rounds use the same
        // address, so a cache that went by the address alone would still show the small square,
        // which leaves pixel (1, 1) black.
        renderer.mesh = SharedMesh(&storage, [](const Mesh*) {});
        EXPECT_THAT(pixel(capture(phone), 1, 1), Shows(halfSide > 4 ? kWhite : kBlack));
    }
}

TEST_F(Drawing, LinesAndParticlesFaceTheCamera) {
    auto& line = put<LineRenderer>({0, 0, 4});
    line.inWorldSpace = false;
    // At a depth of 4 the line is 16 pixels above the middle and 4 thick, from 14 to 18. The puff
    // reaches 8 up, so the sample at 12 falls in the gap.
    line.points = {{-3, 2, 0}, {0, 2, 0}, {3, 2, 0}};
    line.startWidth = line.endWidth = 0.5f;
    line.material.tint = kGreen;
    auto& puff = put<ParticleSystem>({0, 0, 4});
    puff.speed = {0};
    puff.size = {2};
    puff.startColor = puff.endColor = kRed;
    phone.wait(1);
    const Bitmap picture = capture(phone);
    EXPECT_THAT(pixel(picture), Shows(kRed));
    EXPECT_THAT(pixel(picture, kMiddle, kMiddle + 16), Shows(kGreen));
    EXPECT_THAT(pixel(picture, kMiddle, kMiddle + 12), Shows(kBlack));
}

TEST_F(Drawing, ASmoothedCameraIsDrawnBetweenStepsUnlessItJumps) {
    // The fog serves as a ruler: the black wall shows a brightness of its distance / 10.
    environment.fog = {.enabled = true, .color = kWhite, .start = 0, .end = 10};
    wall({0, 0, 10}, 1);
    Object& body = put<StepSmoothing>({}).object();
    camera.object().setParent(&body);
    phone.frames();

    body.translate({0, 0, 2});
    // One step has run and a quarter of the next has passed, so the camera is drawn at 0.25 * 2 =
    // 0.5 and the wall is 9.5 away. Half a step later it is drawn at 1.5, which gives 0.85, while
    // its real position is already 2.
    phone.tick(kStep * 1.25f);
    EXPECT_THAT(middle(), Shows(kWhite.shaded(0.95f), 0.02f));
    phone.tick(kStep * 0.5f);
    EXPECT_THAT(middle(), Shows(kWhite.shaded(0.85f), 0.02f));
    EXPECT_THAT(camera.position(), IsNear(kEye + Vec3(0, 0, 2)));

    // Five metres count as a jump, so the camera is drawn at 7 at once and the wall is 3 away.
    // Smoothing would have put it at 2 + 0.25 * 5 = 3.25.
    body.translate({0, 0, 5});
    phone.tick(kStep * 0.5f);
    EXPECT_THAT(middle(), Shows(kWhite.shaded(0.3f), 0.02f));
}

TEST_F(Drawing, TintsALightmapAlikeWithAndWithoutADisplay) {
    const auto lightmap = std::make_shared<LiveTexture>(Bitmap(3, 2, kBlack));
    lightmap->edit().set(2, 0, {0.5f, 0.25f, 0.125f});
    for (const bool hasDisplay : {false, true}) {
        if (hasDisplay) phone.provide<Display>(offscreenWindow());
        // Red weighs the sun, green the sky and blue the lamps: 0.5 of blue, 0.25 of red and 0.125
        // of yellow add up to (0.375, 0.125, 0.5).
        const auto tinted = graphics.tint(lightmap, {.sun = kBlue, .sky = kRed, .lamps = {1, 1, 0}});
        EXPECT_FALSE(tinted.isSettled());
        // The result takes some frames to come, with or without a display; the limit of ten keeps
        // a result that never settles from hanging the test.
        for (int frame = 0; frame < 10 && !tinted.isSettled(); ++frame) phone.frames();
        EXPECT_THAT(pixel(tinted.value(), 2, 0), Shows({0.375f, 0.125f, 0.5f}, 0.01f));
        EXPECT_THAT(pixel(tinted.value(), 2, 1), Shows(kBlack));
    }
}

TEST(Probe, AGradientGivesEachSideItsColour) {
    // The colours run from above through the sides to below, so both level normals get the middle
    // one.
    const Probe probe = Probe::gradient(kBlue, kGreen, kRed);
    for (const auto& [normal, expected] :
         {std::pair{kUp, kBlue}, {kRight, kGreen}, {kForward, kGreen}, {kDown, kRed}}) {
        const Color light = probe.lightOn(normal);
        EXPECT_THAT(Vec3(light.r, light.g, light.b), Shows(expected, 0.001f));
    }
}

} // namespace
} // namespace rig
