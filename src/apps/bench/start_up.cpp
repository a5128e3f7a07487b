/*
 * Times how long a fresh process takes to reach the menu. menuMs starts this same program three
 * times with the option that leads main to openMenu, and takes the median of the runs.
 */
#include "apps/bench/measures.h"
#include "content/catalog.h"
#include "engine/audio/speakers.h"
#include "engine/platform/window.h"
#include "engine/scene/runtime.h"
#include "game/common/constants.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
using namespace engine;
namespace {

double secondsToMenu() {
    // This path names the running program itself, so the child is the same build.
    std::string program = "/proc/self/exe", option(kOpenMenuOption);
    char* const arguments[] = {program.data(), option.data(), nullptr};
    const double start = now();
    pid_t child;
    int status = 0;
    // A nonzero status covers both an error exit and death by a signal.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0 ||
        waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error("the menu did not open");
    return now() - start;
}

} // namespace

void openMenu() {
    Window window({.offscreen = true});
    const auto speakers = Speakers::open();
    Runtime runtime({.logSink = [](Severity, const std::string&) {}});
    window.attach(runtime);
    // Speakers are optional, so a machine without sound can still reach the menu.
    if (speakers) runtime.provide<Speakers>(*speakers);
    content::installGame(runtime);
    while (runtime.scenes().activeIndex() != game::scenes::kMenu) runtime.tick(1 / 60.0f);
    _exit(0); // closing down is no part of starting up
}

double menuMs() {
    return percentile({secondsToMenu(), secondsToMenu(), secondsToMenu()}, 0.5) * 1000;
}

} // namespace bench
