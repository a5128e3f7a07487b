#include "fuzz/fuzz.h"
#include "fuzz/lasting_game.h"
#include "fuzz/staged_kinds.h"
#include "rig/member_kinds.h"

namespace {
using namespace rig;

/// Every kind of command that the content has, those that the host refuses from this client too. The game
/// stands in the ship, where a command whose part is not about is not sent.
const StagedKinds<MemberKind>& commands() {
    static const StagedKinds<MemberKind> kinds = [] {
        StagedKinds<MemberKind> all;
        all.all =
            MemberKinds([](const Member& member) { return member.kind() == MessageKind::Command; }).all();
        all.settle(1, [](const MemberKind&, int) { return true; });
        return all;
    }();
    return kinds;
}

} // namespace

std::optional<Bytes> inputOfCase(ByteView kept) {
    return kept_cases::inputOf(commands(), kept);
}

std::string caseOfInput(ByteView input) {
    return kept_cases::caseOf(commands(), input);
}

/// Whole packets through a whole crew's frames, both ways, in the ship. The first two bytes choose a kind of
/// command and the third the route: a raw packet to the host, a message to a part with that command (the
/// third byte's upper half says which part), or a message from the host to a client. The messages and guest
/// targets read messages far faster; this one is for the packets around them.
void fuzz(engine::ByteView input) {
    constexpr int kInputsPerGame = 200;
    constexpr std::size_t kHeader = 3;
    thread_local std::unique_ptr<LastingGame> game;
    if (input.size() < kHeader) return;
    if (!game || ++game->inputs > kInputsPerGame || !(*game->crew)[1].isInGame())
        game = std::make_unique<LastingGame>(stages().front(), 2);
    Crew& crew = *game->crew;
    const std::uint8_t route = input[2];
    const ByteView rest = input.subspan(kHeader);

    if (route % 16 == 0) {
        crew[0].network().sendRaw(*crew[0].network().connections().at(1), rest);
    } else if (route % 4 == 1) {
        game->intruder().sendPacket(rest);
    } else {
        const std::size_t kind = kept_cases::choice(commands(), input);
        const std::vector<Member*> members = MemberKinds::liveOn(crew[0], commands()[kind]);
        if (!members.empty()) {
            game->intruder().sendMessage(members[(route >> 4) % members.size()]->header().raw(rest).bytes);
            commands().tally->note(kind);
        }
    }
    crew.wait(3 * kFrame);
    require(crew[0].network().isServer());
}
