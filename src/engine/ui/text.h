#pragma once

#include "engine/text/shaped_text.h"
#include "engine/ui/canvas.h"

namespace engine {

/// Points of a rectangle, as fractions of it: for alignments, anchors and pivots.
namespace align {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
} // namespace align

/// Plain text and how it is set. It is shaped only when it is drawn or measured.
class Lettering {
public:
    enum class Overflow {
        /// As large as `size`, and as much smaller as the box needs.
        Shrink,
        /// Cut off at the box. With `align::bottomLeft` the newest lines of a log stay in view, and the
        /// oldest paragraph in view is a whole one.
        Clip,
    };

    /// UTF-8. No markup is read, so what players type is safe to show.
    std::string text;
    /// The height of an em.
    float size = 24;
    Typeface typeface = Typeface::Regular;
    Vec2 alignment = align::center;
    bool wraps = true;
    Overflow overflow = Overflow::Shrink;
    /// In ems.
    float lineHeight = 1.3f;
    /// A copy behind the letters keeps them readable over a bright scene.
    Color shadow = kClear;
    /// Draws a caret before this character of a one-line text, and scrolls to it.
    std::optional<std::size_t> caret;
    Color caretColor;

protected:
    Vec2 measure(Runtime& runtime, float maxWidth);
    void paintLetters(Runtime& runtime, Painter& painter, const Area& box, Color color);
    std::size_t caretNear(Runtime& runtime, const Area& box, float x);

private:
    struct Fitting {
        Vec2 box, alignment;
        float size, lineHeight;
        bool wraps;
        Overflow overflow;

        bool operator==(const Fitting&) const = default;
    };

    const ShapedText& shaped(Runtime& runtime);
    void fit(Runtime& runtime, Vec2 box);
    float lineStart(const TextLine& line, const Area& box) const;

    ShapedText shaped_;
    std::string shapedText_;
    Typeface shapedTypeface_ = Typeface::Regular;
    std::optional<Fitting> fitting_;
    TextBlock block_;
    float fittedSize_ = 0;
};

/// Text in its object's rectangle on a canvas.
class Text : public Graphic, public Lettering {
public:
    /// What it needs at its full size: without wrapping, and at its rectangle's width.
    float preferredHeight();
    /// The caret position of a one-line text that is nearest to a point of its rectangle.
    std::size_t characterAt(Vec2 localPoint);

    void paint(Painter& painter, const Area& area) override;
};

/// Text in its object's x-y plane, read by looking along +z. `size` and `box` are in metres.
class WorldText : public FlatArt, public Lettering {
public:
    WorldText() { size = 0.1f; }

    Color color;
    /// Centred on the object.
    Vec2 box{2, 1};

    Space space() const override { return Space::World; }
    Bounds localBounds() const override { return {Vec3(box * -0.5f, 0), Vec3(box * 0.5f, 0)}; }
    const std::vector<FlatBatch>& batches() override;

private:
    std::vector<FlatBatch> batches_;
};

} // namespace engine
