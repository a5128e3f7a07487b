#include "apps/bench/loopback_services.h"
#include "apps/bench/measures.h"

namespace bench {
using namespace engine;
namespace {

constexpr int kMembers = 5;
constexpr std::size_t kRoomStep = 25, kMostRooms = 150;
/// Game traffic: in each tick, every member reports to its host and the host sends each a larger batch.
constexpr double kTick = 1.0 / 30;
constexpr std::size_t kReportBytes = 80, kBatchBytes = 400;
constexpr int kTicksPerTrial = 90, kTrials = 3;
constexpr double kAllowedDelay = 0.005, kPatience = 5;

struct Room {
    LoopbackServices::Room ends;
    std::vector<PeerId> members;
    int linksUp = 0;
    int awaited = 0;
};

/// Every packet carries the time at which it was sent. A delay so includes the wait for this one thread to
/// look, and overstates what the relay adds.
class Load {
public:
    std::size_t rooms() const { return rooms_.size(); }

    void addRoom() {
        rooms_.push_back({services_.openRoom(kMembers)});
        for (const double limit = now() + kPatience; rooms_.back().linksUp < 2 * kMembers;) {
            if (now() > limit) throw std::runtime_error("the relay takes no more links");
            for (Room& room : rooms_) collect(room);
        }
    }

    bool isCarried() {
        delays_.clear();
        const double start = now(), interval = kTick / double(rooms());
        for (std::size_t turn = 0; turn < kTicksPerTrial * rooms(); ++turn) {
            while (now() < start + double(turn) * interval) collectAwaited();
            send(rooms_[turn % rooms()]);
            collectAwaited();
        }
        for (const double limit = now() + kPatience; collectAwaited();)
            if (now() > limit) return false;
        return percentile(delays_, 0.99) < kAllowedDelay;
    }

private:
    static void stampAndSend(Transport& from, PeerId to, std::size_t size) {
        Bytes packet = Writer().write(now()).bytes;
        packet.resize(size);
        from.send(to, packet, Delivery::Reliable);
    }

    static void send(Room& room) {
        for (const PeerId member : room.members) stampAndSend(*room.ends.host, member, kBatchBytes);
        room.ends.host->flush();
        for (const auto& member : room.ends.members) {
            stampAndSend(*member, kHostPeer, kReportBytes);
            member->flush();
        }
        room.awaited += 2 * kMembers;
    }

    /// False when nothing was under way.
    bool collectAwaited() {
        bool isAnyAwaited = false;
        for (Room& room : rooms_) {
            if (room.awaited == 0) continue;
            isAnyAwaited = true;
            collect(room);
        }
        return isAnyAwaited;
    }

    void collect(Room& room) {
        collect(room, *room.ends.host);
        for (const auto& member : room.ends.members) collect(room, *member);
    }

    void collect(Room& room, Transport& end) {
        while (const auto event = end.poll()) {
            if (event->kind == Transport::Event::Kind::Connected) {
                ++room.linksUp;
                if (event->peer != kHostPeer) room.members.push_back(event->peer);
            } else if (event->kind == Transport::Event::Kind::Packet) {
                --room.awaited;
                delays_.push_back(now() - Reader(event->packet).read<double>());
            }
        }
    }

    LoopbackServices services_;
    std::vector<Room> rooms_;
    std::vector<double> delays_;
};

/// Another program on the machine can spoil a trial; too many rooms spoil them all.
bool carries(Load& load, std::size_t rooms) {
    while (load.rooms() < rooms) load.addRoom();
    for (int trial = 0; trial < kTrials; ++trial)
        if (load.isCarried()) return true;
    return false;
}

} // namespace

double relayRoomsHeld() {
    // Fewer rooms are less work, so a relay that carries the most is not walked up to them.
    if (Load full; carries(full, kMostRooms)) return double(kMostRooms);
    Load load;
    std::size_t held = 0;
    while (held + kRoomStep < kMostRooms && carries(load, held + kRoomStep)) held = load.rooms();
    return double(held);
}

} // namespace bench
