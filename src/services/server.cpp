/*
 * Runs the backend behind an HTTPS server and a UDP transport that share a port number. Web
 * threads turn each HTTP request into a `Request` and write back the reply, while one more thread
 * keeps calling `advance`. Both sides meet in `backend_`, and `mutex_` lets one of them in at a
 * time. Construction returns only once the web server is running; destruction stops it and joins
 * the threads before anything they use goes away.
 */
#include "services/server.h"

#include "engine/net/udp_sockets.h"
#include "services/secrets.h"

#include <httplib.h>

namespace services {
namespace {

using Clock = std::chrono::steady_clock;

/// The relay's links need resending and pinging even when nothing arrives.
constexpr float kLongestRelaySleep = 0.01f;
// Each open connection occupies one of these while it is served.
constexpr int kWebThreads = 32;
constexpr int kTriesForFreePort = 20;
/// A client that is cut off while it sends never sees the refusal, so an oversized body is read this far.
constexpr std::size_t kMostBytesDiscarded = 16 << 20;

} // namespace

class Server::Running {
public:
    explicit Running(const Options& options)
        : web_(options.certificateFile.c_str(), options.keyFile.c_str()) {
        if (!web_.is_valid())
            throw std::runtime_error(fmt::format("cannot use the certificate {} with the key {}",
                                                 options.certificateFile, options.keyFile));
        // The handlers are set before the port opens, and the threads start only after `backend_`
        // exists, since both use it.
        route();
        bind(options.bind);
        backend_.emplace(*relayTransport_, options.settings);
        relayThread_ = std::jthread([this](std::stop_token stop) { runRelay(stop); });
        webThread_ = std::jthread([this] { web_.listen_after_bind(); });
        // A stop that came before this would be missed.
        while (!web_.is_running()) std::this_thread::yield();
    }
    // Makes `listen_after_bind` return, without which joining `webThread_` would wait forever. The
    // relay's thread needs no such call, because the destructor of `std::jthread` requests its
    // stop.
    ~Running() { web_.stop(); }

    std::uint16_t port() const { return relayTransport_->port(); }

private:
    // Seconds since construction, on a clock that is never set back, so a change of the system's
    // time cannot expire anything.
    double now() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

    void bind(const engine::Address& address) {
        int listening = -1;
        // The library's own options would let a second server share the port.
        web_.set_socket_options([&listening](int socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            listening = socket;
        });
        web_.set_address_family(AF_INET);
        // With port 0 the UDP socket gets a free number, but the same number may be taken for TCP.
        // Each further try then opens a new transport to get another number. A fixed port would
        // only fail again, so it gets one try.
        for (int tries = address.port == 0 ? kTriesForFreePort : 1; tries > 0; --tries) {
            relayTransport_ = sockets_.listen(address, Backend::kMostLinks);
            if (!web_.bind_to_port(address.host, port())) continue;
            // And its backlog of five would turn a few phones away for a second.
            ::listen(listening, SOMAXCONN);
            return;
        }
        throw std::runtime_error(fmt::format("cannot use TCP port {} on {}", port(), address.host));
    }

    void route() {
        web_.new_task_queue = [] { return new httplib::ThreadPool(kWebThreads); };
        // An idle connection would hold a thread.
        web_.set_keep_alive_max_count(1);
        web_.set_tcp_nodelay(true);
        web_.set_payload_max_length(kLargestBody);
        // Turns away methods such as PUT, and also HEAD, which the library would otherwise pass to
        // the GET handler.
        web_.set_pre_routing_handler([](const httplib::Request& in, httplib::Response& out) {
            if (in.method == "GET" || in.method == "POST") return httplib::Server::HandlerResponse::Unhandled;
            out.status = int(Status::WrongMethod);
            return httplib::Server::HandlerResponse::Handled;
        });
        // The empty braces give no body at all, which is how the backend tells a GET from a POST
        // with an empty body.
        web_.Get(".*", [this](const httplib::Request& in, httplib::Response& out) { answer(in, {}, out); });
        web_.Post(".*", [this](const httplib::Request& in, httplib::Response& out,
                               const httplib::ContentReader& read) { answerPost(in, read, out); });
    }

    /// Counts the bytes itself: the library's limit does not hold for a chunked or compressed body.
    void answerPost(const httplib::Request& in, const httplib::ContentReader& read, httplib::Response& out) {
        std::string body;
        std::size_t total = 0;
        const auto append = [&](const char* bytes, std::size_t count) {
            // Counting goes on after storing has stopped. A body of 5000 bytes is read to its end
            // and then refused, while one beyond 16 MiB makes this return false, which breaks off
            // the reading.
            total += count;
            if (total <= kLargestBody) body.append(bytes, count);
            return total <= kMostBytesDiscarded;
        };
        // A multipart form is not read at all and ends as a bad request.
        const bool isWhole = !in.is_multipart_form_data() && read(append);
        // Size is tested first, because a reading that was broken off for size also counts as not
        // whole. The library may have set the same status itself.
        if (total > kLargestBody || out.status == int(Status::TooLarge))
            out.status = int(Status::TooLarge);
        else if (isWhole)
            answer(in, std::move(body), out);
        else
            out.status = int(Status::BadRequest);
    }

    void answer(const httplib::Request& in, std::optional<std::string> body, httplib::Response& out) {
        const Request request{in.remote_addr,
                              in.get_header_value("Host"),
                              in.path,
                              {in.params.begin(), in.params.end()},
                              std::move(body)};
        // The time is read under the lock too, so the backend is never given an earlier time than
        // in the call before.
        const std::scoped_lock lock(mutex_);
        const engine::Reply reply = backend_->answer(request, now());
        out.status = reply.status;
        out.set_content(reply.body, "application/json");
    }

    void runRelay(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::unique_lock lock(mutex_);
            const bool isIdle = backend_->advance(now());
            // Released before waiting, or web requests would be held up during each sleep. When
            // traffic remains the wait is zero, but the lock is still free for a moment between
            // turns.
            lock.unlock();
            relayTransport_->awaitTraffic(isIdle ? kLongestRelaySleep : 0);
        }
    }

    const Clock::time_point start_ = Clock::now();
    engine::UdpSockets sockets_;
    std::unique_ptr<engine::Transport> relayTransport_;
    std::mutex mutex_;
    std::optional<Backend> backend_;
    httplib::SSLServer web_;
    // Declared last so that they are destroyed first: both threads are joined while the web
    // server, the backend and the transport still exist. The backend in turn goes before the
    // transport it refers to.
    std::jthread relayThread_, webThread_;
};

Server::Server(Options options) {
    // Applies only when both are empty. If just one is given, nothing is made and the pair goes to
    // `Running` as it is.
    if (options.certificateFile.empty() && options.keyFile.empty()) {
        options.certificateFile = engine::servicesCertificate(options.stateFolder);
        options.keyFile = options.stateFolder + "/key.pem";
        ensureLocalCertificate(options.certificateFile, options.keyFile);
    }
    running_ = std::make_unique<Running>(options);
}

// Defined here because `std::unique_ptr` needs the complete `Running` to delete it, and the header
// only declares that class.
Server::~Server() = default;

std::uint16_t Server::port() const {
    return running_->port();
}

} // namespace services
