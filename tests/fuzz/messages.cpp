#include "fuzz/fuzz.h"
#include "fuzz/lasting_game.h"
#include "rig/command_kinds.h"

namespace {
using namespace rig;

struct Game {
    LastingGame lasting{1};
    /// Fixed while the game lasts, so that an input names the same command after any number of others.
    CommandKinds commands{lasting.crew[0], &lasting.intruder().connection()};
};

void frame(Game& game) {
    game.lasting.crew.frame();
    game.lasting.forgetLog();
}

} // namespace

/// What any client can send the host. The first two bytes choose one of the kinds of command that it may
/// send, the third which of the parts that have it now, and the fourth how the rest become its arguments:
/// mostly each argument taken from the bytes by its type, so that the command's handler runs; now and then
/// the bytes as they are, which the host's reader must refuse or take. The host reads and runs them as it
/// would from a packet. Whole packets, and what the host sends its clients, are the crew target's.
void fuzz(engine::ByteView input) {
    // The world wears down as commands destroy and move things, and what commands start runs on frames.
    constexpr int kInputsPerGame = 20000;
    constexpr int kInputsPerFrame = 16;
    constexpr int kOneInRaw = 16;
    constexpr std::size_t kHeader = 4;
    // One host and one intruder outlast many inputs, so that an input costs about what reading it costs the
    // host.
    thread_local std::unique_ptr<Game> game;
    if (input.size() < kHeader) return;
    if (!game || game->lasting.inputs == kInputsPerGame) game = std::make_unique<Game>();
    const int inputs = ++game->lasting.inputs;
    Phone& host = game->lasting.crew[0];

    // The fuzzer's hints are the operands of the comparisons that an input made last, so the frame that
    // plays out what the commands before started comes ahead of this one, and a game's first input, which
    // is all there is when a finding is replayed, has one after it too.
    if (inputs % kInputsPerFrame == 0) frame(*game);
    Intruder& intruder = game->lasting.intruder();
    const std::uint32_t choice = input[0] | input[1] << 8;
    if (Member* command = game->commands.pick(&intruder.connection(), choice, input[2])) {
        const ByteView rest = input.subspan(kHeader);
        intruder.command(*command, input[3] % kOneInRaw == 0 ? Bytes(rest.begin(), rest.end())
                                                             : command->wellFormedArguments(rest));
    }
    if (inputs == 1) frame(*game);
    require(host.network().isServer());
}
