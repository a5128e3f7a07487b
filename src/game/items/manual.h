#pragma once

#include "game/items/item.h"

namespace game {

/// On the manual item: its pages are on the HUD for as long as it is in the local player's hands.
class Manual : public Component {
public:
    /// The object with the `ManualUITag`, whose children are the pages; found when first needed.
    Ref<Object> manualUI;

    void manualUIActivity(bool state);
    /// After the last page comes the first.
    void turnPage();

private:
    void onFrame() override;
    void onDisable() override { manualUIActivity(false); }

    bool isOpen = false;
};

/// On the ship: in orbit, the host lays a manual here whenever the crew has none.
class ManualSupply : public Networked {
public:
    std::string itemName;

private:
    void onStartServer() override { runDetached(keepSupplied()); }
    Routine keepSupplied();
};

} // namespace game
