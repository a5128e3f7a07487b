#pragma once

#include "engine/net/metered_sockets.h"
#include "engine/platform/desktop_handset.h"
#include "engine/scene/component.h"

#include <deque>

namespace bench {
using namespace engine;

inline constexpr double kFrameLength = 1 / 60.0;

/// The real game on several phones in this process, over UDP on loopback. The first one hosts; nobody can be
/// hurt.
class Party {
public:
    /// `prepareHost` is called before the host boots.
    explicit Party(int size, std::uint64_t seed = 1, const std::function<void(Runtime&)>& prepareHost = {});
    ~Party();

    Runtime& host() { return phones_.front().runtime; }
    Runtime& phone(std::size_t number) { return phones_.at(number).runtime; }
    Object& hostsBody();
    std::size_t bytesToFirstClient() const { return phones_.at(1).sockets.bytesFromHost; }

    /// One frame on every phone. Returns how many seconds the host's took.
    double frame(double length = kFrameLength);
    /// One frame on that phone alone, with nothing passed on between it and the host, which therefore seems
    /// frozen to it. Returns how many seconds it took.
    double frameAlone(std::size_t number, double length = kFrameLength);
    /// Frames as fast as they come.
    void runUntil(const std::function<bool()>& isDone);
    /// Frames at their real pace. Returns the host's times.
    std::vector<double> runFor(double seconds);

    void setOutForLargestMoon();
    /// Returns when the ship stands and the facility is finished.
    void landOnLargestMoon();
    /// Everybody goes there and keeps walking in circles.
    void walkInCirclesAt(Vec3 ground);
    /// One of each kind that lives indoors, or outdoors, on the ground near that point.
    std::vector<Ref<Object>> spawnMonsters(bool indoors, Vec3 near);

private:
    struct Phone {
        explicit Phone(std::uint64_t seed);

        std::string profile;
        DesktopHandset handset{nullptr};
        MeteredSockets sockets;
        Runtime runtime;
    };

    /// Throws when that phone is no longer in the game.
    Object& bodyOn(std::size_t number);

    std::deque<Phone> phones_;
    bool isWalking_ = false;
};

} // namespace bench
