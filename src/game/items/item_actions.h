#pragma once

#include "game/common/event.h"

namespace game {

/// On an item's own object: the local player takes it.
class ActionPickUpItem : public PlainAction {
public:
    void StartAction() override;
};

/// Empties the local player's slots.
class ActionDropAllItems : public PlainAction {
public:
    bool onlyDestroyItems = false;

    void StartAction() override;
};

/// On this phone, every item stays where it is.
class ActionFreezeItems : public PlainAction {
public:
    void StartAction() override;
};

/// Fills the battery on the local player's bar.
class ActionRechargeBattery : public PlainAction {
public:
    void StartAction() override;
};

} // namespace game
