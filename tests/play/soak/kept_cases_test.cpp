#include "fuzz/staged_kinds.h"
#include "rig/member_kinds.h"

namespace {
using namespace rig;

MemberKind kind(std::string type, std::uint32_t place, std::string shape) {
    return {nullptr, place, MessageKind::Command, Sender::AnyClient, fmt::format("{}#{}", type, place),
            shape};
}

StagedKinds<MemberKind> listOf(std::vector<MemberKind> kinds) {
    StagedKinds<MemberKind> list;
    list.all = std::move(kinds);
    list.settle(1, [](const MemberKind&, int) { return true; });
    return list;
}

const auto kept =
    listOf({kind("Bell", 0, "ring"), kind("Door", 0, "open; shut"), kind("Door", 1, "open; shut")});

/// An input for the door's second command, with its arguments after the two bytes that choose it.
const std::string shutTheDoor = kept_cases::caseOf(kept, Bytes{2, 0, 7, 7});

/// A kept case names its kind in words, so that a kind added anywhere else in the list leaves it aimed.
TEST(KeptCases, AimAtTheKindTheyWereKeptForWhereverItStandsInTheList) {
    EXPECT_EQ(shutTheDoor, "kind Door#1\nshape open; shut\n\x07\x07");
    const auto grown = listOf({kind("Alarm", 0, "sound"), kind("Bell", 0, "ring"), kind("Bell", 1, "ring"),
                               kind("Door", 0, "open; shut"), kind("Door", 1, "open; shut")});
    const Bytes kept(shutTheDoor.begin(), shutTheDoor.end());
    const Bytes input = kept_cases::inputOf(grown, kept).value();
    EXPECT_EQ(grown[kept_cases::choice(grown, input)].key, "Door#1");
    EXPECT_EQ(Bytes(input.begin() + 2, input.end()), (Bytes{7, 7}));
    EXPECT_FALSE(kept_cases::inputOf(grown, Bytes{2, 0, 7, 7}));
}

/// A change to the members of the kind's own type may have moved it, and a case cannot tell where: its
/// replay fails, and says what has changed.
TEST(KeptCases, FailAndSayWhyWhenTheirKindsTypeHasChangedOrIsGone) {
    const struct {
        StagedKinds<MemberKind> now;
        std::string_view why;
    } cases[] = {
        {listOf({kind("Door", 0, "lock; open; shut"), kind("Door", 1, "lock; open; shut"),
                 kind("Door", 2, "lock; open; shut")}),
         "Door#1 has changed, and what the case was kept for may be another now: it was\n  open; shut\nand "
         "is\n  "
         "lock; open; shut"},
        {listOf({kind("Bell", 0, "ring")}), "the game has no Door#1 any more"},
    };
    const Bytes kept(shutTheDoor.begin(), shutTheDoor.end());
    for (const auto& [now, why] : cases) {
        try {
            kept_cases::inputOf(now, kept);
            ADD_FAILURE() << "aimed at " << why;
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(failure.what(), why);
        }
    }
}

} // namespace
