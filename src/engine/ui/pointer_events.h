#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// Positions are window pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    /// Since this finger's last event.
    Vec2 delta;
};

/// Makes its object's rectangle touchable. Calling a signal raises it as a finger would.
class PointerEvents : public Component {
public:
    using Event = Signal<const PointerEvent&>;

    /// Every `down` is followed by an `up`, also when the object is deactivated meanwhile.
    Event down, up;
    /// After `up`, when the finger is lifted on the object that it pressed.
    Event click;
    /// A finger that is down comes onto the object, or leaves it.
    Event enter, exit;
    /// Without handlers for `drag`, a drag goes to the nearest parent that has some, and ends the press.
    Event beginDrag, drag, endDrag;

    /// Off: it still stops touches, but does not react.
    bool interactable = true;

    /// The object's own, which is added if need be.
    static PointerEvents& of(Object& object);

    /// Live and interactable, in no group that is not.
    bool reacts() const;
};

} // namespace engine
