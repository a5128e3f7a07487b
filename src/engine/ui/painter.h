#pragma once

#include "engine/render/flat_art.h"
#include "engine/text/shaped_text.h"
#include "engine/ui/geometry.h"

#include <span>

namespace engine {

class Atlas;
struct Sprite;

/// Turns rectangles and glyphs into the batches of one piece of flat art.
class Painter {
public:
    /// Empties `batches` first.
    Painter(const FlatArt& art, std::vector<FlatBatch>& batches);

    /// From the space in which shapes are given to that of the batches.
    Mapping mapping;
    /// In the batches' space.
    Area clip = Area::everything();
    float alpha = 1;

    Atlas& atlas() const { return atlas_; }
    /// About how many window pixels one unit covers.
    float pixelsPerUnit() const { return pixelsPerOutputUnit_ * length(mapping.yAxis); }

    void fill(const Area& area, Color color);
    /// Stretches the `part` of a sprite, given in fractions, over `area`.
    void draw(const Sprite& sprite, const Area& area, Color color, const Area& part = {Vec2(0), Vec2(1)});
    /// Draws the convex piece of the stretched sprite whose corners are given in fractions.
    void drawPiece(const Sprite& sprite, const Area& area, Color color, std::span<const Vec2> corners);
    /// `pen` is the left end of the baseline.
    void write(const TextLine& line, Vec2 pen, float size, Color color);

private:
    void addPolygon(const SharedTexture& page, std::span<const FlatVertex> corners);
    FlatVertex vertex(Vec2 point, Vec2 uv, Color color) const;

    Atlas& atlas_;
    std::vector<FlatBatch>& batches_;
    bool isOnScreen_;
    float pixelsPerOutputUnit_;
};

} // namespace engine
