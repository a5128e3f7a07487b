/*
 * Maps layer names to layers, sets which layers collide, and moves whole object trees to another
 * layer.
 */
#include "game/common/layers.h"

#include "engine/physics/physics.h"
#include "game/common/constants.h"

namespace game {

std::optional<Layer> layers::byName(std::string_view name) {
    constexpr std::pair<std::string_view, Layer> kNames[] = {
        {Constants::DefaultLayerName, kDefault},
        {"Volume", kVolume},
        {Constants::EventLayerName, kEvent},
        {Constants::ItemLayerName, kItems},
        {Constants::NotActiveItemsLayerName, kNotActiveItems},
        {"Player", kPlayer},
        {"Enemy", kEnemy},
        {"OwnBody", kOwnBody},
    };
    // The match is exact, case included: "Enemy" is found and "enemy" is not.
    for (const auto& [known, layer] : kNames)
        if (known == name) return layer;
    return std::nullopt;
}

void layers::setUpMatrix(Runtime& runtime) {
    auto& physics = runtime.shared<Physics>();
    // Loot must never trip a player or a monster, nor pile up and jitter.
    for (const Layer item : {kEvent, kItems, kNotActiveItems})
        for (const Layer other : {kEvent, kItems, kNotActiveItems, kPlayer, kEnemy})
            physics.setLayersMeet(item, other, false);
    // Monsters pass through players and through one another, so neither can block the other's way
    // by physics.
    physics.setLayersMeet(kEnemy, kPlayer, false);
    physics.setLayersMeet(kEnemy, kEnemy, false);
}

void changeLayerRecursively(Object& top, Layer layer) {
    // Tested before anything changes, so a tagged object ends the descent: it and its children
    // keep their layers, while its siblings are still changed.
    if (top.get<donotChangeLayerTag>()) return;
    top.setLayer(layer);
    for (Object* child : top.children()) changeLayerRecursively(*child, layer);
}

} // namespace game
