#pragma once

#include "engine/net/networked.h"
#include "game/common/event.h"

namespace game {

/// Raised on the host when its player leaves, with the words for the others; one for each phone (`shared`).
struct HostFarewell : Signal<std::string> {};

/// On the root of every player object: the places that other things attach to.
class InfoItemHolder : public Networked {
public:
    static constexpr float kStandingHeight = 0.83f;

    /// In the hands.
    Ref<Object> ItemHolder;
    Ref<Object> Head;
    Ref<Object> NickName;
    /// The head of the visible figure.
    Ref<Object> ArmatureHead;
    /// Where items are worn.
    std::vector<Ref<Object>> ActiveItemsPoints;
    Synced<float> currentHeight{this, kStandingHeight, &InfoItemHolder::NewHeadHeight, Sender::Owner};

    void SetCurrentHeight() { NewHeadHeight(currentHeight, currentHeight); }
    /// The leave button.
    void Disconnect();

private:
    void onStartClient() override { object().keepAcrossLoads(); }
    void NewHeadHeight(float before, float height);
};

/// The local player's hold point; the other copies drop it.
class ItemHoldTag : public Networked {
    void onStartClient() override {
        if (!isLocalPlayer()) remove();
    }
};

/// Runs one event on the local player's copy and another on everybody else's.
class RunLocalEvent : public Networked {
public:
    Ref<Event> localEvent;
    Ref<Event> remoteEvent;
    bool runOnStart = true;

    void Action() { callIfSet(isLocalPlayer() ? localEvent : remoteEvent); }

private:
    void onStartClient() override {
        if (runOnStart) Action();
    }
};

} // namespace game
