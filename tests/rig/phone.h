#pragma once

#include "engine/net/memory_network.h"
#include "engine/net/network.h"
#include "game/sync/local_player.h"
#include "rig/fingers.h"

namespace game {
class InventoryItem;
}

namespace rig {

class Crew;

struct PhoneOptions {
    std::string version = "1.0";
    /// The stored player id; by default each phone has its own.
    int playerId = 0;
    /// A folder that outlives the phone, for restarts.
    std::string profile;
    /// Called before the game boots: to provide devices, or to store settings.
    std::function<void(TestRuntime&)> prepare;
};

/// One player's phone with the whole game on it. It acts through the touch controls alone, while the other
/// phones of its crew keep running. An action that cannot be done throws.
class Phone : public TestRuntime {
public:
    Phone(Crew& crew, int number, std::uint64_t seed, const PhoneOptions& options);

    Crew& crew;
    /// Delay, stall or count its traffic here.
    MemoryNetwork::Device& link;
    Fingers fingers;
    /// "Ada", "Bram", "Cleo", ...
    const std::string nickname;

    // The menu.

    Phone& host();
    /// Returns when the attempt has ended, one way or the other.
    Phone& join();
    /// Through the pause panel.
    Phone& leaveGame();

    // Walking. A `thing` is the name of an object; of several, the nearest active one counts.

    Phone& lookAt(Vec3 point);
    Phone& lookAt(std::string_view thing) { return lookAt(middleOf(object(thing))); }
    /// In a straight line, until the player is horizontally within `reach`.
    Phone& walkTo(Vec3 point, float reach = 0.3f);
    /// Until it is within arm's reach.
    Phone& walkTo(std::string_view thing);
    /// Round whatever is in the way, by the host's navigation mesh.
    Phone& hikeTo(Vec3 point);
    /// The same in the facility: it opens the doors on its way, and gets as near as it can.
    Phone& exploreTo(Vec3 goal, float reach);
    /// Pushes the stick for a while: x to the right, y forward.
    Phone& steer(Vec2 stick, float seconds);
    /// Walks up to it, looks at it, and taps the use button, or holds it for what needs that.
    Phone& use(std::string_view thing) { return use(object(thing)); }
    Phone& use(Object& thing);
    Phone& tap(std::string_view widget);

    /// Sets the stage: puts the player's soles there.
    Phone& placeAt(Vec3 ground);

    // Items.

    /// The nearest one of that name that nobody carries.
    Phone& pickUp(std::string_view itemName);
    Phone& drop();
    /// From 1 to 4.
    Phone& select(int slot);
    Phone& useItem(float holdSeconds = 0);
    /// Null when its hands are empty.
    game::InventoryItem* heldItem();
    /// This phone's copy of another phone's item.
    game::InventoryItem& copyOf(const game::InventoryItem& item);

    // What the player sees.

    /// The text of that widget, or of the first one below it.
    std::string text(std::string_view widget);
    /// Some text on a screen holds these words.
    bool shows(std::string_view words);
    /// Drawn only when SALVAGE_SHOTS names a folder.
    Phone& picture(const std::string& name);

    Object& object(std::string_view thing);
    /// The middle of its collider, if it has one.
    static Vec3 middleOf(const Object& thing);
    Network& network() { return shared<Network>(); }
    bool isInGame() { return network().localPlayer() != nullptr; }
    /// The controller object of its own player, and this phone's copy of another phone's.
    Object& body() { return bodyOf(*this); }
    Object& bodyOf(Phone& other);
    Vec3 position() { return body().position(); }

    /// A component of its own player object.
    template <class T>
    T& mine() {
        return *Ref(game::ofLocalPlayer<T>(*this));
    }
    /// The oldest one in its scenes, active or not.
    template <class T>
    T& the() {
        return *Ref(find<T>(Inactive::Include));
    }

private:
    Phone& openLocalPlay();
    /// How far to turn right and up to face the point, in degrees.
    Vec2 aimError(Vec3 point);
    game::InventoryItem& nearestLooseItem(std::string_view itemName);
    void pushStick(Vec2 stick);
};

} // namespace rig
