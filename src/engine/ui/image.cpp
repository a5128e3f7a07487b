/*
 * Paints a texture or plain colour over a rectangle, as one piece, nine slices or a sector.
 * `paint` first picks a sprite suited to the pixels it will cover, then the shape; a border takes
 * precedence over a clockwise fill.
 */
#include "engine/ui/image.h"

#include "engine/ui/atlas.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

constexpr int kSlices = 3;

/// From twelve o'clock, in one triangle for each eighth of the turn.
void paintSector(Painter& painter, const Sprite& sprite, const Area& area, Color color, float amount) {
    constexpr float kEighth = 0.125f;
    // Stretches the direction until it meets the edge of the unit square: an eighth of a turn
    // gives the corner (1, 1).
    const auto onRim = [](float turn) {
        const Vec2 direction(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    // The square's corners lie on eighths, so no triangle cuts one off. An amount of 0.3 takes
    // three, the last from 0.25 to 0.3.
    for (int eighth = 0; float(eighth) * kEighth < amount; ++eighth) {
        const float from = float(eighth) * kEighth;
        const Vec2 corners[] = {Vec2(0.5f), onRim(from), onRim(std::min(from + kEighth, amount))};
        painter.drawPiece(sprite, area, color, corners);
    }
}

} // namespace

void Image::paint(Painter& painter, const Area& area) {
    const float amount = clamp01(fillAmount);
    if (color.a <= 0 || !(amount > 0)) return;
    // A border shows a third of the texture, so the whole counts as three: 10 units at 2 pixels
    // each ask for 60 pixels.
    const Vec2 shownPixels = (border > 0 ? Vec2(border * kSlices) : area.size()) * painter.pixelsPerUnit();
    const Sprite sprite =
        liveTexture ? Sprite{liveTexture, {Vec2(0), Vec2(1)}} : painter.atlas().image(texture, shownPixels);
    const Area shown{Vec2(0), fill == Fill::FromBottom ? Vec2(1, amount) : Vec2(amount, 1)};
    if (border > 0)
        paintSliced(painter, sprite, area.part(shown));
    else if (fill == Fill::Clockwise)
        paintSector(painter, sprite, area, color, amount);
    else
        painter.draw(sprite, area.part(shown), color, shown);
}

void Image::paintSliced(Painter& painter, const Sprite& sprite, const Area& area) const {
    // At most half the area: 12 units with a border of 10 get rims of 6, and `draw` skips the
    // empty middle.
    const Vec2 rim = glm::min(Vec2(border), area.size() * 0.5f);
    const Vec2 cuts[] = {area.min, area.min + rim, area.max - rim, area.max};
    for (int y = 0; y < kSlices; ++y) {
        for (int x = 0; x < kSlices; ++x) {
            if (isHollow && x == 1 && y == 1) continue;
            painter.draw(sprite, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, color,
                         {Vec2(x, y) / float(kSlices), Vec2(x + 1, y + 1) / float(kSlices)});
        }
    }
}

} // namespace engine
