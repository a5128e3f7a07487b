#include "engine/net/udp_sockets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {
using namespace engine;
using Kind = Transport::Event::Kind;

/// Polls one side alone for about that long, and returns the last kind of event that it heard.
std::optional<Kind> pollFor(Transport& transport, float seconds) {
    std::optional<Kind> last;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        while (const auto event = transport.poll()) last = event->kind;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return last;
}

/// Polls both sides until each has heard the other, or for about a second.
bool isLinked(Transport& host, Transport& joiner) {
    bool hostHeard = false, joinerHeard = false;
    for (int attempt = 0; attempt < 200 && !(hostHeard && joinerHeard); ++attempt) {
        hostHeard |= host.poll().has_value();
        joinerHeard |= joiner.poll().has_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return hostHeard && joinerHeard;
}

/// Polls until the end of a link is heard, or for about half a second, and returns what was heard.
std::vector<Kind> heardUntilTheEnd(Transport& transport) {
    std::vector<Kind> heard;
    for (int attempt = 0; attempt < 100 && (heard.empty() || heard.back() != Kind::Disconnected); ++attempt) {
        while (const auto event = transport.poll()) heard.push_back(event->kind);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return heard;
}

/// Polls until a packet arrives, or for about half a second, leaving what came after it unheard.
std::optional<Transport::Event> firstWord(Transport& transport) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (auto event = transport.poll(); event && event->kind == Kind::Packet) return event;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

/// A host and a joiner on loopback, each with sockets of its own, which outlive their ends.
struct LinkedPair {
    UdpSockets hostSide, joiningSide;
    struct Ends {
        std::unique_ptr<Transport> host, joiner;
    } ends;

    LinkedPair() {
        ends.host = hostSide.listen({"127.0.0.1"}, 1);
        ends.joiner = joiningSide.connect({"127.0.0.1", ends.host->port()});
    }
};

TEST(UdpSockets, ALinkIsGivenUpAfterItsOwnTimeoutOfSilence) {
    constexpr float kSilence = 1.2f;
    for (const auto& [timeout, isGivenUp] : {std::pair{0.3f, true}, {kLinkTimeout, false}}) {
        UdpSockets hostSide, joiningSide;
        joiningSide.linkTimeout = timeout;
        const auto host = hostSide.listen({"127.0.0.1"}, 1);
        const auto joiner = joiningSide.connect({"127.0.0.1", host->port()});
        ASSERT_TRUE(isLinked(*host, *joiner));

        // The host goes quiet, as when its frame takes long, and what was sent waits for an answer.
        joiner->send(kHostPeer, Bytes{1, 2, 3}, Delivery::Reliable);
        joiner->flush();
        EXPECT_EQ(pollFor(*joiner, kSilence) == Kind::Disconnected, isGivenUp) << timeout;
    }
}

TEST(UdpSockets, WhatWasSentBeforeALinkIsClosedArrivesBeforeItsEnd) {
    LinkedPair pair;
    auto& [host, joiner] = pair.ends;
    ASSERT_TRUE(isLinked(*host, *joiner));

    // The host is busy while the joiner says its last word and closes, so that the word and the end would
    // reach it together.
    joiner->send(kHostPeer, Bytes{1, 2, 3}, Delivery::Reliable);
    std::thread closing([&] { joiner.reset(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    const std::vector<Kind> heard = heardUntilTheEnd(*host);
    closing.join();
    EXPECT_EQ(heard, (std::vector{Kind::Packet, Kind::Disconnected}));
}

TEST(UdpSockets, AClosedLinkAwaitsItsFarSideWithoutHoldingTheCloser) {
    LinkedPair pair;
    auto& [host, joiner] = pair.ends;
    ASSERT_TRUE(isLinked(*host, *joiner));

    // On one thread the host can answer only once the close has returned, as when the joiner's frame goes on
    // while its far side is stopped; the last word then arrives all the same, and before the end.
    joiner->send(kHostPeer, Bytes{1, 2, 3}, Delivery::Reliable);
    joiner.reset();
    EXPECT_EQ(heardUntilTheEnd(*host), (std::vector{Kind::Packet, Kind::Disconnected}));
}

TEST(UdpSockets, AGuestSentAwayHearsWhyEvenWhenTheHostClosesAtOnce) {
    LinkedPair pair;
    auto& [host, joiner] = pair.ends;
    ASSERT_TRUE(isLinked(*host, *joiner));
    joiner->send(kHostPeer, Bytes{1}, Delivery::Reliable);
    joiner->flush();
    const auto word = firstWord(*host);
    ASSERT_TRUE(word);

    // The reason goes out with the end of that one link, and the host closes before either has left.
    host->send(word->peer, Bytes{1, 2, 3}, Delivery::Reliable);
    host->disconnect(word->peer);
    host.reset();
    EXPECT_EQ(heardUntilTheEnd(*joiner), (std::vector{Kind::Packet, Kind::Disconnected}));
}

TEST(UdpSockets, ALinkThatEndedOfItselfDoesNotCutTheWaitOfAnotherShort) {
    UdpSockets hostSide, stayingSide, leavingSide;
    auto host = hostSide.listen({"127.0.0.1"}, 2);
    const auto staying = stayingSide.connect({"127.0.0.1", host->port()});
    ASSERT_TRUE(isLinked(*host, *staying));
    auto leaving = leavingSide.connect({"127.0.0.1", host->port()});
    ASSERT_TRUE(isLinked(*host, *leaving));
    // What the leaving side sent is acknowledged, so that its end goes out at once.
    pollFor(*host, 0.05f);

    // One guest speaks and the other leaves, while the host is busy: it hears the word, and has yet to tell
    // of the end that came beside it when it closes.
    staying->send(kHostPeer, Bytes{1}, Delivery::Reliable);
    staying->flush();
    leaving.reset();
    const auto word = firstWord(*host);
    ASSERT_TRUE(word);
    host->send(word->peer, Bytes{1, 2, 3}, Delivery::Reliable);
    host.reset();
    EXPECT_EQ(heardUntilTheEnd(*staying), (std::vector{Kind::Packet, Kind::Disconnected}));
}

} // namespace
