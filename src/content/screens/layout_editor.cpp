#include "game/shell/layout_editor.h"

#include "content/avatar/player.h"
#include "content/kit/icons.h"
#include "content/screens/settings.h"
#include "game/player/pointer_capture.h"

#include <span>

namespace content {
using namespace widgets;
namespace {

Place placeOf(const Rect& rect) {
    return {rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition, rect.size};
}

/// The controls are copied from the HUD as it is designed, so the two lists cannot drift apart.
void addControls(Object& canvas, CustomLayoutSetter& setter) {
    const Object& player = canvas.runtime().world().prototype(templates::player);
    const ControlList& designed =
        Ref(player.getInChildren<CustomLayoutLoader>(Inactive::Include))->UIComponents;

    Object& lookArea =
        image(canvas, "look area", placeOf(*designed.back()), nullptr, theme::amber.withAlpha(0.08f))
            .object();
    label(lookArea, "Drag here to look around", at(align::bottom, {0, 30}, {420, 40}),
          {.size = theme::smallText, .color = theme::dimAmber});

    for (const Ref<Rect>& original : std::span(designed).first(designed.size() - 1)) {
        const Object* sign = original->object().descendant("icon");
        Rect& copy = roundFace(canvas, "edited " + original->object().name, placeOf(*original),
                               sign ? sign->require<Image>().texture : icons::ring);
        copy.object().add<CanvasGroup>();
        copy.object().add<PointerEvents>();
        copy.object().add<DragDrop>().customLayoutSetter = setter;
        setter.UIComponents.emplace_back(copy);
    }
    setter.UIComponents.emplace_back(lookArea.require<Rect>());
}

void addTools(Object& canvas, CustomLayoutSetter& setter) {
    Object& tools =
        group(panel(canvas, "tools", at(align::top, {0, -16}, {760, 200})).object(), "inside", stretch(16))
            .object();
    label(tools, "Drag a control to move it.", row(0, 32), {.size = theme::smallText, .color = theme::paper});
    label(tools, "Size", at(align::topLeft, {0, -38}, {110, theme::touchSize}), {.alignment = align::left});
    setter.scaleSlider =
        slider(tools, "control size", at(align::topLeft, {114, -38}, {250, theme::touchSize}), 0.6f, 1.8f);
    setter.scaleSlider->changed.connect([&setter](float) { setter.OnScaleSliderChange(); });
    setter.lookpadToggle =
        toggle(tools, "Look on the left", at(align::topRight, {0, -38}, {340, theme::touchSize}));
    setter.lookpadToggle->changed.connect([&setter](bool) { setter.OnLookpadToggleChange(); });

    constexpr Vec2 kButton{234, theme::touchSize};
    const auto close = [&editor = setter.object()] { editor.destroy(); };
    Button& save = button(tools, "Save", at(align::bottomLeft, {}, kButton), Emphasis::Primary);
    save.clicked.connect(setter, &CustomLayoutSetter::SaveLayout);
    save.clicked.connect(close);
    button(tools, "Reset", at(align::bottom, {}, kButton))
        .clicked.connect(setter, &CustomLayoutSetter::ToDefaultLayout);
    button(tools, "Cancel", at(align::bottomRight, {}, kButton)).clicked.connect(close);
}

} // namespace

void buildLayoutEditor(Builder& root) {
    constexpr int kAbovePanels = 20;
    makeModal(root);
    Image& backdrop =
        image(overlay(root, "canvas", kAbovePanels).object(), "backdrop", stretch(), nullptr, theme::ink);
    backdrop.blocksPointers = true;
    Object& canvas = backdrop.object();

    auto& setter = root.add<CustomLayoutSetter>();
    setter.CanvasRect = canvas.require<Rect>();
    setter.targetBackgroundScale = 1.2f;
    addControls(canvas, setter);
    setter.targetBackGround =
        image(canvas, "selection", stretch(), icons::ring, theme::paper).object().require<Rect>();
    addTools(canvas, setter);
}

} // namespace content
