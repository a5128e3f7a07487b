/*
 * Runs the online services inside this process on loopback and opens relay rooms on them. The
 * constructor ties a small runtime to the server's port; openRoom then allocates and joins through
 * that runtime, with await ticking it until each answer is there.
 */
#include "apps/bench/loopback_services.h"

#include "apps/bench/measures.h"

#include <filesystem>

namespace bench {
using namespace engine;
namespace {

constexpr double kPatience = 10, kPollInterval = 0.001;

std::string makeTemporaryFolder() {
    // mkdtemp overwrites the six X's in place, hence the mutable buffer.
    std::string path = std::filesystem::temp_directory_path() / "salvage-bench-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return path;
}

services::Server::Options optionsFor(const std::string& folder) {
    services::Server::Options options;
    // Port 0 lets the system pick a free one; the constructor asks the server which it got.
    options.bind.port = 0;
    options.stateFolder = folder;
    options.settings.limits.allocationsPerAddress = options.settings.limits.strangersPerAddress = SIZE_MAX;
    return options;
}

} // namespace

// The folder is declared first in the class, since the server and the certificate are built from
// it.
LoopbackServices::LoopbackServices()
    : folder_(makeTemporaryFolder()), server_(optionsFor(folder_)), web_({servicesCertificate(folder_)}) {
    runtime_.provide<Web>(web_);
    runtime_.provide<Sockets>(sockets_);
    runtime_.shared<OnlineServices>().address = {"127.0.0.1", server_.port()};
}

LoopbackServices::~LoopbackServices() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

LoopbackServices::Room LoopbackServices::openRoom(int members) {
    auto& online = runtime_.shared<OnlineServices>();
    // One join serves all members, each of which opens a transport of its own from it.
    const Allocation hosted = await(online.allocate(members)), joined = await(online.join(hosted.joinCode));
    Room room{online.openTransport(hosted)};
    for (int i = 0; i < members; ++i) room.members.push_back(online.openTransport(joined));
    return room;
}

Allocation LoopbackServices::await(const Pending<Allocation>& pending) {
    for (const double limit = now() + kPatience; !pending.isSettled(); sleepUntil(now() + kPollInterval)) {
        if (now() > limit) throw std::runtime_error("the services do not answer");
        runtime_.tick(kPollInterval);
    }
    return pending.value();
}

} // namespace bench
