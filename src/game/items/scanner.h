#pragma once

#include "engine/audio/sound_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/event.h"
#include "game/items/scan_mark.h"

namespace game {

/// Puts labels over the marked things that the local player can see.
class ScanForItems : public Component {
public:
    float scanIntervals = 1.5f;
    float scanDistance = 2;
    /// For a scan that comes too early.
    Ref<SoundSource> errorScanAudio;
    Ref<Event> scanEvent;
    /// Has an `ItemsStatUI` on its root.
    Template itemInfoUIPrefab;
    /// Within the player's capsule.
    Ref<Object> startPoint;
    Ref<Object> parentForUIStats;
    Ref<Text> totalAmount;
    /// What blocks sight, and the player.
    LayerMask layerMask;
    std::string totalText = "total:";

    void Scan();

private:
    bool isInSight(const ScanMarkInfoHolder& mark) const;

    float lastTimeScan = -INFINITY;
};

/// One label. It follows its mark across the screen until that is out of view or its time is up.
class ItemsStatUI : public Component {
public:
    Ref<Text> titleTMP;
    Ref<Text> mainTextTMP;
    Ref<Text> bottomTextTMP;
    float timeToDestroy = 3;
    /// The share of the screen's width that it takes when near, and its width as built.
    float screenSpaceSize = 0.14f;
    float panelWidth = 173;
    /// How far the title moves when there is no middle line.
    float titeleDown = -3.2f;
    Ref<Image> backgroundImage;
    Ref<Object> target;

    void Init(const ScanMarkInfoHolder& infoMark, float distanceScale);

private:
    void onLateFrame() override { follow(); }
    void follow();
    void keepCardOnScreen();

    /// Where the card was built to be, before it is kept on the screen.
    Vec2 cardPlace;
};

} // namespace game
