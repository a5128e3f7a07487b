/*
 * Plays the game on one phone much as a person would: it taps, pushes the stick and turns the view
 * through its fingers, then checks the game's own state for the outcome. Its touches run frames of
 * the whole crew, so the other phones go on meanwhile. Walking turns to the target and then pushes
 * the stick; using a thing walks up to it, looks at it and holds the button. Only `placeAt` skips
 * the walk and teleports.
 */
#include "rig/phone.h"

#include "content/catalog.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/common/constants.h"
#include "game/common/layers.h"
#include "game/common/markers.h"
#include "game/player/camera_look.h"
#include "game/player/interaction.h"
#include "game/player/player_actions.h"
#include "rig/crew.h"
#include "rig/pictures.h"

#include <algorithm>

namespace rig {
using namespace game;
namespace {

constexpr int kStickFinger = 1, kLookFinger = 2;
constexpr const char* kNames[] = {"Ada", "Bram", "Cleo", "Dov", "Edda", "Finn", "Gus", "Hana"};

} // namespace

Phone::Phone(Crew& crew, int number, std::uint64_t seed, const PhoneOptions& options)
    : TestRuntime(seed, options.profile, options.version), crew(crew), link(crew.wire.addDevice()),
      fingers(*this, [&crew] { crew.frame(); }), nickname(kNames[number % std::size(kNames)]) {
    provide<Sockets>(link);
    // A profile that already has a nickname is left as it is, with its own id. In a new one, phone
    // 2 gets the id 1002 unless the options give another.
    if (!stored().has(Constants::PlayerNicknamePlayerPrefsKey)) {
        stored().setReal(Constants::GraphicsKey, 1); // for sharp pictures
        stored().setText(Constants::PlayerNicknamePlayerPrefsKey, nickname);
        stored().setInteger(Constants::UnicIdPlayerPrefsKey,
                            options.playerId ? options.playerId : 1000 + number);
    }
    // Comes before the game is installed, so that the installation finds what this has set up.
    if (options.prepare) options.prepare(*this);
    content::installGame(*this);
    logged.untranslatedFails = true;
}

Phone& Phone::openLocalPlay() {
    crew.waitUntil([&] { return scenes().activeIndex() == scenes::kMenu; }, 2, "the menu");
    crew.wait(0.1f);
    // Each of these dialogs may or may not come up. Two have the same answer, so it is tried
    // twice.
    for (const char* answer : {"OK", "OK", "No, thanks"})
        if (findWidget(*this, answer)) tap(answer);
    return findWidget(*this, "Host") ? *this : tap("Local play");
}

Phone& Phone::host() {
    openLocalPlay().tap("Host");
    crew.waitUntil([&] { return isInGame(); }, 2, "the host's player");
    fingers.waitOutBlocker();
    return *this;
}

Phone& Phone::join() {
    openLocalPlay().tap("Join");
    // An "OK" button ends the wait too, so a return does not prove that the join worked;
    // `isInGame` tells.
    crew.waitUntil([&] { return isInGame() || findWidget(*this, "OK"); }, 10, "the end of a join");
    return *this;
}

Phone& Phone::leaveGame() {
    tap("pause").tap("Leave game");
    crew.waitUntil([&] { return scenes().activeIndex() == scenes::kMenu; }, 2, "the menu");
    return *this;
}

Vec2 Phone::aimError(Vec3 point) {
    const Object& eyes = *mine<FP_CameraLook>().PlayerHead;
    const Vec3 wanted = eulerAngles(lookAlong(point - eyes.position())),
               current = eulerAngles(eyes.rotation());
    // Pitch has the opposite sign to the x angle, so adding the current x takes the current pitch
    // off: 30 wanted at an x of -10 leaves 20. Without the clamp, `lookAt` would chase a point
    // steeper than the view can turn and throw. The remainder goes the short way round: from 10 to
    // 350 is -20, not 340.
    const float pitch = clamp(-wanted.x, mine<FP_CameraLook>().minimumY, mine<FP_CameraLook>().maximumY);
    return {std::remainder(wanted.y - current.y, 360.0f), pitch + current.x};
}

Phone& Phone::lookAt(Vec3 point) {
    constexpr int kFramesToSettle = 12, kAttempts = 4;
    for (int attempt = 0; length(aimError(point)) > 0.5f; ++attempt) {
        if (attempt == kAttempts) throw std::runtime_error(nickname + " cannot turn to look");
        const float degreesPerPixel = mine<FP_CameraLook>().LookSensitivity / 10;
        fingers.press(shared<Input>().screenSize * Vec2{0.6f, 0.6f}, kLookFinger);
        fingers.slide(aimError(point) / degreesPerPixel, kLookFinger).lift(kLookFinger);
        for (int frame = 0; frame < kFramesToSettle; ++frame) crew.frame();
    }
    return *this;
}

void Phone::pushStick(Vec2 stick) {
    constexpr float kFullTilt = 70;
    // 70 pixels on a screen 720 high, 140 on one of 1440. The finger stays down until the caller
    // lifts it.
    fingers.press("joystick", kStickFinger)
        .slide(stick * kFullTilt * shared<Input>().screenSize.y / 720.0f, kStickFinger);
}

Phone& Phone::walkTo(Vec3 point, float reach) {
    constexpr float kPatience = 2, kCoasting = 0.2f;
    const auto gap = [&] { return length(flattened(point - position())); };
    // Follows the player's height instead of the point's, so a target far above or below does not
    // tilt the view.
    const auto level = [&] { return Vec3{point.x, position().y + 0.7f, point.z}; };
    while (gap() > reach) {
        const float before = gap();
        lookAt(level()).pushStick({0, 1});
        float nearest = before;
        // A leg ends near the point, after two seconds without real progress, or when the heading
        // is more than 25 degrees off; unless it has arrived, the outer loop then aims anew. Even
        // for a smaller reach, the stick is let go at 0.2, as the body still coasts.
        for (float stuck = 0; gap() > std::max(reach, kCoasting) && stuck < kPatience; stuck += kFrame) {
            crew.frame();
            if (!body().isActive()) break;
            if (gap() < nearest - 0.01f) std::tie(nearest, stuck) = std::pair(gap(), 0.0f);
            if (std::abs(aimError(level()).x) > 25) break;
        }
        if (!body().isActive()) { // killed on the way, which is the caller's business
            fingers.lift(kStickFinger);
            return *this;
        }
        const bool arrived = gap() <= std::max(reach, kCoasting);
        fingers.lift(kStickFinger);
        crew.wait(0.15f);
        if (arrived) break;
        // A leg that gained less than 0.05 would probably just repeat itself, so it counts as
        // stuck.
        if (gap() > before - 0.05f)
            throw std::runtime_error(fmt::format("{} is stuck at {} on the way to {}", nickname,
                                                 testing::PrintToString(position()),
                                                 testing::PrintToString(point)));
    }
    return *this;
}

Phone& Phone::walkTo(std::string_view thing) {
    return walkTo(middleOf(object(thing)), 1.5f);
}

Phone& Phone::hikeTo(Vec3 point) {
    // The first phone works out the path, whoever walks. It starts a step below the body's
    // position, which `placeAt` sets 1.05 above the ground.
    const NavPath path = crew[0].shared<Navigation>().calculatePath(position() + kDown, point);
    if (path.status != PathStatus::Complete)
        throw std::runtime_error(
            fmt::format("{} finds no way to {}", nickname, testing::PrintToString(point)));
    for (const Vec3& corner : path.corners) walkTo(corner);
    return *this;
}

Phone& Phone::exploreTo(Vec3 goal, float reach) {
    constexpr float kBeyond = 0.6f, kNearEnough = 0.45f;
    const auto corners = crew[0].shared<Navigation>().calculatePath(position() + kDown, goal).corners;
    for (const Vec3& corner : corners) {
        // One straight stretch may lead through several doors, or end just before one.
        const Vec3 from = position(), way = corner + kUp - from;
        // The ray runs 0.6 past the corner, to catch a door just behind it. Doors are dealt with
        // first, then the walk goes on to the corner.
        for (const Hit& hit : shared<Physics>().raycastAll({from, way}, length(way) + kBeyond,
                                                           {layers::kSolid, Triggers::Ignore}))
            if (hit.object().get<DungeonDoorTag>()) walkTo(hit.point, 1.2f).use("shut door").crew.wait(0.5f);
        walkTo(corner, &corner == &corners.back() ? reach : kNearEnough);
    }
    return *this;
}

Phone& Phone::steer(Vec2 stick, float seconds) {
    pushStick(stick);
    crew.wait(seconds);
    fingers.lift(kStickFinger);
    return *this;
}

Phone& Phone::use(Object& thing) {
    const Ref target = thing;
    walkTo(middleOf(*target), 1.5f).lookAt(middleOf(*target));
    crew.wait(0.25f);
    const Ref<Event> seen = mine<CameraLookAtEventTrigger>().lastEvent;
    // The event may belong to a part of the thing or to what carries it. The button alone is not
    // enough, since it may be there for something else in the line of sight.
    if (!findWidget(*this, "use") || !seen ||
        !(seen->object().isWithin(*target) || target->isWithin(seen->object())))
        throw std::runtime_error(fmt::format("{} looks at \"{}\" but cannot use it", nickname, target->name));
    fingers.hold("use", seen->IsWaitEvent() ? 0.6f : 0);
    return *this;
}

Phone& Phone::tap(std::string_view widget) {
    fingers.tap(widget);
    return *this;
}

Phone& Phone::placeAt(Vec3 ground) {
    teleportPlayer(body(), ground + kUp * 1.05f);
    crew.wait(0.2f);
    return *this;
}

std::string Phone::text(std::string_view widget) {
    const Object* found = findWidget(*this, widget);
    // With no such widget shown, the name is looked for among the objects of the world, where
    // `object` throws if it finds none.
    const Object& holder = found ? *found : object(widget);
    if (const auto* lettering = holder.getInChildren<Lettering>()) return lettering->text;
    throw std::runtime_error(fmt::format("\"{}\" shows no text", widget));
}

bool Phone::shows(std::string_view words) {
    return std::ranges::any_of(shownTexts(*this),
                               [&](const std::string& text) { return text.find(words) != text.npos; });
}

Phone& Phone::picture(const std::string& name) {
    rig::picture(*this, name);
    return *this;
}

Object& Phone::object(std::string_view thing) {
    const Vec3 from = isInGame() ? position() : Vec3{};
    Object* nearest = nullptr;
    for (Object* root : world().roots())
        root->forEachInTree([&](Object& candidate) {
            if (candidate.name != thing || !candidate.isActive()) return;
            if (!nearest || distance(candidate.position(), from) < distance(nearest->position(), from))
                nearest = &candidate;
        });
    if (!nearest) throw std::runtime_error(fmt::format("there is no \"{}\" on {}'s phone", thing, nickname));
    return *nearest;
}

Vec3 Phone::middleOf(const Object& thing) {
    const auto* collider = thing.get<Collider>();
    return collider ? collider->bounds().center() : thing.position();
}

Object& Phone::bodyOf(Phone& other) {
    // Each phone has its own copy of a player, so the other's is looked up here by its network id,
    // not by its address.
    const Ref copy = network().resolve(Ref(other.network().localPlayer())->id());
    return *copy->object().descendant("body");
}

} // namespace rig
