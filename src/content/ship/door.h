#pragma once

#include "content/kit/builder.h"

namespace content {

struct ShipDoor {
    Builder frame;
    /// These two move it on this phone alone; whatever moves it, anywhere, runs them on every phone.
    Event& opens;
    Event& closes;
    /// What the buttons run, on the phone that pushes one.
    Event& openForAll;
    Event& closeForAll;
};

/// The sliding door in the rear wall, with buttons inside and out. It starts closed.
ShipDoor buildShipDoor(Builder ship);

} // namespace content
