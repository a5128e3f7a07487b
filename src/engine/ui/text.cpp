/*
 * Shapes, breaks, shrinks and paints text, on canvases and in the world alike. `shaped` works
 * again only for a new text or typeface, `fit` only for a new shape, box or setting, while the
 * lines are placed at each painting. Shapes and line widths are in ems, and `fittedSize_` turns
 * them into the box's units. `lineStart` reads what `fit` left behind, so `fit` must come first.
 */
#include "engine/ui/text.h"

#include "engine/text/fonts.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

// In ems.
constexpr float kBaselineBelowMiddle = 0.36f;
constexpr float kCaretWidth = 0.08f, kCaretHeight = 1.1f;
constexpr Vec2 kShadowOffset{0.05f, -0.06f};

constexpr float kShrinkStep = 0.94f;
constexpr int kMostShrinkSteps = 40;
/// Smaller letters read better than a word cut in two, for this many steps.
constexpr int kStepsBeforeSplittingWords = 9;
// Keeps text whose box has just its measured size from being shrunk over a rounding error.
constexpr float kTolerance = 1.001f;

} // namespace

const ShapedText& Lettering::shaped(Runtime& runtime) {
    if (shaped_.empty() || shapedText_ != text || shapedTypeface_ != typeface) {
        shaped_ = runtime.shared<Fonts>().shape(text, typeface);
        shapedText_ = text;
        shapedTypeface_ = typeface;
        // The lines were broken from the old shape, so the next `fit` must not skip its work even
        // if the box is the same.
        fitting_.reset();
    }
    return shaped_;
}

Vec2 Lettering::measure(Runtime& runtime, float maxWidth) {
    if (text.empty()) return {};
    // Lines break in ems: a width of 240 at size 24 is 10 ems.
    const TextBlock block = breakLines(shaped(runtime), wraps ? maxWidth / size : INFINITY);
    return Vec2(block.width, float(block.lines.size()) * lineHeight) * size;
}

void Lettering::fit(Runtime& runtime, Vec2 box) {
    const ShapedText& paragraphs = shaped(runtime);
    const Fitting wanted{box, alignment, size, lineHeight, wraps, overflow};
    // Stores the new settings and compares the old ones in one go. `shaped` must run before this,
    // as it may have cleared them.
    if (std::exchange(fitting_, wanted) == wanted) return;
    fittedSize_ = size;
    for (int step = 0;; ++step, fittedSize_ *= kShrinkStep) {
        // Shrinking widens the room instead of changing the shape: a box 240 wide holds 10 ems at
        // size 24, and about 10.6 after one step to 22.56.
        const Vec2 room = box / fittedSize_;
        block_ = breakLines(paragraphs, wraps ? room.x : INFINITY);
        const bool fits = block_.width <= room.x * kTolerance &&
                          float(block_.lines.size()) * lineHeight <= room.y * kTolerance &&
                          (!block_.splitsWord || step >= kStepsBeforeSplittingWords);
        // After 40 steps, at about 8% of `size`, the text is accepted even if it still does not
        // fit.
        if (fits || overflow != Overflow::Shrink || step == kMostShrinkSteps) break;
    }
    // Cut off at the top, as a log is, the text keeps only whole paragraphs.
    if (overflow == Overflow::Clip && alignment.y == 0 && lineHeight > 0)
        keepLastWholeParagraphs(block_, std::size_t(box.y / fittedSize_ / lineHeight * kTolerance));
}

float Lettering::lineStart(const TextLine& line, const Area& box) const {
    // Wherever the block stands, the lines of a right-to-left text are flush at its right.
    const float width = line.startsAtRight && alignment.x == 0 ? block_.width : line.width;
    // For most lines the last term is zero. A right-to-left line of 3 ems in a block of 5, at size
    // 20 and alignment 0, starts 40 from the left and so ends at 100, level with the widest line.
    const float start =
        box.min.x + (box.size().x - width * fittedSize_) * alignment.x + (width - line.width) * fittedSize_;
    if (!caret) return start;
    const float caretEnd = start + (caretOffset(shaped_.front(), *caret) + kCaretWidth) * fittedSize_;
    // Slides the line left just far enough to show the whole caret, and not at all if it is
    // already inside.
    return start - std::max(0.0f, caretEnd - box.max.x);
}

std::size_t Lettering::caretNear(Runtime& runtime, const Area& box, float x) {
    fit(runtime, box.size());
    const Paragraph& paragraph = shaped_.front();
    const float wanted = (x - lineStart(block_.lines.front(), box)) / fittedSize_;
    const auto miss = [&](std::size_t index) { return std::abs(caretOffset(paragraph, index) - wanted); };
    std::size_t nearest = 0;
    // The index may equal the number of characters, which is the place after the last one. On a
    // tie the later place wins.
    for (std::size_t index = 1; index <= paragraph.characters.size(); ++index)
        if (miss(index) <= miss(nearest)) nearest = index;
    return nearest;
}

void Lettering::paintLetters(Runtime& runtime, Painter& painter, const Area& box, Color color) {
    if ((text.empty() && !caret) || box.isEmpty() || size <= 0) return;
    fit(runtime, box.size());
    // The clip is in the batches' space, so the box is mapped there first.
    if (overflow == Overflow::Clip) painter.clip = painter.clip.overlap(painter.mapping(box));

    const float step = lineHeight * fittedSize_;
    const float height = float(block_.lines.size()) * step;
    // With y up, the first line is the highest. In a box from 0 to 100, two lines of step 20 at
    // alignment 0.5 have their middles at 30 + 40 - 10 = 60 and at 40.
    const float firstMiddle = box.min.y + (box.size().y - height) * alignment.y + height - step / 2;
    float middle = firstMiddle;
    for (const TextLine& line : block_.lines) {
        const Vec2 pen(lineStart(line, box), middle - kBaselineBelowMiddle * fittedSize_);
        middle -= step;
        // Written first, so that the letters cover it, and faded along with them.
        if (shadow.a > 0)
            painter.write(line, pen + kShadowOffset * fittedSize_, fittedSize_,
                          shadow.withAlpha(shadow.a * color.a));
        painter.write(line, pen, fittedSize_, color);
    }
    if (caret) {
        const Vec2 foot(lineStart(block_.lines.front(), box) +
                            caretOffset(shaped_.front(), *caret) * fittedSize_,
                        firstMiddle - kCaretHeight * fittedSize_ / 2);
        painter.fill({foot, foot + Vec2(kCaretWidth, kCaretHeight) * fittedSize_}, caretColor);
    }
}

float Text::preferredHeight() {
    // Only the width of the area is used, so `Column` can set the height from the result without
    // feeding it back.
    return measure(runtime(), Placed::of(object()).area.size().x).y;
}

std::size_t Text::characterAt(Vec2 localPoint) {
    return text.empty() ? 0 : caretNear(runtime(), Placed::of(object()).area, localPoint.x);
}

void Text::paint(Painter& painter, const Area& area) {
    paintLetters(runtime(), painter, area, color);
}

const std::vector<FlatBatch>& WorldText::batches() {
    Painter painter(*this, batches_);
    paintLetters(runtime(), painter, {box * -0.5f, box * 0.5f}, color);
    return batches_;
}

} // namespace engine
