/*
 * Stacks rows into a column, and scrolls content by finger, wheel or momentum. Each way of
 * scrolling ends in `scrollTo`, which limits the offset and places the thumb. `onFrame` measures
 * the speed while the view is held and lets the content glide afterwards.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 64;
/// The share of its speed that flung content still has after a second.
constexpr float kGlide = 0.03f;
constexpr float kSpeedSmoothing = 0.5f;

} // namespace

void Column::arrange() {
    float height = 0;
    for (const Object* child : object().children()) {
        Rect* row = child->get<Rect>();
        if (!row || !child->isActiveSelf() || child->isDoomed()) continue;
        row->anchorMin.y = row->anchorMax.y = row->pivot.y = 1;
        if (Text* text = child->get<Text>()) row->size.y = text->preferredHeight();
        row->anchoredPosition.y = -height;
        height += row->size.y + spacing;
    }
    // The loop adds a spacing after the last row too: rows of 30 and 20 with spacing 8 sum to 66,
    // and 58 remain. Without rows this would be -8, hence the maximum.
    object().require<Rect>().size.y = std::max(0.0f, height - spacing);
}

ScrollView::ScrollView() {
    beginDrag.connect([this](const PointerEvent&) { isHeld_ = true; });
    drag.connect(*this, &ScrollView::follow);
    endDrag.connect([this](const PointerEvent&) { isHeld_ = false; });
}

void ScrollView::scrollTo(float offset) {
    const float whole = content->extent().y;
    const float inView = Placed::of(*content->object().parent()).area.size().y;
    content->anchoredPosition.y = clamp(offset, 0.0f, std::max(0.0f, whole - inView));
    if (!thumb) return;
    thumb->object().setActive(whole > inView);
    // With 100 of 400 in view at offset 100, the thumb spans 0.75 down to 0.5.
    thumb->anchorMax.y = 1 - fractionBetween(0, whole, this->offset());
    thumb->anchorMin.y = 1 - fractionBetween(0, whole, this->offset() + inView);
}

void ScrollView::scrollToEnd() {
    // Rows added in this frame would otherwise not count before the late update.
    if (Column* column = content->object().get<Column>()) column->arrange();
    scrollTo(INFINITY);
}

void ScrollView::turnWheel(float notches) {
    speed_ = 0;
    scrollTo(offset() - notches * kUnitsPerNotch);
}

void ScrollView::follow(const PointerEvent& event) {
    // Both points go through the same mapping, so their difference is the finger's way in content
    // units.
    const auto to = content->fromScreen(event.position),
               from = content->fromScreen(event.position - event.delta);
    if (to && from) scrollTo(offset() + to->y - from->y);
}

void ScrollView::onFrame() {
    const float elapsed = runtime().clock().realFrameLength;
    if (!content || elapsed <= 0) return;
    if (isHeld_) {
        speed_ = blend(speed_, (offset() - lastOffset_) / elapsed, kSpeedSmoothing);
    } else {
        scrollTo(offset() + speed_ * elapsed);
        // No movement means that an end was reached or the glide is over. The power makes the
        // slowing independent of the frame rate: two frames of 0.5 s slow it as much as one of 1
        // s.
        speed_ = offset() == lastOffset_ ? 0 : speed_ * std::pow(kGlide, elapsed);
    }
    lastOffset_ = offset();
}

} // namespace engine
