#include "engine/scene/scenes.h"
#include "fuzz/fuzz.h"
#include "fuzz/header_mutator.h"
#include "fuzz/lasting_game.h"
#include "fuzz/staged_kinds.h"
#include "rig/member_kinds.h"

namespace {
using namespace rig;

/// The bytes that choose the kind and the part; what the message carries follows.
constexpr std::size_t kHeader = 3;

/// One kind of message from the host: a call or a variable of one kind of member, a spawn of one template, a
/// change to one scene, or the destruction of an object.
struct Kind {
    enum class Is { Member, Spawn, Scene, Destroy } is;
    std::string key, shape;
    std::optional<MemberKind> member;
    Template recipe{};
    int scene = -1;
};

/// The parts that an identity at the root of the template takes, in their order on the wire.
void partsBelow(const Object& holder, std::vector<const Networked*>& parts) {
    for (const auto& component : holder.components())
        if (const auto* part = dynamic_cast<const Networked*>(component.get())) parts.push_back(part);
    for (const Object* child : holder.children())
        if (!child->get<Identity>()) partsBelow(*child, parts);
}

std::vector<const Networked*> partsOf(Phone& phone, Template recipe) {
    std::vector<const Networked*> parts;
    partsBelow(phone.world().prototype(recipe), parts);
    return parts;
}

std::vector<Kind> everyKind(Phone& guest) {
    std::vector<Kind> kinds;
    const MemberKinds members([](const Member& member) {
        return member.kind() == MessageKind::Call || member.kind() == MessageKind::Variable;
    });
    for (const MemberKind& member : members.all())
        kinds.push_back({Kind::Is::Member, member.key, member.shape, member});
    for (const auto& [name, recipe] : guest.network().spawnable()) {
        std::string shape;
        for (const Networked* part : partsOf(guest, recipe))
            shape += fmt::format("{}{}", shape.empty() ? "" : ", ", readableName(typeid(*part)));
        kinds.push_back({Kind::Is::Spawn, fmt::format("spawn {}", name), shape, {}, recipe});
    }
    for (int index = 0; const Template& scene : guest.scenes().definitions()) {
        if (scene)
            kinds.push_back({Kind::Is::Scene,
                             fmt::format("scene {}", scene.name),
                             fmt::format("scene {}", index),
                             {},
                             {},
                             index});
        ++index;
    }
    kinds.push_back({Kind::Is::Destroy, "destroy", "an object"});
    return kinds;
}

Phone& guestOf(LastingGame& game) {
    return (*game.crew)[1];
}

/// Those of the kind's members that the guest has now.
std::vector<Member*> liveOn(LastingGame& game, const Kind& kind) {
    return MemberKinds::liveOn(guestOf(game), *kind.member);
}

/// The calls by which a host sends a guest away. Each ends the guest's game, and setting a stage anew costs
/// some hundreds of inputs' worth, so they get as few of the codes as a spawn.
constexpr std::string_view kPartings[] = {"game::NetworkChat#7"};

/// The stages, and one more ship in space for the scene changes, which leave a game standing elsewhere.
std::vector<Stage> guestStages() {
    std::vector<Stage> all = stages();
    all.push_back(all.front());
    return all;
}

/// Every kind of message that a guest reads from its host, each tried on the first stage that has it. Spawns
/// and destructions are tried on the moon, where most is about, and scene changes on a stage of their own.
/// A spawn costs a few calls' worth, and a change of scene a few hundred, so they get fewer of the codes.
struct Guest {
    static constexpr std::uint32_t kCallCodes = 256, kSpawnCodes = 64, kSceneCodes = 8;

    /// A game is spent once its guest has left it, after a message that it could not read.
    StagedGames games{guestStages(), 2, 20000,
                      [](LastingGame& game) { return !guestOf(game).network().isClient(); }};
    StagedKinds<Kind> kinds;
    /// The host's own identities count up from 1, so this stays clear of them.
    static constexpr NetId kSpawned = 1 << 20;

    Guest() {
        kinds.all = everyKind(guestOf(games[0]));
        for (const std::string_view parting : kPartings)
            if (!std::ranges::count(kinds.all, parting, &Kind::key))
                throw std::logic_error(
                    fmt::format("{} is no call that sends a guest away any more", parting));
        for (const Kind& kind : kinds.all) {
            const bool isCall = kind.is == Kind::Is::Member && !std::ranges::count(kPartings, kind.key);
            kinds.weights.push_back(isCall                       ? kCallCodes
                                    : kind.is == Kind::Is::Scene ? kSceneCodes
                                                                 : kSpawnCodes);
        }
        const int moon = int(stages().size()) - 1, sceneChanges = games.count() - 1;
        kinds.settle(games.count(), [&](const Kind& kind, int stage) {
            if (kind.is == Kind::Is::Scene) return stage == sceneChanges;
            if (kind.is != Kind::Is::Member) return stage == moon;
            return stage < sceneChanges && !liveOn(games[stage], kind).empty();
        });
    }

    /// The message's body, made from the bytes by its kind.
    Writer message(LastingGame& game, const Kind& kind, std::uint8_t which, ByteView rest) {
        Phone& guest = guestOf(game);
        switch (kind.is) {
        case Kind::Is::Member: {
            const std::vector<Member*> live = liveOn(game, kind);
            if (live.empty()) return {};
            const Member& member = *live[which % live.size()];
            return std::move(member.header().raw(member.wellFormedArguments(rest)));
        }
        case Kind::Is::Spawn: return spawn(guest, kind.recipe, rest);
        case Kind::Is::Scene: {
            const Bytes change = WellFormed(rest).write<std::uint32_t>();
            Writer out;
            out.write(MessageKind::LoadScene).raw(change).write(std::int32_t(kind.scene));
            return std::move(out.raw(
                WellFormed(rest.subspan(std::min(rest.size(), change.size()))).write<std::vector<NetId>>()));
        }
        case Kind::Is::Destroy: {
            // A guest's own player goes only as the guest leaves, and without it the game would be spent.
            std::vector<Identity*> all = guest.findAll<Identity>(Inactive::Include);
            std::erase_if(
                all, [&](const Identity* identity) { return !identity->id() || identity->isLocalPlayer(); });
            if (all.empty()) return {};
            return std::move(Writer().write(MessageKind::Destroy).compact(all[which % all.size()]->id()));
        }
        }
        return {};
    }

    /// A new object of the template, with its pose, its flags and a value for each of its variables.
    static Writer spawn(Phone& guest, Template recipe, ByteView rest) {
        const NetId id = kSpawned;
        const Bytes placing = WellFormed(rest).write<std::uint8_t, Vec3, Quat, Vec3>();
        rest = rest.subspan(std::min(rest.size(), placing.size()));
        Writer description;
        description.compact(id).compact(0).write(std::string(recipe.name)).raw(placing);
        const std::vector<const Networked*> parts = partsOf(guest, recipe);
        for (std::uint32_t place = 0; place < parts.size(); ++place)
            for (std::uint32_t memberPlace = 0; const Member* member : parts[place]->members()) {
                if (member->kind() == MessageKind::Variable) {
                    const Bytes value = member->wellFormedArguments(rest);
                    rest = rest.subspan(std::min(rest.size(), value.size()));
                    Writer variable;
                    variable.write(MessageKind::Variable)
                        .compact(id)
                        .compact(place)
                        .compact(memberPlace)
                        .raw(value);
                    description.block(variable.bytes);
                }
                ++memberPlace;
            }
        Writer out;
        out.write(MessageKind::Spawn).block(description.bytes);
        return out;
    }
};

Guest& guest() {
    static Guest the;
    return the;
}

} // namespace

std::optional<Bytes> inputOfCase(ByteView kept) {
    return kept_cases::inputOf(guest().kinds, kept);
}

std::string caseOfInput(ByteView input) {
    return kept_cases::caseOf(guest().kinds, input);
}

/// What a guest reads from its host, on any stage of the game: calls to all or to it alone, variables,
/// spawns, scene changes and destructions, each made well formed from the bytes by its kind, as a host of
/// another version might send them. The first two bytes choose the kind, the third which of the parts that
/// have it now, and the rest become what the message carries. The guest reads it at once, as it would in a
/// packet. What it cannot read, the crew target's raw packets try.
void fuzz(engine::ByteView input) {
    constexpr int kInputsPerFrame = 128;
    Guest& the = guest();
    const auto chosen = the.kinds.chosenBy(input, kHeader);
    if (!chosen) return;
    const std::size_t index = *chosen;
    LastingGame& game = the.games.on(the.kinds.homes[index]);
    const int inputs = ++game.inputs;

    if (inputs % kInputsPerFrame == 0) game.crew->frame();
    Phone& guest = guestOf(game);
    // A guest that was sent away leaves in a frame, and reads no more.
    if (!guest.network().isClient()) return;
    const Kind& kind = the.kinds[index];
    const Writer message = the.message(game, kind, input[2], input.subspan(kHeader));
    if (!message.bytes.empty()) {
        guest.network().readFromHost(Writer().block(message.bytes).bytes);
        the.kinds.tally->note(index);
    }
    // What an input spawns goes with it, once it has started, so that no later input finds it: each input
    // replays alone, and the game keeps its pace, which objects of any pose and size would slow down. A frame
    // of its own would halve the inputs that a run gets through.
    if (kind.is == Kind::Is::Spawn && guest.network().isClient())
        guest.network().readFromHost(
            Writer().block(Writer().write(MessageKind::Destroy).compact(Guest::kSpawned).bytes).bytes);
    if (inputs == 1) game.crew->frame();
    game.forgetLog();
    require(game.host().network().isServer());
}

#ifdef SALVAGE_FUZZ
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return mutateKeepingTheHeader(data, size, maxSize, seed, kHeader);
}
#endif
