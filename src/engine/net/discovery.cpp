#include "engine/net/discovery.h"

namespace engine {
namespace {

constexpr std::uint64_t kRequestMark = 0x3f'77'65'72'43'76'6c'53, kAnswerMark = 0x21'77'65'72'43'76'6c'53;
constexpr float kAskInterval = 0.5f;
/// A flood of datagrams must not hold up the frame.
constexpr int kMostPerFrame = 64;

/// As long as an answer, so that nobody can use a host to amplify traffic towards a forged sender.
Bytes request() {
    return Writer().write(kRequestMark, std::uint64_t{}, std::uint16_t{}).bytes;
}

} // namespace

void Discovery::advertise(std::uint16_t gamePort) {
    stop();
    const auto& settings = shared<DiscoverySettings>();
    datagrams_ = sockets().openDatagrams({settings.localHost(), settings.address.port});
    answer_ = Writer().write(kAnswerMark, random().bits(), gamePort).bytes;
}

void Discovery::search() {
    stop();
    datagrams_ = sockets().openDatagrams({shared<DiscoverySettings>().localHost()});
    asking_.run(keepAsking());
}

void Discovery::stop() {
    asking_.stop();
    datagrams_.reset();
    answer_.clear();
}

std::optional<Discovery::Answer> Discovery::readAnswer(const Datagrams::Datagram& datagram) {
    try {
        const auto [mark, serverId, port] =
            Reader(datagram.bytes).readWhole<std::uint64_t, std::uint64_t, std::uint16_t>();
        if (mark == kAnswerMark && port != 0) return Answer{serverId, {datagram.sender.host, port}};
    } catch (const MalformedMessage&) {
        // Anybody may send anything to an open port.
    }
    return std::nullopt;
}

void Discovery::onFrame() {
    for (int count = 0; count < kMostPerFrame && datagrams_; ++count) {
        const auto datagram = datagrams_->receive();
        if (!datagram) return;
        if (!answer_.empty()) {
            if (datagram->bytes == request()) datagrams_->send(datagram->sender, answer_);
        } else if (const auto answer = readAnswer(*datagram)) {
            answered(*answer);
        }
    }
}

Routine Discovery::keepAsking() {
    const Address address = shared<DiscoverySettings>().address;
    for (;;) {
        datagrams_->send(address, request());
        // A machine with no network up does not hear its own broadcasts.
        if (!address.isLoopback()) datagrams_->send({"127.0.0.1", address.port}, request());
        co_await realSeconds(kAskInterval);
    }
}

Sockets& Discovery::sockets() const {
    if (auto* sockets = runtime().device<Sockets>()) return *sockets;
    throw std::runtime_error("this phone has no network");
}

} // namespace engine
