/*
 * Builds two kinds of spider web from one recipe: two crossed sheets of netting on stays, a health
 * of one point, and a trigger in the middle that slows players and reports to the web. Netting is
 * drawn by formula in polar coordinates. The larder web only changes the crossing angle and adds a
 * cocoon.
 */
#include "content/kit/lighting.h"
#include "content/kit/paint.h"
#include "content/kit/synth.h"
#include "content/monsters/anatomy.h"
#include "content/monsters/indoor.h"
#include "content/monsters/monster_kit.h"
#include "game/enemies/bunker_spider.h"
#include "game/enemies/zones.h"
#include "game/player/interaction.h"

namespace content {
namespace {
using namespace synth;

constexpr int kSpokes = 10;
constexpr float kSpan = 3;
constexpr Vec3 kHub{0, 1.2f, 0};

Bitmap netting() {
    return paint(256, [](Vec2 uv) {
        const Vec2 offset = uv - 0.5f;
        const float radius = 2 * length(offset);
        const float sector = glm::fract(std::atan2(offset.x, offset.y) / (2 * kPi) * kSpokes);
        // Rings sag between the spokes. The factor is 1 on a spoke and 1.125 midway, so a ring at
        // radius 0.9 on the spoke dips to 0.8 there. The outer edge uses the same factor and is
        // scalloped to match.
        const float sag = 1 + 0.5f * sector * (1 - sector);
        const float rings = radius * sag * 8 + 0.6f * blotches(uv, {5, 5}, 3);
        // Multiplying by the radius turns an angle into a width, so spokes stay equally thin from
        // hub to edge.
        const float spoke = 1 - std::min(sector, 1 - sector) * radius / 0.018f;
        const float thread = 1 - std::abs(glm::fract(rings) - 0.5f) / 0.1f;
        const float fluff = 0.5f * fractionBetween(0.45f, 0.9f, mottle(uv, 6, 8)) + 0.5f - 1.4f * radius;
        return kWhite.withAlpha(radius * sag < 1 ? clamp01(std::max({spoke, thread, fluff})) : 0);
    });
}

constexpr Color kSilkColor = rgb(0xdcdcd0);
constexpr Material kNet{
    .texture = netting, .tint = kSilkColor, .glow = 0.3f, .blend = Blend::Alpha, .twoSided = true};
constexpr Material kSilk{
    .texture = textures::ribs, .tint = kSilkColor, .metresPerRepeat = 0.4f, .glow = 0.2f};

Samples twang() {
    return (pluck(0.9f, 82).level(1) + pluck(0.7f, 117).level(0.6f) + crackle(0.3f, 160).level(0.3f))
        .level(0.6f);
}

/// Its stays run on into the floor and the ceiling, however it leans.
void spinSheet(Builder web, float yaw) {
    Shape stays;
    // The stays at 144 and 216 degrees reach about 4 m down from a hub 1.2 m up, so their ends lie
    // well below the floor.
    for (const float angle : {0.0f, 36.0f, 144.0f, 216.0f, 324.0f})
        stays += fang({}, euler(0, 0, angle) * kUp * 5.0f, 0.012f);
    web.shape(plate(Vec2(kSpan)).turned({0, yaw, 0}).at(kHub), kNet)
        .shape(stays.turned({0, yaw, 0}).at(kHub), kSilk);
}

void buildWeb(Builder root, float crossingAngle) {
    root.add<Identity>();
    auto& web = root.add<SpiderWeb>();
    spinSheet(root, 0);
    // A flat sheet vanishes when seen edge on. The second one, at an angle, keeps the web visible
    // from every side.
    spinSheet(root, crossingAngle);
    lightDoor(root, kHub, kHub);
    // With one point of health, a single blow is enough.
    addMonsterHealth(addHitBox(root, 0.8f, 2.2f, kHub), 1, {}, {call(web, &SpiderWeb::OnHit)});

    const Builder snare = root.child("snare", kHub);
    snare.triggerSphere(0.9f);
    snare.add<SlowDownPlayerInTrigger>().slowDownCoef = 0.3f;
    snare.extend(snare.add<OnTriggerEnterEvent>(),
                 {call(web, &SpiderWeb::OnWebTriggered), onEveryPeer(playSound(twang))});
}

void buildSheetWeb(Builder& root) {
    buildWeb(root, 60);
}

/// Somebody hangs in it, head down.
void buildLarderWeb(Builder& root) {
    buildWeb(root, 90);
    const Shape cocoon =
        lathe({{0, -0.75f}, {0.15f, -0.64f}, {0.11f, -0.44f}, {0.25f, -0.3f}, {0.17f, 0.25f}, {0, 0.9f}}, 6);
    // Hung at the hub, the cocoon reaches from 0.45 m to 2.1 m, clear of the floor.
    root.shape(cocoon.at(kHub), kSilk);
}

} // namespace

constinit const Template templates::sheetWeb = templateOf<buildSheetWeb>("sheet web");
constinit const Template templates::larderWeb = templateOf<buildLarderWeb>("larder web");

} // namespace content
