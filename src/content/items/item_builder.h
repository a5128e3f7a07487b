#pragma once

#include "content/items/look.h"
#include "content/kit/wires.h"
#include "game/items/item.h"

namespace content {

/// From the right hand's joint to the middle of what it grips, with the fingers ahead and the thumb up.
inline constexpr Vec3 kPalmFromWrist{-0.035f, 0, 0.04f};

/// How an item is carried. Points and angles of the item are in the space of its look.
struct Hold {
    /// What lies in the right palm.
    Vec3 grip;
    /// How the item is turned, as its holder sees it.
    Vec3 turn;
    /// Where the right hand is before the holder's eyes. An arm reaches about 0.6 m ahead.
    Vec3 hand{0.27f, -0.21f, 0.5f};
    /// The right hand's angles. At zero the fingers point ahead and the thumb is up.
    Vec3 wrist;
    /// What lies in the left palm, if anything.
    std::optional<Vec3> leftGrip;
};

/// Before the chest, with `grip` in the right hand and its mirror image in the left.
Hold inBothHands(Vec3 grip, float belowEyes = 0.28f);

struct ItemFacts {
    /// A tool has none.
    int value = 0;
    float weight = 0;
    bool isHeavy = false;
    /// When it hits something.
    Sound clatter = nullptr;
    Hold hold;
};

/// Hand triggers for `InventoryItem::commonAnimation`.
namespace gestures {
inline constexpr const char* shake = "shake";
inline constexpr const char* press = "press";
/// The hand stays up until the strike.
inline constexpr const char* raise = "raise";
inline constexpr const char* strike = "strike";
} // namespace gestures

/// Indices for `InventoryItem::parentIndex`.
namespace worn {
inline constexpr int onChest = 0, onBack = 1;
}

/// An item as the thing that it is sees it.
struct ItemParts {
    /// Stays active, and out of the hand: events, sounds and networked components go here.
    Builder root;
    /// Goes into the hand, and is hidden in a slot that is not selected. In the space of the look.
    Builder model;
    InventoryItem& item;
    /// Runs on the phone that picks it up; `root.extend` adds to it.
    Event& onPickUp;

    /// Using it makes this noise, which monsters hear.
    void soundsWhenUsed(Sound clip, float range, std::string gesture) const;
    /// Gives it a battery that lasts so many seconds, and a switch. `works` is active while both allow it.
    /// The switch is `works`' parent, so it must have that object to itself.
    void runsOnBattery(float seconds, Builder works) const;
};

/// Makes the root an item that can be picked up, scanned, dropped and saved under its template's name.
/// Its origin is the middle of the look, and its collider the box around that.
ItemParts buildItem(Builder root, const Look& look, Texture icon, const ItemFacts& facts);

template <Look (*Describe)()>
ItemParts buildItem(Builder root, const ItemFacts& facts) {
    return buildItem(root, Describe(), [] { return paintIcon(Describe()); }, facts);
}

} // namespace content
