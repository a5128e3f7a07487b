/*
 * Sends the game's requests through the device's `Web` and turns each reply into a success or a
 * described failure. Replies come in when `receive` has the device deliver them.
 */
#include "engine/web/web.h"

namespace engine {
namespace {

// A space becomes "%20". A percent sign stays, so an address that is already encoded is not
// encoded twice.
std::string withLegalBytes(std::string_view url) {
    std::string legal;
    for (const unsigned char byte : url)
        legal += byte > ' ' && byte <= '~' ? std::string(1, char(byte)) : fmt::format("%{:02X}", byte);
    return legal;
}

} // namespace

void WebClient::submit(WebRequest request, Web::Answer answer) {
    Web* web = runtime_.device<Web>();
    // Without a device the answer is called before submit() returns.
    if (!web) return answer({.body = "this phone has no access to the web"});
    request.url = withLegalBytes(request.url);
    // The reply is dropped if the client is gone by then.
    web->send(std::move(request), [client = Ref(this), answer = std::move(answer)](Reply reply) {
        if (client) answer(std::move(reply));
    });
}

void WebClient::receive() {
    if (Web* web = runtime_.device<Web>()) web->deliver();
}

Pending<Reply> WebClient::expectSuccess(WebRequest request) {
    const Pending<Reply> outcome;
    submit(request, [outcome, url = request.url](Reply reply) {
        if (reply.isSuccess())
            outcome.succeed(std::move(reply));
        else
            outcome.fail(describeFailure(url, reply));
    });
    return outcome;
}

std::string describeFailure(const std::string& url, const Reply& reply) {
    if (reply.status == 0) return fmt::format("{}: {}", url, reply.body);
    return fmt::format("{} answered {}: {:.200}", url, reply.status, reply.body);
}

} // namespace engine
