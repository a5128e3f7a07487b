#include "rig/command_kinds.h"

#include "rig/intruder.h"

#include <algorithm>

namespace rig {

CommandKinds::Kind CommandKinds::kindOf(const Member& command) {
    const Networked& part = command.part();
    const std::vector<Member*>& all = part.members();
    return {&typeid(part), std::size_t(std::ranges::find(all, &command) - all.begin())};
}

CommandKinds::CommandKinds(Phone& host, const Connection* sender) : host_(host) {
    for (const Member* command : commandsOn(host, sender)) kinds_.push_back(kindOf(*command));
    // By name rather than by the type's own order, which may differ between runs of the program.
    std::ranges::sort(kinds_, [](const Kind& a, const Kind& b) {
        return std::pair(std::string_view(a.type->name()), a.place) <
               std::pair(std::string_view(b.type->name()), b.place);
    });
    kinds_.erase(std::unique(kinds_.begin(), kinds_.end()), kinds_.end());
}

Member* CommandKinds::pick(const Connection* sender, std::uint32_t choice, std::uint32_t which) const {
    if (kinds_.empty()) return nullptr;
    const Kind& kind = kinds_[choice % kinds_.size()];
    // Looked up anew for every input, since parts come and go; so it looks at the type first, which is quick.
    std::vector<Member*> found;
    for (const Networked* part : host_.findAll<Networked>(Inactive::Include)) {
        if (&typeid(*part) != kind.type || !part->netId()) continue;
        Member* command = part->members()[kind.place];
        if (!sender || command->mayBeSentBy(*sender)) found.push_back(command);
    }
    return found.empty() ? nullptr : found[which % found.size()];
}

} // namespace rig
