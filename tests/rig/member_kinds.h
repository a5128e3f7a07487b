#pragma once

#include "engine/net/networked.h"
#include "rig/phone.h"

namespace rig {

/// The member at one place among those of one type of part. Its key, the type's name and the place, names
/// it for as long as that type keeps its members; its shape, what each of them reads in turn, tells a key
/// that was kept in a file whether they have changed since.
struct MemberKind {
    const std::type_info* type;
    std::uint32_t place;
    /// The member's own.
    MessageKind message;
    Sender sender;
    std::string key;
    std::string shape;
};

/// Every kind of member that the game's content can make, in an order that follows from the content alone:
/// those of each networked part of each template that peers may spawn and of each scene, read from
/// prototypes that never come to life. So a fuzzer chooses among all that a game may ever hold, and the same
/// choice names the same kind in every game and at every moment.
class MemberKinds {
public:
    using Filter = std::function<bool(const Member&)>;
    /// Those that `wanted` keeps.
    explicit MemberKinds(const Filter& wanted);

    std::size_t size() const { return kinds_.size(); }
    const MemberKind& operator[](std::size_t index) const { return kinds_.at(index); }
    const std::vector<MemberKind>& all() const { return kinds_; }

    /// The kind's members on the phone's spawned parts, in the order of their identities.
    static std::vector<Member*> liveOn(Phone& phone, const MemberKind& kind);
    /// The kind of a member.
    static MemberKind kindOf(const Member& member);

private:
    std::vector<MemberKind> kinds_;
};

} // namespace rig
