/*
 * Lets the player select, drag and scale controls on a canvas and keeps the result in a layout
 * file. DragDrop turns touches into selection and movement, while CustomLayoutSetter holds the
 * selected control in `Target` and applies the scale slider to it. Slider values are relative to
 * `DefaultLayout`, so that must be captured before a stored layout is loaded over the controls.
 * Changes stay in the scene until SaveLayout writes them.
 */
#include "game/shell/layout_editor.h"

#include "engine/ui/canvas.h"
#include "game/common/constants.h"

#include <algorithm>

namespace game {

void CustomLayoutSetter::SaveLayout() {
    ControllUISaveSystem::SaveData(runtime(),
                                   ControllUIData::of(UIComponents, *CanvasRect, lookpadToggle->isOn()),
                                   Constants::CustomLayoutFileName);
}

void CustomLayoutSetter::ToDefaultLayout() {
    lookpadToggle->setOn(false);
    ControllUISaveSystem::LoadLayout(UIComponents, *CanvasRect, DefaultLayout);
    // Needs at least one entry in `UIComponents`, as front() of an empty list is undefined.
    SelectNewTarget(UIComponents.front());
}

void CustomLayoutSetter::SelectNewTarget(Ref<Rect> control) {
    const auto found = std::ranges::find(UIComponents, control);
    // A control outside the list leaves the present selection as it is.
    if (found == UIComponents.end()) return;
    Target = control;
    targetBackGround->object().setParent(&control->object(), Keep::LocalPose);
    targetBackGround->object().setLocalScale(Vec3(targetBackgroundScale));
    // `Scales` is read by the control's index in `UIComponents`, so both must keep the same order.
    // With a default scale of 0.8 and a present one of 1.2, the slider shows 1.5.
    targetDefaultScale = DefaultLayout.Scales.at(found - UIComponents.begin());
    scaleSlider->show(control->object().localScale().x / targetDefaultScale);
}

void CustomLayoutSetter::OnLookpadToggleChange() {
    // The look pad has to be the last entry of `UIComponents`.
    ControllUISaveSystem::anchorLookPad(*UIComponents.back(), lookpadToggle->isOn());
}

void CustomLayoutSetter::OnScaleSliderChange() {
    Target->object().setLocalScale(Vec3(targetDefaultScale * scaleSlider->value()));
}

void CustomLayoutSetter::onStart() {
    // The editor is built afresh as designed, which fits this window better than the default file may.
    DefaultLayout = ControllUIData::of(UIComponents, *CanvasRect, false);
    const auto own = ControllUISaveSystem::LoadData(runtime(), Constants::CustomLayoutFileName);
    ControllUISaveSystem::LoadLayout(UIComponents, *CanvasRect, own);
    // Without a stored layout the toggle shows off, which matches the false given to
    // `DefaultLayout` above.
    lookpadToggle->show(own && own->LeftLookpad);
    SelectNewTarget(UIComponents.front());
}

void CustomLayoutSetter::onDisable() {
    if (auto* loader = find<CustomLayoutLoader>()) loader->LoadLayout();
}

void DragDrop::onCreate() {
    auto& touch = PointerEvents::of(object());
    touch.down.connect(*this, [this](const PointerEvent&) {
        customLayoutSetter->SelectNewTarget(object().require<Rect>());
    });
    touch.beginDrag.connect(*this, [this](const PointerEvent&) { setLifted(true); });
    touch.drag.connect(*this, [this](const PointerEvent& event) { moveBy(event.delta); });
    touch.endDrag.connect(*this, [this](const PointerEvent&) { setLifted(false); });
}

void DragDrop::moveBy(Vec2 pixels) {
    auto& rect = object().require<Rect>();
    // Half the extent each way: a canvas of 800 by 400 allows x from -400 to 400 and y from -200
    // to 200.
    const Vec2 reach = customLayoutSetter->CanvasRect->extent() / 2.0f;
    // A control that left the screen could never be fetched back.
    rect.setLocalPosition(
        clamp(rect.localPosition() + pixels / object().getInParents<Canvas>()->scaleFactor(), -reach, reach));
}

void DragDrop::setLifted(bool isLifted) {
    auto& canvasGroup = object().require<CanvasGroup>();
    canvasGroup.alpha = isLifted ? 0.5f : 1;
    canvasGroup.blocksPointers = !isLifted;
}

} // namespace game
