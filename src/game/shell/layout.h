#pragma once

#include "engine/ui/rect.h"

#include <array>

namespace game {
using namespace engine;

/// The controls that a layout places; the last is the look pad.
using ControlList = std::vector<Ref<Rect>>;

struct ButtonPosition {
    /// From the canvas's middle, as fractions of its size.
    std::array<float, 2> positions{};
};

struct ControllUIData {
    std::vector<ButtonPosition> Buttons;
    std::vector<float> Scales;
    bool LeftLookpad = false;

    /// The layout as it stands.
    static ControllUIData of(const ControlList& controls, const Rect& canvas, bool leftLookpad);
    std::string encode() const;
    /// Nothing for another kind of record, too few scales, or numbers that are not finite.
    static std::optional<ControllUIData> decode(std::string_view bytes);
};

/// The layout files lie beside the persistent data folder.
struct ControllUISaveSystem {
    static Vec2 GetPositionNormalized(const Rect& target, const Rect& canvas);
    static void SetPositionFromNormalizedCoordinates(float x, float y, Rect& target, const Rect& canvas);

    /// A failure is logged.
    static void SaveData(Runtime& runtime, const ControllUIData& data, std::string_view fileName);
    static std::optional<ControllUIData> LoadData(Runtime& runtime, std::string_view fileName);
    /// With no data, the controls as they stand are saved as the default layout instead.
    static void LoadLayout(const ControlList& controls, const Rect& canvas,
                           const std::optional<ControllUIData>& data);
    static void anchorLookPad(Rect& lookPad, bool left);
};

/// On the HUD: applies the player's layout when it is shown, and again when the window changes its shape.
class CustomLayoutLoader : public Component {
public:
    ControlList UIComponents;
    Ref<Rect> CanvasRect;
    float loadDelay = 0.1f;

    void LoadLayout();

private:
    void onEnable() override { following.run(followWindow()); }
    Routine followWindow();

    RoutineSlot following{this};
};

} // namespace game
