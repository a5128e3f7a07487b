#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

#include <array>

namespace game {
using namespace engine;

/// What the scanner shows over this object. On or in an item it fills itself, a frame after its start.
class ScanMarkInfoHolder : public Component {
public:
    std::string Tittle;
    /// An empty line is hidden.
    std::string MainText;
    std::string BottomText;
    Color BackgroundColor{0, 1, 0, 1};
    int Value = 0;
    /// 0 for the scanner's own range.
    float MaxDistance = 0;
    /// Its value counts into the total.
    bool IsItem = false;
    /// It shows through walls.
    bool IgnoreRaycast = false;

private:
    void onStart() override;
    void describeItem();
};

/// Translates a mark when it starts.
class LocalizedScanMark : public Component {
public:
    Ref<ScanMarkInfoHolder> scanMark;
    /// For the title, the middle line and the bottom line; an empty key leaves its text alone.
    std::array<std::string, 3> localizationKeys;

private:
    void onStart() override;
};

} // namespace game
