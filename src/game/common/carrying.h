#pragma once

#include "engine/scene/object.h"

namespace game {
using namespace engine;

/// What the rules below the items know of an item.
class Carriable {
public:
    /// Its visible part, which moves into the holder's hand.
    virtual Object* heldMesh() const = 0;

protected:
    ~Carriable() = default;
};

/// What the rules below the items know of the local player's inventory.
class Carrier {
public:
    virtual bool carriesHeavyItem() const = 0;
    /// False while the item in the hands keeps them off a ladder.
    virtual bool canClimb() const = 0;
    virtual void limitPickUp(bool state) = 0;

protected:
    ~Carrier() = default;
};

} // namespace game
