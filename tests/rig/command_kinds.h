#pragma once

#include "engine/net/networked.h"
#include "rig/phone.h"

namespace rig {

/// The commands on a host, each named by what stays the same while a game lasts and from one game to the
/// next: the type of the part that has it and its place among that part's members. So the same choice
/// names the same command however many things the game has spawned or destroyed since, which a fuzzer needs
/// for its findings to replay and its hints to point at the right command.
class CommandKinds {
public:
    /// The kinds that the host has now. With a sender, only those that it may send: any client's, and the
    /// owner's on its own objects.
    CommandKinds(Phone& host, const Connection* sender);

    std::size_t size() const { return kinds_.size(); }
    /// The kind at `choice`, modulo their number, on the part at `which` among those that have it now and
    /// whose command the sender may send; none when there is no such part now.
    Member* pick(const Connection* sender, std::uint32_t choice, std::uint32_t which) const;

private:
    struct Kind {
        /// One program has one of each, so the address tells types apart without comparing their names.
        const std::type_info* type;
        std::size_t place;
        bool operator==(const Kind&) const = default;
    };
    static Kind kindOf(const Member& command);

    Phone& host_;
    std::vector<Kind> kinds_;
};

} // namespace rig
