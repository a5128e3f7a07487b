#include "fuzz/fuzz.h"
#include "fuzz/lasting_game.h"
#include "rig/command_kinds.h"

namespace {

struct Game {
    LastingGame lasting{2};
    /// Every kind, those that the host refuses from this client too, fixed while the game lasts.
    rig::CommandKinds commands{lasting.crew[0], nullptr};
};

} // namespace

/// Whole packets through a whole crew's frames, both ways. The first byte chooses: a raw packet to the host,
/// a message to one of its commands (the next two bytes choose its kind, the first byte's upper half which
/// part has it), or a message from the host to a client. The messages target reads
/// commands far faster; this one is for the packets around them and for what a client reads.
void fuzz(engine::ByteView input) {
    using namespace rig;
    constexpr int kInputsPerGame = 200;
    constexpr std::size_t kHeader = 3;
    thread_local std::unique_ptr<Game> game;
    if (input.size() < kHeader) return;
    if (!game || ++game->lasting.inputs > kInputsPerGame || !game->lasting.crew[1].isInGame())
        game = std::make_unique<Game>();
    Crew& crew = game->lasting.crew;

    if (input[0] % 16 == 0) {
        crew[0].network().sendRaw(*crew[0].network().connections().at(1), input.subspan(1));
    } else {
        Intruder& intruder = game->lasting.intruder();
        const Member* command = game->commands.pick(nullptr, input[1] | input[2] << 8, input[0] >> 4);
        if (input[0] % 4 == 1)
            intruder.sendPacket(input.subspan(1));
        else if (command)
            intruder.sendMessage(command->header().raw(input.subspan(kHeader)).bytes);
    }
    crew.wait(3 * kFrame);
    require(crew[0].network().isServer());
}
