#pragma once

#include "game/items/item.h"

#include <map>

namespace game {

/// The item templates by name, and the host's ways of making and unmaking items.
class AllSpawnableItems : public Networked {
public:
    std::map<std::string, Template> PrefabsByName;
    std::vector<Template> Prefabs;
    /// The ground.
    LayerMask layerMask{Layer::Default};

    /// Null while there is none.
    static AllSpawnableItems* instance(Runtime& runtime) { return runtime.shared<Registered>().one.get(); }

    /// The ground below the point, or the point itself when there is none.
    Vec3 GetHitPoint(Vec3 startPoint) const;

    /// On the host: a new item on every peer, resting on that point of the ground. Null for an unknown name.
    InventoryItem* spawn(const std::string& itemName, Vec3 groundPoint, Quat rotation = {});
    /// On the host: swaps the item for a fresh copy that eases onto the ground below the point.
    void replace(Ref<Object> item, Vec3 dropPosition);
    /// Destroys what belongs to the ship, bodies apart. It does nothing on a client.
    void CmdDestroyAllInventoryItems(bool destroyTools);

    Command<Ref<Object>, Vec3> CmdDropItem{this, Sender::AnyClient, &AllSpawnableItems::replace};
    Command<Ref<Object>> CmdDestroyItem{this, Sender::AnyClient, &AllSpawnableItems::destroyItem};

private:
    struct Registered {
        Ref<AllSpawnableItems> one;
    };

    void onEnable() override;
    void destroyItem(Ref<Object> item);
    Vec3 scatter(Vec3 ground) const;
    Routine ease(Ref<Object> item, Vec3 target);
};

} // namespace game
