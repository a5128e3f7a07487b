/*
 * Runs several copies of the game in one process and drives them in turn on one thread. The
 * constructor boots the host first and then joins each guest, running frames of all the phones so
 * far while it waits. Everything later goes through frame: runUntil calls it as fast as possible
 * until a condition holds, runFor at real pace, and both leave time measured on the host alone.
 * Landing has to come before walking or spawning monsters, which need the moon's ground.
 */
#include "apps/bench/party.h"

#include "apps/bench/measures.h"
#include "content/catalog.h"
#include "content/monsters/monsters.h"
#include "engine/nav/navigation.h"
#include "engine/scene/input.h"
#include "game/common/constants.h"
#include "game/enemies/facility_enemy.h"
#include "game/player/controller.h"
#include "game/player/player_actions.h"
#include "game/player/player_health.h"
#include "game/session/managers.h"
#include "game/sync/local_player.h"
#include "game/world/facility_generator.h"
#include "game/world/ship_visit.h"

#include <filesystem>

namespace bench {
using namespace game;
namespace {

/// The phones take turns on one thread, so a slow frame, such as a profiler makes, silences every link for as
/// long. The game's own limit would drop phones in the middle of a measure.
constexpr float kLinkPatience = 3600;

std::string freshFolder() {
    std::string path = std::filesystem::temp_directory_path() / "salvage-bench-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return path;
}

void reportErrors(Severity severity, const std::string& line) {
    if (severity == Severity::Error) fmt::print(stderr, "{}\n", line);
}

} // namespace

// The runtime is declared last in Phone, so it is built after the profile, handset and sockets it
// uses and destroyed before them.
Party::Phone::Phone(std::uint64_t seed)
    : profile(freshFolder()), runtime({.profile = profile, .seed = seed, .logSink = reportErrors}) {
    sockets.linkTimeout = kLinkPatience;
    runtime.provide<Handset>(handset);
    runtime.provide<Sockets>(sockets);
}

Party::Party(int size, std::uint64_t seed, const std::function<void(Runtime&)>& prepareHost) {
    for (int number = 0; number < size; ++number) {
        // Gives each phone its own seed: party seed 2 makes 200 for the host and 201 for the first
        // guest.
        Phone& phone = phones_.emplace_back(seed * 100 + number);
        Runtime& runtime = phone.runtime;
        if (number == 0 && prepareHost) prepareHost(runtime);
        content::installGame(runtime);
        runUntil([&] { return runtime.find<NetworkManagerLan>(); });
        frame();
        auto& manager = *runtime.find<NetworkManagerLan>();
        if (number == 0)
            manager.startHost(phone.sockets.listen({"127.0.0.1"}, size));
        else
            manager.startClient(phone.sockets.connect({"127.0.0.1", host().shared<Network>().port()}));
        // Waiting here for the player means that phones join strictly one after another.
        runUntil([&] { return runtime.shared<Network>().localPlayer(); });
    }
}

// Guests go before the host, the last to join first. The path is copied because the phone that
// owns it is gone by the time its folder is removed.
Party::~Party() {
    while (!phones_.empty()) {
        const std::string profile = phones_.back().profile;
        phones_.pop_back();
        std::filesystem::remove_all(profile);
    }
}

Object& Party::hostsBody() {
    return bodyOn(0);
}

Object& Party::bodyOn(std::size_t number) {
    auto* controller = ofLocalPlayer<FP_Controller>(phones_.at(number).runtime);
    if (!controller) throw std::runtime_error(fmt::format("phone {} has dropped out of the game", number));
    return controller->object();
}

double Party::frame(double length) {
    constexpr float kTurn = 14;
    double hostsTime = 0;
    for (Phone& phone : phones_) {
        // Set again on each frame, so that a player who appears later is covered too.
        if (auto* health = phone.runtime.find<PlayerHealth>()) health->UndamageAble = true;
        if (isWalking_) phone.runtime.shared<Input>().mouseMotion.x = kTurn;
        phone.sockets.forward();
        const double start = now();
        phone.runtime.tick(float(length));
        // Only the host's tick is timed, without the forwarding around it.
        if (&phone == &phones_.front()) hostsTime = now() - start;
        phone.sockets.forward();
    }
    return hostsTime;
}

// Leaves out both calls to forward, which is what cuts this phone off from the others.
double Party::frameAlone(std::size_t number, double length) {
    const double start = now();
    phones_.at(number).runtime.tick(float(length));
    return now() - start;
}

void Party::runUntil(const std::function<bool()>& isDone) {
    constexpr double kPatience = 30;
    // The condition is tested before the first frame, so one that already holds costs nothing. The
    // limit is 30 seconds of real time, not of game time.
    for (const double end = now() + kPatience; !isDone(); frame())
        if (now() > end) throw std::runtime_error("the game did not get to where the measure begins");
}

std::vector<double> Party::runFor(double seconds) {
    std::vector<double> times;
    // The number of frames is fixed by the game time asked for: 0.5 s gives 30, however long they
    // take. Each deadline counts from the start, so after a slow frame the next ones follow
    // without sleeping until the pace is regained.
    for (const double start = now(); double(times.size()) * kFrameLength < seconds;) {
        times.push_back(frame());
        sleepUntil(start + double(times.size()) * kFrameLength);
    }
    return times;
}

void Party::setOutForLargestMoon() {
    host().shared<Network>().changeScene(Constants::MoonsNameBySceneIndex(scenes::kLastMoon));
    runUntil([&] { return host().find<FacilityGenerator>(); });
}

void Party::landOnLargestMoon() {
    setOutForLargestMoon();
    // The last condition waits for a navigation mesh under the landing area, without which
    // spawnMonsters would find no ground.
    runUntil([&] {
        return host().find<ShipVisit>()->isLanded() && host().find<FacilityGenerator>()->GenerationDone() &&
               host().shared<Navigation>().samplePosition({0, 0, -15}, 5);
    });
}

void Party::walkInCirclesAt(Vec3 ground) {
    isWalking_ = true;
    for (std::size_t number = 0; number < phones_.size(); ++number) {
        // Places players 60 degrees apart on a circle of 2 m, so six fill it evenly. The held key
        // together with the mouse motion that frame adds makes them circle.
        const Vec3 place = ground + kUp * 1.1f + euler(0, float(number + 1) * 60, 0) * Vec3{0, 0, 2};
        teleportPlayer(bodyOn(number), place);
        phones_[number].runtime.shared<Input>().press(Key::W);
    }
}

std::vector<Ref<Object>> Party::spawnMonsters(bool indoors, Vec3 near) {
    std::vector<Ref<Object>> monsters;
    // Throws when there is no walkable ground within reach of the point.
    const Vec3 ground = host().shared<Navigation>().samplePosition(near, 10).value();
    for (const Template& recipe : content::monsterTemplates()) {
        const Object& model = host().world().prototype(recipe);
        // The prototype is enough to tell the kind, so nothing is instantiated for templates that
        // are passed over.
        if (model.get<EnemyBase>() && bool(model.get<FacilityEnemyBase>()) == indoors)
            monsters.emplace_back(
                host().shared<Network>().spawn(host().world().instantiate(recipe, {ground})));
    }
    return monsters;
}

} // namespace bench
