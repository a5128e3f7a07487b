/*
 * Collects the `Networked` parts below an object into one ordered list, once, and runs callbacks
 * over them or their variables.
 */
#include "engine/net/identity.h"

#include "engine/net/networked.h"

namespace engine {

void Identity::onDestroy() {
    shared<Network>().forget(*this);
}

void Identity::bind() {
    if (std::exchange(bound_, true)) return;
    // Taken now, because the rules are free to rename the object later.
    templateName_ = object().name;
    bindBelow(object());
}

void Identity::bindBelow(Object& holder) {
    for (const auto& component : holder.components())
        if (auto* part = dynamic_cast<Networked*>(component.get())) {
            part->identity_ = this;
            // The place is the part's index in `parts_` and travels in messages, so entries are
            // never erased; a removed part leaves a null reference.
            part->place_ = std::uint32_t(parts_.size());
            parts_.emplace_back(part);
        }
    // A child with an `Identity` of its own gathers its own parts.
    for (Object* child : holder.children())
        if (!child->get<Identity>()) bindBelow(*child);
}

void Identity::tellParts(void (Networked::*callback)()) {
    for (const Ref<Networked>& part : parts_)
        if (part) part->guarded([&] { (*part.*callback)(); });
}

void Identity::forEachVariable(const std::function<void(Member&)>& visit) const {
    for (const Ref<Networked>& part : parts_)
        if (part)
            for (Member* member : part->members())
                if (member->kind() == MessageKind::Variable) visit(*member);
}

} // namespace engine
