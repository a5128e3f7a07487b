#include "rig/member_kinds.h"

#include "content/catalog.h"
#include "engine/scene/scenes.h"

#include <algorithm>

namespace rig {
namespace {

std::string_view nameOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Command: return "command";
    case MessageKind::Call: return "call";
    case MessageKind::Variable: return "variable";
    default: return "message";
    }
}

std::string_view nameOf(Sender sender) {
    switch (sender) {
    case Sender::Host: return "by the host";
    case Sender::Owner: return "by the owner";
    case Sender::AnyClient: return "by any client";
    }
    return "";
}

/// Without the standard library's defaults, which only make a shape harder to read.
std::string plainName(const std::type_info& type) {
    std::string name = readableName(type);
    const auto erase = [&](std::string_view what, std::string_view with) {
        for (std::size_t at; (at = name.find(what)) != name.npos;) name.replace(at, what.size(), with);
    };
    erase("std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string");
    for (std::size_t at; (at = name.find(", std::allocator<")) != name.npos;) {
        std::size_t end = at + 2;
        for (int depth = 0; end < name.size(); ++end) {
            depth += name[end] == '<';
            if (name[end] == '>' && --depth == 0) break;
        }
        name.erase(at, end + 1 - at);
    }
    erase(" >", ">");
    return name;
}

std::string shapeOf(const Networked& part) {
    std::string shape;
    for (const Member* member : part.members())
        shape += fmt::format("{}{} {} of {}", shape.empty() ? "" : "; ", nameOf(member->kind()),
                             nameOf(member->sender()), plainName(member->readType()));
    return shape;
}

} // namespace

MemberKind MemberKinds::kindOf(const Member& member) {
    const Networked& part = member.part();
    const std::vector<Member*>& all = part.members();
    const auto place = std::uint32_t(std::ranges::find(all, &member) - all.begin());
    return {&typeid(part),
            place,
            member.kind(),
            member.sender(),
            fmt::format("{}#{}", readableName(typeid(part)), place),
            shapeOf(part)};
}

MemberKinds::MemberKinds(const Filter& wanted) {
    // A runtime of its own, since prototypes stay as long as their runtime does.
    TestRuntime scratch;
    content::installGame(scratch);
    std::vector<Template> recipes;
    for (const auto& [name, recipe] : scratch.shared<Network>().spawnable()) recipes.push_back(recipe);
    for (const Template& scene : scratch.scenes().definitions())
        if (scene) recipes.push_back(scene);
    for (const Template& recipe : recipes)
        for (const Networked* part :
             scratch.world().prototype(recipe).allInChildren<Networked>(Inactive::Include))
            for (const Member* member : part->members())
                if (wanted(*member)) kinds_.push_back(kindOf(*member));
    // By name rather than by the type's own order, which may differ between runs of the program.
    std::ranges::sort(kinds_, {}, [](const MemberKind& kind) {
        return std::pair(std::string_view(kind.key).substr(0, kind.key.rfind('#')), kind.place);
    });
    const auto repeated = std::ranges::unique(kinds_, {}, &MemberKind::key);
    kinds_.erase(repeated.begin(), repeated.end());
    scratch.logged.take("");
}

std::vector<Member*> MemberKinds::liveOn(Phone& phone, const MemberKind& kind) {
    std::vector<Member*> live;
    // Looked up anew for every input, since parts come and go; so it looks at the type first, which is quick.
    for (const Networked* part : phone.findAll<Networked>(Inactive::Include))
        if (&typeid(*part) == kind.type && part->netId()) live.push_back(part->members()[kind.place]);
    return live;
}

} // namespace rig
