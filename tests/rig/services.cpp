/*
 * Runs the online services for tests in two ways. One starts the real program as a child process,
 * learns its port from the first line it prints, and ends it with a signal. The other answers
 * requests by direct calls to a backend, on a clock that moves only when the test advances it.
 */
#include "rig/services.h"

#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

namespace rig {
namespace {

// Together at least 20 seconds of sleep before giving up: 10000 times 2 ms.
constexpr int kMostPumps = 10000, kPumpMicroseconds = 2000;

// End of file ends the line too, so a child that dies silently yields an empty string.
std::string firstLineOf(int pipe) {
    std::string line;
    for (char character; read(pipe, &character, 1) == 1 && character != '\n';) line += character;
    return line;
}

std::string percentDecoded(std::string text) {
    // Stepping past each decoded character keeps it from being decoded twice: "%2541" becomes
    // "%41".
    for (std::size_t at = 0; (at = text.find('%', at)) != text.npos; ++at)
        text.replace(at, 3, 1, char(std::stoi(text.substr(at + 1, 2), nullptr, 16)));
    return text;
}

} // namespace

ServicesProcess::ServicesProcess(const std::string& configuration) {
    const std::string configurationFile = stateFolder() + "/config.json";
    writeFile(configurationFile, configuration);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0 || (process_ = fork()) < 0)
        throw std::runtime_error("cannot start a process");
    if (process_ == 0) {
        // It must not outlive a test that crashes.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The duplicate lacks the close-on-exec flag, so it alone survives into the program.
        dup2(output[1], STDOUT_FILENO);
        execl(SALVAGE_SERVICES_PROGRAM, SALVAGE_SERVICES_PROGRAM, "--port", "0", "--state",
              stateFolder().c_str(), "--config", configurationFile.c_str(), nullptr);
        // Reached only if `execl` fails; it skips the exit handlers inherited from the test.
        _exit(1);
    }
    // While the parent held this end, a dead child would not bring end of file.
    close(output[1]);
    const std::string greeting = firstLineOf(output[0]);
    close(output[0]);
    if (greeting.empty()) throw std::runtime_error("the services did not start");
    address_ = {"localhost", std::uint16_t(std::stoi(greeting.substr(greeting.rfind(':') + 1)))};
}

void ServicesProcess::stop() {
    if (process_ == 0) return;
    // A stopped process acts on SIGTERM only once continued; without this `waitpid` would hang.
    setStalled(false);
    kill(process_, SIGTERM);
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    EXPECT_EQ(status, 0) << "the services did not end cleanly";
}

void ServicesProcess::setStalled(bool stalled) const {
    if (process_ != 0) kill(process_, stalled ? SIGSTOP : SIGCONT);
}

bool pumpUntil(const std::function<void()>& step, const std::function<bool()>& isDone) {
    for (int i = 0; i < kMostPumps && !isDone(); ++i) {
        step();
        usleep(kPumpMicroseconds);
    }
    return isDone();
}

// Each member is built from earlier ones, so their declaration order matters.
MemoryServices::MemoryServices(MemoryNetwork& network, services::Settings settings)
    : device_(network.addDevice()), address_{device_.host(), kServicesPort},
      transport_(device_.listen(address_, services::Backend::kMostLinks)),
      backend_(*transport_, std::move(settings)) {}

Reply MemoryServices::answer(const WebRequest& request, const std::string& sender) {
    services::Request parsed{.sender = sender, .body = request.body};
    std::istringstream url(request.url.substr(request.url.find("//") + 2));
    std::getline(url, parsed.host, '/');
    // The slash just consumed is put back, so "host/a?x=1" gives the path "/a".
    std::getline(url.unget(), parsed.path, '?');
    for (std::string name, value; std::getline(url, name, '=') && std::getline(url, value, '&');)
        parsed.query[name] = percentDecoded(value);
    return backend_.answer(parsed, now_);
}

void MemoryServices::advance(float seconds) {
    now_ += seconds;
    backend_.advance(now_);
}

} // namespace rig
