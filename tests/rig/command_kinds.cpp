#include "rig/command_kinds.h"

#include "rig/intruder.h"

#include <algorithm>

namespace rig {

CommandKinds::Kind CommandKinds::kindOf(const Member& command) {
    const Networked& part = command.part();
    const std::vector<Member*>& all = part.members();
    return {typeid(part), std::size_t(std::ranges::find(all, &command) - all.begin())};
}

CommandKinds::CommandKinds(Phone& host, const Connection* sender) : host_(host) {
    for (const Member* command : commandsOn(host, sender)) kinds_.push_back(kindOf(*command));
    // By name rather than by the type's own order, which may differ between runs of the program.
    std::ranges::sort(kinds_, [](const Kind& a, const Kind& b) {
        return std::pair(std::string_view(a.type.name()), a.place) <
               std::pair(std::string_view(b.type.name()), b.place);
    });
    kinds_.erase(std::unique(kinds_.begin(), kinds_.end()), kinds_.end());
}

Member* CommandKinds::pick(const Connection* sender, std::uint32_t choice, std::uint32_t which) const {
    if (kinds_.empty()) return nullptr;
    const std::vector<Member*> candidates = present(kinds_[choice % kinds_.size()], sender);
    return candidates.empty() ? nullptr : candidates[which % candidates.size()];
}

std::vector<Member*> CommandKinds::present(const Kind& kind, const Connection* sender) const {
    std::vector<Member*> found;
    for (Member* command : commandsOn(host_, sender))
        if (kindOf(*command) == kind) found.push_back(command);
    return found;
}

} // namespace rig
