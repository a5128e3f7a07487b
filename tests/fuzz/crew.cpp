#include "fuzz/fuzz.h"
#include "fuzz/lasting_game.h"

/// Whole packets through a whole crew's frames, both ways. The first byte chooses: a raw packet to the host,
/// a message to one of its commands, or a message from the host to a client. The messages target reads
/// commands far faster; this one is for the packets around them and for what a client reads.
void fuzz(engine::ByteView input) {
    using namespace rig;
    constexpr int kInputsPerGame = 200;
    constexpr std::size_t kHeader = 3;
    thread_local std::unique_ptr<LastingGame> game;
    if (input.size() < kHeader) return;
    if (!game || ++game->inputs > kInputsPerGame || !game->crew[1].isInGame())
        game = std::make_unique<LastingGame>(2);
    Crew& crew = game->crew;

    if (input[0] % 16 == 0) {
        crew[0].network().sendRaw(*crew[0].network().connections().at(1), input.subspan(1));
    } else {
        Intruder& intruder = game->intruder();
        const std::vector<Member*> commands = commandsOn(crew[0]);
        const Member& command = *commands[(input[1] | input[2] << 8) % commands.size()];
        if (input[0] % 4 == 1)
            intruder.sendPacket(input.subspan(1));
        else
            intruder.sendMessage(command.header().raw(input.subspan(kHeader)).bytes);
    }
    crew.wait(3 * kFrame);
    require(crew[0].network().isServer());
}
