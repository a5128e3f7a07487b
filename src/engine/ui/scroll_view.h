#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/rect.h"

namespace engine {

/// Puts its object's active children one below the other, and makes its rectangle as high as they are.
/// A child that is a text is as high as its lines.
class Column : public Component {
public:
    float spacing = 8;

    void arrange();

private:
    void onLateFrame() override { arrange(); }
};

/// A window on content that is higher than it, moved by dragging and by the wheel.
class ScrollView : public PointerEvents {
public:
    ScrollView();

    /// Hangs from the top of its parent, which clips it.
    Ref<Rect> content;
    /// Optional: spans the part of its parent's height that stands for what is in view.
    Ref<Rect> thumb;

    /// How far the content is moved up.
    float offset() const { return content->anchoredPosition.y; }
    /// Stops at the content's ends.
    void scrollTo(float offset);
    void scrollToEnd();
    void turnWheel(float notches);

private:
    void onFrame() override;
    void follow(const PointerEvent& event);

    bool isHeld_ = false;
    float lastOffset_ = 0;
    float speed_ = 0;
};

} // namespace engine
