#include "content/kit/wires.h"
#include "content/rooms/ambience.h"
#include "content/rooms/props.h"
#include "content/rooms/rooms.h"
#include "game/player/player_actions.h"
#include "game/player/player_health.h"

namespace content {
namespace {
using namespace materials;
using namespace props;
using enum SpawnDirection;

/// The flights run along two walls and leave a square of twice this in the middle.
constexpr float kWell = 2.2f, kRise = kStorey / 2;

/// Climbs along the left wall, turned by `yaw`, from `base + from` above the room's root.
void flight(const RoomKit& room, float yaw, float base, float from) {
    constexpr int kSteps = 14;
    constexpr float kGoing = 2 * kWell / kSteps, kRiser = kRise / kSteps, kWidth = kInner - kWell;
    const auto placed = [&](const Shape& shape) { return shape.turned({0, yaw, 0}).at(kUp * base); };
    const Vec3 first{-kWell - kWidth / 2, from, -kWell};
    const Vec3 stride{0, kRiser, kGoing};
    room.shape(placed(patch({kWidth, kGoing}, {})
                          .turned({90, 0, 0})
                          .at(first + Vec3(0, kRiser, kGoing / 2))
                          .row(kSteps, stride)),
               treadPlate)
        .shape(
            placed(patch({kWidth, kRiser - 0.04f}, first + kUp * (kRiser / 2 - 0.02f)).row(kSteps, stride)),
            darkSteel)
        .shape(placed(patch({kWidth, 0.04f}, first + kUp * (kRiser - 0.02f)).row(kSteps, stride)),
               safetyYellow);

    const Vec3 foot{-kWell, from, -kWell}, head{-kWell, from + kRise, kWell}, toWall{-kWidth, 0, 0};
    room.tread(placed(polygon({foot + toWall, head + toWall, head, foot})));
    const Shape side = placed(polygon({flattened(foot), foot + kUp * 0.01f, head, flattened(head)}));
    room.shape(side, concrete).shape(placed(beam(foot, head, {0.1f, 0.42f})), darkSteel);
    room.barrier(side);
}

/// Two levels of one cell; the lower lies `lower` levels from the root.
void stairwell(Builder& root, float lower, Color dado) {
    constexpr float kUpperHeight = 3.8f, kDeck = 1.2f;
    const float base = lower * kStorey, top = base + kStorey;
    const auto rectangle = RoomKit::rectangle;
    RoomKit room(root, {.dado = dado, .footing = surfaces::metal}, {});
    room.cell({0, lower, 0}, {Backward, Right});
    room.cell({0, lower + 1, 0}, {Backward, Right});
    const RoomKit::Outline whole = rectangle(Vec2(-kInner), Vec2(kInner));
    room.walls(whole, base, kStorey);
    room.walls(whole, top, kUpperHeight);
    room.ceiling(whole, top + kUpperHeight);

    room.floor(rectangle({-kWell, -kInner}, {kInner, kWell}), base, room.decor.floor);
    room.floor(rectangle(Vec2(-kInner), Vec2(-kWell)), base, room.decor.floor);
    flight(room, 0, base, 0);
    room.floor(rectangle({-kInner, kWell}, {-kWell, kInner}), base + kRise, treadPlate);
    flight(room, 90, base, kRise);
    const Shape pier = patch({kInner - kWell, kStorey}, {(kInner + kWell) / 2, base + kStorey / 2, kWell});
    room.shape(pier, concrete);
    room.barrier(pier);

    for (const RoomKit::Outline& deck : {rectangle({kWell, -kInner}, Vec2(kInner)),
                                         rectangle({-kDeck - 0.2f, -kInner}, {kWell, kDeck - 0.2f})}) {
        room.floor(deck, top, treadPlate);
        room.ceiling(deck, top - 0.25f);
    }
    const Vec3 stairHead{kWell, top, kWell}, deckEnd{kWell, top, kDeck - 0.2f},
        deckCorner{-kDeck - 0.2f, top, kDeck - 0.2f}, deckStart{-kDeck - 0.2f, top, -kInner};
    room.railing(
        {{-kWell, base, -kWell}, {-kWell, base + kRise, kWell}, stairHead, deckEnd, deckCorner, deckStart});
    for (const auto& [from, to] :
         {std::pair(stairHead, deckEnd), {deckEnd, deckCorner}, {deckCorner, deckStart}})
        room.shape(beam(from, to, {0.1f, 0.34f}).at(kDown * 0.14f), oxideRed);

    const Spot below = room.at(kUp * base), above = room.at(kUp * top);
    fuseBox(below.wall(Forward, 1, kWell), 4);
    crate(below.at({3.5f, 0, -3.5f}, 5), 1);
    drum(below.at({-1.6f, 0, 1.6f}), machineGreen);
    cagedLamp(below.wall(Forward, 3.1f, kWell).at({0, 3, 0}), kWarmLight, 7.5f);
    cagedLamp(below.wall(Backward, 2.6f).at({0, 3, 0}), kWarmLight, 6.5f);
    cagedLamp(below.wall(Left, 3.1f).at({0, kRise + 2.3f, 0}), kRedLight, 5);
    fan(above.wall(Forward, -1).at({0, 2.3f, 0}), 0.9f);
    pipeRun(above.wall(Left, 0).at({0, 3.1f, 0}), 2 * kInner);
    pendantLamp(above.at({0, kUpperHeight, 0}), 0.5f, 8);
}

} // namespace

void buildStairsUp(Builder& root) {
    stairwell(root, 0, rgb(0x56783e));
}

void buildStairsDown(Builder& root) {
    stairwell(root, -1, rgb(0x80403a));
}

void buildShaft(Builder& root) {
    constexpr float kHeight = 5, kDepth = 44, kFatalDepth = 12, kHalfWalk = 1.1f, kGap = 0.8f;
    const auto rectangle = RoomKit::rectangle;
    RoomKit room(root,
                 {.wall = panelled(rgb(0x80766c)),
                  .dado = rgb(0x6a4a34),
                  .height = kHeight,
                  .footing = surfaces::metal},
                 {});
    room.room.IsBotomless = true;
    room.cell({}, {Backward, Forward, Left}, 15);
    const RoomKit::Outline whole = rectangle(Vec2(-kInner), Vec2(kInner));
    room.walls(whole, 0, kHeight);
    room.ceiling(whole, kHeight);

    const Shape lining = patch({2 * kInner, kDepth}, {0, -kDepth / 2, kInner}).ring(4);
    room.shape(lining, room.decor.wall)
        .shape(box({2 * kInner, 0.3f, 0.2f})
                   .openTowards(kForward)
                   .at({0, -2, kInner - 0.1f})
                   .ring(4)
                   .row(3, kDown * 4.5f),
               oxideRed)
        .shape(lathe({{0.4f, -kDepth}, {0.4f, kHeight}}, 8).at({3.5f, 0, -1}).row(2, kForward * 2.0f),
               machineGreen)
        .shape(lathe({{0.4f, -0.15f}, {0.52f, 0}, {0.4f, 0.15f}}, 8)
                   .at({3.5f, 2.4f, -1})
                   .row(2, kForward * 2.0f)
                   .row(3, kDown * 4.0f),
               darkSteel);
    room.barrier(lining);

    room.floor(rectangle({-kHalfWalk, -kInner}, {kHalfWalk, kInner}), 0, grating);
    room.floor(rectangle({-kInner, -kHalfWalk}, {-kHalfWalk, kHalfWalk}), 0, grating);
    room.shape(box({0.12f, 0.4f, 2 * kInner}).at({kHalfWalk, -0.19f, 0}).andMirrored() +
                   slab({-kInner, -0.39f, kHalfWalk - 0.06f}, {-kHalfWalk, 0.01f, kHalfWalk + 0.06f})
                       .row(2, kForward * (-2 * kHalfWalk)),
               darkSteel);
    for (const float side : {-1.0f, 1.0f}) {
        room.railing({{-kHalfWalk, 0, side * kInner},
                      {-kHalfWalk, 0, side * kHalfWalk},
                      {-kInner, 0, side * kHalfWalk}});
        room.railing({{kHalfWalk, 0, side * kInner}, {kHalfWalk, 0, side * kGap}});
    }
    // A piece of the rail has given way.
    room.shape(beam({kHalfWalk, 1.05f, kGap}, {kHalfWalk + 0.7f, -0.2f, 0.1f}, {0.06f, 0.06f}), safetyYellow);
    marking(room.at({kHalfWalk - 0.2f, 0, 0}), {0.25f, 2 * kGap}, hazardStripes);
    girder(room.at({0, kHeight, 0}), 2 * kInner);
    room.shape(box({0.04f, 6, 0.04f}).at({2.4f, kHeight - 3.3f, 0}) +
                   cone(0.3f, 0.1f, 0.6f, 6).at({2.4f, kHeight - 6.5f, 0}),
               darkSteel);
    pendantLamp(room.at({0, kHeight - 0.3f, 0}), 0.9f, 7.5f, kColdLight);
    cagedLamp(room.wall(Right, 0).at({0, -4, 0}), kRedLight, 6.5f);
    root.child("draught", {0, -3, 0}).soundLoop(sounds::draughtLoop, {.range = 16, .volume = 0.7f});

    Builder fall = root.child("fall", {0, -kFatalDepth - 3, 0});
    fall.triggerBox({kCell, 6, kCell});
    fall.add<PlayerDeathTrigger>();
    Builder bottom = root.child("bottom", {0, -kDepth, 0});
    bottom.triggerBox({kCell, 10, kCell});
    bottom.add<DestroyOnTrigger>().tpPlayer = bottom.event(killPlayer());
}

} // namespace content
