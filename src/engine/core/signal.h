#pragma once

#include "engine/core/ref.h"

#include <functional>
#include <vector>

namespace engine {

/// A list of handlers, called in the order in which they were connected.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    /// For a handler that cannot outlive anything it uses.
    void connect(Handler handler) { slots_.push_back({std::move(handler), {}}); }

    /// The handler goes away with its owner.
    void connect(const Tracked& owner, Handler handler) {
        std::erase_if(slots_, [](const Slot& slot) { return slot.isExpired(); });
        slots_.push_back({std::move(handler), owner.life()});
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void connect(Owner& owner, Method method) {
        connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void disconnect(const Tracked& owner) {
        std::erase_if(slots_, [&](const Slot& slot) { return slot.owner == owner.life(); });
    }

    void clear() { slots_.clear(); }

    bool hasHandlers() const {
        for (const Slot& slot : slots_)
            if (!slot.isExpired()) return true;
        return false;
    }

    /// Handlers may connect and disconnect meanwhile; that counts from the next call on.
    void operator()(Args... args) const {
        for (const Slot& slot : std::vector<Slot>(slots_))
            if (!slot.isExpired()) slot.handler(args...);
    }

private:
    struct Slot {
        Handler handler;
        LifeToken owner;

        bool isExpired() const { return owner != LifeToken{} && !owner.isAlive(); }
    };

    std::vector<Slot> slots_;
};

} // namespace engine
