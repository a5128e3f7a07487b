/*
 * Runs web transfers with curl on a worker thread and hands their replies to the game thread. A
 * transfer is built by `send` in the waiting list, moved by the worker to the running list and,
 * once done, to the finished list, from which `deliver` takes it and calls its answer. The thread
 * starts with the first request. A mutex guards the two lists that both threads touch.
 */
#include "engine/web/internet.h"

#include "engine/core/files.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr std::size_t kLargestReply = 1 << 20;
constexpr int kIdleMilliseconds = 1000;

// Lets curl find the host, so a longer name that merely begins with "localhost" does not match. An
// address that cannot be parsed leaves `host` null and counts as not local.
bool isOnThisMachine(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0);
    const std::string name = host ? host : "";
    curl_free(host);
    return name == "localhost" || name == "127.0.0.1";
}

struct Transfer {
    Transfer(const WebRequest& request, const Trust& trust, Web::Answer answer) : answer(std::move(answer)) {
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https,http");
        // Keeps curl from using signals for its timeouts, which does not suit a program with
        // several threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::append);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reply.body);
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
        if (request.body) {
            headers = curl_slist_append(nullptr, "Content-Type: application/json");
            curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
            // The size must come before the body, since curl copies as many bytes as it has been
            // told by then.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, long(request.body->size()));
            curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
        }

        const bool isLocal = isOnThisMachine(request.url);
        if (isLocal) curl_easy_setopt(handle, CURLOPT_PROXY, "");
        if (!trust.caFile.empty())
            curl_easy_setopt(handle, CURLOPT_CAINFO, trust.caFile.c_str());
        else if (isLocal && fileExists(trust.localCertificate))
            curl_easy_setopt(handle, CURLOPT_CAINFO, trust.localCertificate.c_str());
    }
    // Curl holds pointers to `reply.body` and `error` inside this object, so it must stay at its
    // address. Splicing list nodes keeps it there.
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The handle still refers to the headers, so it goes first.
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    static std::size_t append(const char* bytes, std::size_t, std::size_t count, void* target) {
        std::string& body = *static_cast<std::string*>(target);
        // Taking fewer bytes than offered makes curl abort, so a reply over 1 MiB ends as a
        // failure and not as a truncated body.
        if (body.size() + count > kLargestReply) return 0;
        body.append(bytes, count);
        return count;
    }

    void finish(CURLcode result) {
        long status = 0;
        // An answer such as 404 is also a completed transfer here and keeps its status and body.
        // Otherwise the error text replaces whatever part had arrived.
        if (result == CURLE_OK)
            curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        else
            reply.body = error[0] ? error : curl_easy_strerror(result);
        reply.status = int(status);
    }

    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    Reply reply;
    Web::Answer answer;
};

} // namespace

/// Transfers are spliced from list to list, so that each answer is made, called and destroyed by the game
/// thread.
class Internet::Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Started last, since the thread uses `multi_` at once.
        thread_ = std::jthread([this](std::stop_token stop) { work(stop); });
    }
    ~Worker() {
        // The wake-up ends a poll that could sleep for another second. After the join no lock is
        // needed. Running handles must leave `multi_` before they are cleaned up, and `multi_`
        // goes before curl itself. Answers still pending are destroyed uncalled.
        thread_.request_stop();
        curl_multi_wakeup(multi_);
        thread_.join();
        for (const Transfer& transfer : running_) curl_multi_remove_handle(multi_, transfer.handle);
        for (std::list<Transfer>* transfers : {&waiting_, &running_, &finished_}) transfers->clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void start(const WebRequest& request, const Trust& trust, Answer answer) {
        const std::scoped_lock lock(mutex_);
        waiting_.emplace_back(request, trust, std::move(answer));
        curl_multi_wakeup(multi_);
    }

    // Hands over the whole list, so answers run without the lock and may send new requests.
    std::list<Transfer> takeFinished() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(finished_, {});
    }

private:
    void work(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            admitWaiting();
            int count = 0;
            curl_multi_perform(multi_, &count);
            // `done` is no longer valid once its handle is removed, so retire() gets the values
            // and not the message.
            while (const CURLMsg* done = curl_multi_info_read(multi_, &count))
                retire(done->easy_handle, done->data.result);
            curl_multi_poll(multi_, nullptr, 0, kIdleMilliseconds, nullptr);
        }
    }

    void admitWaiting() {
        const std::scoped_lock lock(mutex_);
        for (const Transfer& transfer : waiting_) curl_multi_add_handle(multi_, transfer.handle);
        running_.splice(running_.end(), waiting_);
    }

    void retire(CURL* handle, CURLcode result) {
        const auto transfer = std::ranges::find(running_, handle, &Transfer::handle);
        transfer->finish(result);
        // Must precede the splice: once in `finished_`, the transfer may be taken and destroyed by
        // the game thread.
        curl_multi_remove_handle(multi_, handle);
        const std::scoped_lock lock(mutex_);
        finished_.splice(finished_.end(), running_, transfer);
    }

    CURLM* multi_;
    // Guards `waiting_` and `finished_`. `running_` belongs to the worker thread until that is
    // joined.
    std::mutex mutex_;
    std::list<Transfer> waiting_, running_, finished_;
    std::jthread thread_;
};

Internet::Internet(Trust trust) : trust_(std::move(trust)) {}

Internet::~Internet() = default;

void Internet::send(WebRequest request, Answer answer) {
    if (!worker_) worker_ = std::make_unique<Worker>();
    worker_->start(request, trust_, std::move(answer));
}

void Internet::deliver() {
    if (!worker_) return;
    for (Transfer& transfer : worker_->takeFinished()) transfer.answer(std::move(transfer.reply));
}

} // namespace engine
