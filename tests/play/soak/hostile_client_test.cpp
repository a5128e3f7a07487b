#include "game/crew/chat.h"
#include "rig/intruder.h"

#include <map>

namespace {
using namespace rig;

/// The arguments of a command, read from the name of its type.
std::vector<std::string> argumentTypes(const Member& command) {
    const std::string name = readableName(typeid(command));
    std::vector<std::string> types(1);
    int depth = 0;
    for (const char letter : name) {
        depth -= letter == '>';
        if (depth == 1 && letter == ',')
            types.emplace_back();
        else if (depth >= 1 && letter != ' ')
            types.back() += letter;
        depth += letter == '<';
    }
    std::erase(types, "");
    return types;
}

/// Values that can be read, but that no honest client would send.
class Forger {
public:
    Forger(Phone& host, std::uint64_t seed) : host_(host), random_(seed) {}

    void write(Writer& out, const std::string& type) {
        if (type.starts_with("engine::Ref<"))
            out.write(WireHandle{anyId(), std::uint32_t(random_.integer(0, 3))});
        else if (type.starts_with("std::vector<"))
            writeList(out, type.substr(type.find('<') + 1));
        else if (type.starts_with("std::__cxx11::basic_string"))
            out.write(oneOf<std::string>({"", "Torch", "BODY", "\xff{}", std::string(9000, 'x')}));
        else if (type.starts_with("glm::vec<3"))
            out.write(Vec3{number(), number(), number()});
        else if (type.starts_with("glm::qua"))
            out.write(Quat{number(), 0, number(), 0});
        else if (type.starts_with("bool"))
            out.write(random_.chance(0.5f));
        else if (type.starts_with("float"))
            out.write(oneOf({0.0f, -1.0f, 3e38f}));
        else if (type.starts_with("unsignedint"))
            out.write(anyId());
        else if (type.starts_with("int"))
            out.write(oneOf({0, 1, -1, 4, 99, INT32_MAX, INT32_MIN}));
        else
            ADD_FAILURE() << "teach the forger " << type;
    }

private:
    template <class T>
    T oneOf(std::initializer_list<T> values) {
        return values.begin()[random_.integer(0, int(values.size()))];
    }
    float number() { return oneOf({0.0f, 2.0f, -1e6f}); }
    NetId anyId() {
        const auto all = host_.findAll<Identity>(Inactive::Include);
        return oneOf<NetId>(
            {0, ~0u, random_.pick(all)->id(), all.back()->id(), host_.network().localPlayer()->id()});
    }
    void writeList(Writer& out, const std::string& elementType) {
        const int count = random_.integer(0, 4);
        out.write(count);
        for (int i = 0; i < count; ++i) write(out, elementType);
    }

    Phone& host_;
    Random random_;
};

/// One command of each kind and object name, preferring the newest object: for a player, the intruder's own.
std::map<std::string, std::pair<Ref<Networked>, Member*>> oneOfEach(Phone& host) {
    std::map<std::string, std::pair<Ref<Networked>, Member*>> kinds;
    for (Member* command : commandsOn(host)) {
        Networked& part = command->part();
        const auto place = std::ranges::find(part.members(), command) - part.members().begin();
        kinds[fmt::format("{} {} {} {}", readableName(typeid(part)), place, part.identity().object().name,
                          part.isLocalPlayer())] = {part, command};
    }
    return kinds;
}

void assail(Crew& crew) {
    constexpr int kRounds = 6;
    Forger forger(crew[0], 1);
    std::optional<Intruder> intruder(crew);
    for (int round = 0; round < kRounds; ++round)
        for (const auto& [name, target] : oneOfEach(crew[0])) {
            if (!target.first || !target.first->netId()) continue;
            Writer message = target.second->header();
            for (const std::string& type : argumentTypes(*target.second)) forger.write(message, type);
            if (round == kRounds - 1) message.bytes.pop_back();
            if (!intruder->isConnected()) intruder.emplace(crew);
            intruder->sendMessage(message.bytes);
            crew.frame();
        }
}

class HostileClient : public testing::TestWithParam<const char*> {};

TEST_P(HostileClient, SendsEveryCommandWithWrongArgumentsAndTheHostPlaysOn) {
    Crew crew(2);
    crew.landAt(GetParam(), {.aboard = {"Brass gauge", "Torch"}});
    assail(crew);
    crew.wait(20);

    ASSERT_TRUE(crew[0].isInGame() && crew[1].isInGame());
    EXPECT_EQ(crew[0].network().connections().size(), 2u);
    crew[1].tap("chat").fingers.type("still here").tap("Send");
    crew.wait(0.2f);
    EXPECT_THAT(crew[1].mine<game::ClientChat>().history(), testing::EndsWith("still here"));
}

INSTANTIATE_TEST_SUITE_P(At, HostileClient, testing::Values("March", "The company building"));

} // namespace
