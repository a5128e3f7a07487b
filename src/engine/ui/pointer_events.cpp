/*
 * Finds or adds an object's pointer events, and tells whether they respond, given the groups above
 * them.
 */
#include "engine/ui/pointer_events.h"

#include "engine/ui/rect.h"

namespace engine {

PointerEvents& PointerEvents::of(Object& object) {
    PointerEvents* events = object.get<PointerEvents>();
    return events ? *events : object.add<PointerEvents>();
}

bool PointerEvents::reacts() const {
    return isLive() && interactable && Placed::of(object()).interactable;
}

} // namespace engine
