/*
 * Reads the command line into an Arguments value, gathers the window, sound, microphone, sockets
 * and web access around a Runtime, installs the game's content there and runs it until the player
 * quits. The option callbacks write straight into the Arguments that main owns, so it has to live
 * through the parse. In play, the devices are declared before the runtime they are handed to, and
 * so are destroyed after it.
 */
#include "content/catalog.h"
#include "engine/audio/speakers.h"
#include "engine/net/discovery.h"
#include "engine/net/udp_sockets.h"
#include "engine/online/local_services.h"
#include "engine/online/online_services.h"
#include "engine/platform/desktop_microphone.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"
#include "engine/render/baked_light_store.h"
#include "engine/web/internet.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {
using namespace engine;

struct Arguments {
    std::string profile;
    Window::Options window{.title = "Salvage Crew"};
    DiscoverySettings discovery;
    Address services{"localhost", kServicesPort};
    std::string caFile;
};

std::string defaultProfile() {
    // A variable that is set but empty counts as unset. With HOME=/home/crew and no XDG_DATA_HOME
    // the result is /home/crew/.local/share/salvage-crew; with neither, the path is relative to
    // the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/salvage-crew";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/salvage-crew";
}

void readSize(const std::string& text, Window::Options& window) {
    constexpr int kSmallest = 160, kLargest = 8192;
    char excess;
    // The final %c catches trailing text: 1280x720 fills two fields and passes, while 1280x720p
    // fills three and is refused. Five digits at most per number keep the result within an int.
    const bool isRead = std::sscanf(text.c_str(), "%5dx%5d%c", &window.width, &window.height, &excess) == 2;
    if (!isRead || std::min(window.width, window.height) < kSmallest ||
        std::max(window.width, window.height) > kLargest)
        throw CLI::ValidationError("--size",
                                   fmt::format("must be WxH, each from {} to {}", kSmallest, kLargest));
}

void addAddressOption(CLI::App& app, const std::string& name, Address& address, const std::string& help) {
    // The callback runs during the parse, after this function has returned, so it copies the name
    // but refers to the caller's address, whose port serves text that gives just a host.
    const auto read = [name, &address](const std::string& text) {
        const auto parsed = Address::parse(text, address.port);
        if (!parsed) throw CLI::ValidationError(name, "must be HOST or HOST:PORT");
        address = *parsed;
    };
    app.add_option_function<std::string>(name, read, help)
        ->type_name("HOST[:PORT]")
        ->default_str(fmt::format("{}:{}", address.host, address.port));
}

void describe(CLI::App& app, Arguments& arguments) {
    app.failure_message(CLI::FailureMessage::help);
    app.set_version_flag("--version", SALVAGE_VERSION);
    app.add_option("--profile", arguments.profile, "The folder of this player's settings and saves")
        ->type_name("DIR")
        ->default_val(defaultProfile());
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { readSize(text, arguments.window); }, "The window's size")
        ->type_name("WxH")
        ->default_str("1280x720");
    addAddressOption(app, "--discovery-address", arguments.discovery.address,
                     "Where to look for local games");
    addAddressOption(app, "--services", arguments.services, "The relay and lobby for internet play");
    app.add_option("--ca-file", arguments.caFile,
                   "Certificates to trust for the services, in place of the system's")
        ->check(CLI::ExistingFile);
}

int play(const Arguments& arguments) {
    Window window(arguments.window);
    const auto speakers = Speakers::open();
    DesktopMicrophone microphone;
    UdpSockets sockets;
    Internet web({arguments.caFile, servicesCertificate()});

    std::random_device entropy;
    // Two 32-bit draws fill the 64-bit seed. The cast comes before the shift because moving a
    // 32-bit value by 32 bits is undefined.
    Runtime runtime({.profile = arguments.profile,
                     .version = SALVAGE_VERSION,
                     .seed = std::uint64_t(entropy()) << 32 | entropy()});
    window.attach(runtime);
    if (speakers)
        runtime.provide<Speakers>(*speakers);
    else
        runtime.log().info("there is no sound device: playing silently");
    runtime.provide<Microphone>(microphone);
    runtime.provide<Sockets>(sockets);
    runtime.provide<Web>(web);
    runtime.shared<OnlineServices>().address = arguments.services;
    runtime.shared<DiscoverySettings>() = arguments.discovery;
    runtime.scenes().loaded.connect(
        [&](int) { runtime.log().info("scene: {}", runtime.scenes().activeName()); });

    content::installGame(runtime);
    auto& bakedLight = runtime.shared<BakedLightStore>();
    bakedLight.checkFiles();
    runUntilQuit(runtime, window);
    // The result is read after the loop ends, so a failure lets the session run on and shows up in
    // the exit code.
    return bakedLight.hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Salvage Crew: a cooperative first-person game for one to six players.", "salvage");
    Arguments arguments;
    describe(app, arguments);
    // ParseError derives from std::exception, so it must be caught first. --help and --version
    // arrive that way too, and app.exit then prints their text and returns 0.
    try {
        app.parse(argc, argv);
        return play(arguments);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "salvage: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
