#include "fuzz/fuzz.h"
#include "fuzz/header_mutator.h"
#include "fuzz/lasting_game.h"
#include "fuzz/staged_kinds.h"
#include "rig/member_kinds.h"

namespace {
using namespace rig;

/// The bytes that choose the kind, the part and the way the arguments are read; the arguments follow.
constexpr std::size_t kHeader = 4;

/// What the intruder may send of that kind in that game.
std::vector<Member*> sendable(LastingGame& game, const MemberKind& kind) {
    std::vector<Member*> members = MemberKinds::liveOn(game.host(), kind);
    const Connection& sender = game.intruder().connection();
    std::erase_if(members, [&](const Member* member) { return !member->mayBeSentBy(sender); });
    return members;
}

/// Every kind of command that the content has, each tried on the first stage where an intruder may send it.
struct Host {
    StagedGames games{stages(), 1, 20000};
    StagedKinds<MemberKind> commands;

    Host() {
        commands.all =
            MemberKinds([](const Member& member) { return member.kind() == MessageKind::Command; }).all();
        commands.settle(games.count(), [&](const MemberKind& kind, int stage) {
            return !sendable(games[stage], kind).empty();
        });
    }
};

Host& host() {
    static Host the;
    return the;
}

void frame(LastingGame& game) {
    game.crew->frame();
    game.forgetLog();
}

} // namespace

std::optional<Bytes> inputOfCase(ByteView kept) {
    return kept_cases::inputOf(host().commands, kept);
}

std::string caseOfInput(ByteView input) {
    return kept_cases::caseOf(host().commands, input);
}

/// What any client can send the host, on any stage of the game. The first two bytes choose one of the kinds
/// of command, the third which of the parts that have it now, and the fourth how the rest become its
/// arguments: mostly each argument taken from the bytes by its type, so that the command's handler runs; now
/// and then the bytes as they are, which the host's reader must refuse or take. The host reads and runs them
/// as it would from a packet. Whole packets, and what the host sends its guests, are the other targets'.
void fuzz(engine::ByteView input) {
    constexpr int kInputsPerFrame = 16;
    constexpr int kOneInRaw = 16;
    Host& the = host();
    const auto chosen = the.commands.chosenBy(input, kHeader);
    if (!chosen) return;
    const std::size_t kind = *chosen;
    LastingGame& game = the.games.on(the.commands.homes[kind]);
    const int inputs = ++game.inputs;

    // The fuzzer's hints are the operands of the comparisons that an input made last, so the frame that
    // plays out what the commands before started comes ahead of this one, and a game's first input, which
    // is all there is when a finding is replayed, has one after it too.
    if (inputs % kInputsPerFrame == 0) frame(game);
    const std::vector<Member*> members = sendable(game, the.commands[kind]);
    if (!members.empty()) {
        Member& command = *members[input[2] % members.size()];
        const ByteView rest = input.subspan(kHeader);
        game.intruder().command(command, input[3] % kOneInRaw == 0 ? Bytes(rest.begin(), rest.end())
                                                                   : command.wellFormedArguments(rest));
        the.commands.tally->note(kind);
    }
    if (inputs == 1) frame(game);
    require(game.host().network().isServer());
}

#ifdef SALVAGE_FUZZ
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return mutateKeepingTheHeader(data, size, maxSize, seed, kHeader);
}
#endif
