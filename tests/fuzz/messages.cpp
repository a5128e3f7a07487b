#include "fuzz/fuzz.h"
#include "fuzz/lasting_game.h"

namespace {
using namespace rig;

/// The commands that the host lets this intruder send: any client's, and the owner's on its own objects.
std::vector<Member*> allowedCommands(Phone& host, Intruder& intruder) {
    std::vector<Member*> allowed;
    Connection& own = intruder.connection();
    for (Member* command : commandsOn(host))
        if (command->mayBeSentBy(own)) allowed.push_back(command);
    return allowed;
}

} // namespace

/// What any client can send the host: the first three bytes choose one of the commands that it may send, and
/// the rest are its arguments, which the host reads and runs as it would from a packet. Whole packets, and
/// what the host sends its clients, are the crew target's.
void fuzz(engine::ByteView input) {
    // The world wears down as commands destroy and move things, and what commands start runs on frames.
    constexpr int kInputsPerGame = 20000;
    constexpr int kInputsPerFrame = 16;
    constexpr std::size_t kHeader = 3;
    // One host and one intruder outlast many inputs, so that an input costs about what reading it costs the
    // host.
    thread_local std::unique_ptr<LastingGame> game;
    if (input.size() < kHeader) return;
    if (!game || ++game->inputs > kInputsPerGame) game = std::make_unique<LastingGame>(1);
    Phone& host = game->crew[0];
    Intruder& intruder = game->intruder();

    const std::vector<Member*> commands = allowedCommands(host, intruder);
    const std::size_t choice = input[0] | input[1] << 8 | input[2] << 16;
    intruder.command(*commands.at(choice % commands.size()), input.subspan(kHeader));
    if (game->inputs % kInputsPerFrame == 0) {
        game->crew.frame();
        game->forgetLog();
    }
    require(host.network().isServer());
}
