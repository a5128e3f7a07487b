#pragma once

#include "engine/core/ref.h"

namespace engine {

/// A part of the engine that takes part in every frame. It joins its runtime when `shared` first makes it.
/// The hooks are listed in the order of the frame.
class System : public Tracked {
public:
    /// Take in network messages and web replies.
    virtual void receive() {}
    /// Advance by one physics step, after the components' step callbacks.
    virtual void simulate() {}
    /// Deliver pointer events, before the components' frame callbacks.
    virtual void point() {}
    /// Before the components' late callbacks.
    virtual void animate() {}
    virtual void send() {}
    virtual void draw() {}
    virtual void endFrame() {}

    /// The runtime is about to destroy its objects and end.
    virtual void shutDown() {}
};

} // namespace engine
