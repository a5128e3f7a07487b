/*
 * Asks the relay service for sign-ins and rooms over HTTPS, with JSON both ways, and opens links
 * to the relay. A request makes a pending outcome, hands `call` the callbacks that settle it, and
 * returns it without waiting. `call` adds the token; when the answer is a 401 it renews the token
 * and repeats the request once. `openTransport` then turns the room that came back into a
 * transport.
 */
#include "engine/online/online_services.h"

#include "engine/online/relay_transport.h"

namespace engine {
namespace {

constexpr int kNotSignedIn = 401;

/// Throws when the answer lacks it.
const std::string& textOf(const Json& answer, std::string_view name) {
    const Json* member = answer.member(name);
    if (!member || !member->as<std::string>())
        throw std::runtime_error(fmt::format("no \"{}\" in the answer", name));
    // This points into `answer`, so it must be copied before the answer goes.
    return *member->as<std::string>();
}

template <class T>
auto failureOf(Pending<T> outcome) {
    // Copies share one outcome, so failing this one settles the one that the caller holds.
    return [outcome](std::string reason) { outcome.fail(std::move(reason)); };
}

} // namespace

std::string OnlineServices::url(std::string_view path) const {
    return fmt::format("https://{}:{}{}", address.host, address.port, path);
}

Pending<bool> OnlineServices::start() {
    const Pending<bool> outcome;
    isStarted_ = runtime_.device<Web>() && runtime_.device<Sockets>();
    if (isStarted_)
        outcome.succeed(true);
    else
        outcome.fail("this phone has no access to the internet");
    return outcome;
}

Pending<bool> OnlineServices::signIn() {
    const Pending<bool> outcome;
    renewToken([outcome] { outcome.succeed(true); }, failureOf(outcome));
    return outcome;
}

Pending<Allocation> OnlineServices::allocate(int size) {
    return askForRoom("allocate", {{"size", size}}, true);
}

Pending<Allocation> OnlineServices::join(std::string joinCode) {
    return askForRoom("join", {{"join_code", std::move(joinCode)}}, false);
}

Pending<std::string> OnlineServices::joinCodeOf(const Allocation& hosted) {
    const Pending<std::string> outcome;
    const auto succeed = [outcome](const Json& answer) { outcome.succeed(textOf(answer, "join_code")); };
    call("join_code", {{"ticket", hosted.ticket}}, succeed, failureOf(outcome));
    return outcome;
}

std::unique_ptr<Transport> OnlineServices::openTransport(const Allocation& allocation) const {
    Sockets* sockets = runtime_.device<Sockets>();
    if (!sockets) throw std::runtime_error("this phone has no access to a network");
    return std::make_unique<RelayTransport>(sockets->connect(address), allocation.ticket, allocation.isHost);
}

void OnlineServices::renewToken(std::function<void()> then, Failure fail) {
    // Cleared first, so that a sign-in that fails leaves this not signed in.
    token_.clear();
    const auto keep = [this, then](const Json& answer) {
        token_ = textOf(answer, "token");
        then();
    };
    // The false keeps a 401 to the sign-in itself from starting another sign-in, and so on without
    // end.
    call("sign_in", {}, keep, std::move(fail), false);
}

void OnlineServices::call(std::string action, Json::Record arguments, Success succeed, Failure fail,
                          bool maySignIn) {
    const std::string target = url("/relay?action=" + action);
    // The token goes into a copy, so that the repeat after a 401 adds the new one to clean
    // `arguments`.
    Json::Record body = arguments;
    body.push_back({"token", token_});
    web_.submit({target, Json(std::move(body)).text()}, [=, this](const Reply& reply) {
        if (reply.status == kNotSignedIn && maySignIn)
            return renewToken([=, this] { call(action, arguments, succeed, fail, false); }, fail);
        if (!reply.isSuccess()) return fail(describeFailure(target, reply));
        // `textOf` throws inside these callbacks when a member is missing; here that becomes a
        // failure, so that the caller's outcome does not stay open.
        try {
            succeed(Json::parse(reply.body).value_or(Json()));
        } catch (const std::runtime_error& fault) {
            fail(fmt::format("{}: {}", target, fault.what()));
        }
    });
}

Pending<Allocation> OnlineServices::askForRoom(std::string action, Json::Record arguments, bool asHost) {
    const Pending<Allocation> outcome;
    const auto succeed = [outcome, asHost](const Json& answer) {
        const std::string &joinCode = textOf(answer, "join_code"), &region = textOf(answer, "region"),
                          &ticket = textOf(answer, "ticket");
        // Reached only when all three texts are there; `asHost` comes from the request, not from
        // the answer.
        outcome.succeed({joinCode, region, ticket, asHost});
    };
    call(std::move(action), std::move(arguments), succeed, failureOf(outcome));
    return outcome;
}

} // namespace engine
