#include "rig/intruder.h"
#include "rig/member_kinds.h"
#include "rig/stages.h"

#include <set>

namespace {
using namespace rig;

/// The fuzzers choose among every kind of member that the content can make, and find each on one of their
/// stages: so a kind that the list lacks, or that no stage brings to life, is one that they never try. On
/// the host, each kind of command must be one that a client may send there.
TEST(FuzzStages, BetweenThemHoldEveryKindOfMemberThatTheContentMakes) {
    const MemberKinds kinds([](const Member&) { return true; });
    std::set<std::string> unseen, unsent;
    for (const MemberKind& kind : kinds.all()) {
        unseen.insert(kind.key);
        if (kind.message == MessageKind::Command) unsent.insert(kind.key);
    }
    for (const Stage& stage : stages()) {
        const auto crew = crewOnStage(stage, 2);
        Intruder intruder(*crew);
        for (Phone* phone : crew->phones())
            for (const Networked* part : phone->findAll<Networked>(Inactive::Include))
                for (const Member* member : part->netId() ? part->members() : std::vector<Member*>{}) {
                    const std::string key = MemberKinds::kindOf(*member).key;
                    EXPECT_TRUE(std::ranges::count(kinds.all(), key, &MemberKind::key))
                        << key << " is alive on the " << stage.name << " stage, but not in the list";
                    unseen.erase(key);
                    if (phone == &(*crew)[0] && member->mayBeSentBy(intruder.connection())) unsent.erase(key);
                }
    }
    EXPECT_THAT(unseen, testing::IsEmpty()) << "no stage brings these to life";
    // The poses that the host moves have the owner's command too, and no client owns them.
    EXPECT_THAT(unsent,
                testing::ElementsAre("game::LocalServerNetworkTransform#2", "game::ServerNetworkTransform#2"))
        << "on no stage may an intruder send these";
}

} // namespace
