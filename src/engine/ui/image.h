#pragma once

#include "engine/ui/canvas.h"

namespace engine {

struct Sprite;

/// A texture, or a plain colour, over its object's rectangle.
class Image : public Graphic {
public:
    enum class Fill { FromLeft, FromBottom, Clockwise };

    Texture texture = nullptr;
    /// Shown in place of `texture` when set.
    SharedTexture liveTexture;
    /// Above 0 the texture is cut in nine: a third of it on each side becomes a border this many units
    /// wide, and the rest stretches.
    float border = 0;
    /// Leaves out the middle of the nine: drawing clear pixels takes as long as drawing any others.
    bool isHollow = false;
    /// How much of it shows, from 0 to 1. An image with a border shrinks, and cannot fill clockwise.
    float fillAmount = 1;
    Fill fill = Fill::FromLeft;

    void paint(Painter& painter, const Area& area) override;

private:
    void paintSliced(Painter& painter, const Sprite& sprite, const Area& area) const;
};

} // namespace engine
