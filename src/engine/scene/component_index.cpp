#include "engine/scene/component_index.h"

#include "engine/scene/component.h"

#include <unordered_map>

namespace engine {

struct ComponentIndex::Lists {
    struct List {
        Cast cast;
        std::vector<Entry> entries;

        bool offer(Component& component) {
            void* typed = cast(component);
            if (typed) entries.push_back({&component, &component.object(), typed});
            return typed != nullptr;
        }
    };

    std::vector<Component*> all;
    std::unordered_map<const void*, List> bySearchedType;
    /// Which lists take a concrete type, so that a new component is not tried against every list.
    std::unordered_map<const std::type_info*, std::vector<List*>> byConcreteType;
};

ComponentIndex::ComponentIndex() : lists_(std::make_unique<Lists>()) {}

ComponentIndex::~ComponentIndex() = default;

const std::vector<Component*>& ComponentIndex::all() const {
    return lists_->all;
}

void ComponentIndex::add(Component& component) {
    lists_->all.push_back(&component);
    const auto [takers, isNewType] = lists_->byConcreteType.try_emplace(&typeid(component));
    if (!isNewType) {
        for (Lists::List* list : takers->second) list->offer(component);
        return;
    }
    for (auto& [key, list] : lists_->bySearchedType)
        if (list.offer(component)) takers->second.push_back(&list);
}

void ComponentIndex::dropExpired() {
    std::erase_if(lists_->all, [](const Component* component) { return !component->life().isAlive(); });
    for (auto& [key, list] : lists_->bySearchedType)
        std::erase_if(list.entries, [](const Entry& entry) { return !entry.component->life().isAlive(); });
}

const std::vector<ComponentIndex::Entry>& ComponentIndex::entries(const void* key, Cast cast) {
    const auto [found, isNew] = lists_->bySearchedType.try_emplace(key);
    Lists::List& list = found->second;
    if (isNew) {
        list.cast = cast;
        // A first search meets every component in the world, of a few hundred types; a failed cast costs a
        // walk of the class tree, whereas each type either takes the cast or does not.
        std::unordered_map<const std::type_info*, bool> takes;
        for (Component* component : lists_->all) {
            const auto [known, isNewType] = takes.try_emplace(&typeid(*component));
            if (isNewType)
                known->second = list.offer(*component);
            else if (known->second)
                list.offer(*component);
        }
        lists_->byConcreteType.clear();
    }
    return list.entries;
}

} // namespace engine
