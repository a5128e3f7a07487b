/*
 * Measures looks and paints their icons with a small software rasterizer. The shapes are posed,
 * scaled to the grid and lit at their corners, then filled as triangles against a depth buffer at
 * twice the icon's resolution, and finally averaged down to pixels.
 */
#include "content/items/look.h"

namespace content {
namespace {

constexpr int kIconSize = 96;
/// Samples along each side of a pixel.
constexpr int kSamples = 2;
constexpr int kGrid = kIconSize * kSamples;

/// A grid of samples, seen along +z.
class Raster {
public:
    /// The corners are in samples, and carry their final colour.
    void fill(const Vertex& a, const Vertex& b, const Vertex& c) {
        const auto side = [](Vec3 from, Vec3 to, Vec3 point) { return cross(to - from, point - from).z; };
        // Twice the signed area, negative for triangles that face the viewer. Dividing by it below
        // makes all three shares positive inside the triangle, and dropping zero here prevents a
        // division by zero.
        const float area = side(a.position, b.position, c.position);
        if (area >= 0) return; // it faces away
        const Vec3 low = glm::min(a.position, glm::min(b.position, c.position));
        const Vec3 high = glm::max(a.position, glm::max(b.position, c.position));
        for (int y = std::max(0, int(low.y)); y <= std::min(kGrid - 1, int(high.y)); ++y)
            for (int x = std::max(0, int(low.x)); x <= std::min(kGrid - 1, int(high.x)); ++x) {
                const Vec3 point{float(x) + 0.5f, float(y) + 0.5f, 0};
                const Vec3 share =
                    Vec3(side(b.position, c.position, point), side(c.position, a.position, point),
                         side(a.position, b.position, point)) /
                    area;
                const float depth = dot(share, {a.position.z, b.position.z, c.position.z});
                Sample& sample = samples_[y * kGrid + x];
                // Smaller depth is nearer. At equal depth the earlier triangle stays, so the order
                // of a look's parts decides between coinciding faces.
                if (share.x < 0 || share.y < 0 || share.z < 0 || depth >= sample.depth) continue;
                sample = {(a.color * share.x + b.color * share.y + c.color * share.z).withAlpha(1), depth};
            }
    }

    Bitmap resolve() const {
        Bitmap icon(kIconSize, kIconSize);
        for (int y = 0; y < kIconSize; ++y)
            for (int x = 0; x < kIconSize; ++x) {
                Color sum = kClear;
                for (int i = 0; i < kSamples * kSamples; ++i)
                    sum = sum +
                          samples_[(y * kSamples + i / kSamples) * kGrid + x * kSamples + i % kSamples].color;
                // The sum's alpha counts the covered samples. With three of four covered, the
                // colour is the mean of those three and the alpha 0.75, so edges fade out without
                // darkening.
                if (sum.a > 0) icon.set(x, y, sum.shaded(1 / sum.a).withAlpha(sum.a / (kSamples * kSamples)));
            }
        return icon;
    }

private:
    struct Sample {
        Color color = kClear;
        float depth = INFINITY;
    };

    std::vector<Sample> samples_ = std::vector<Sample>(kGrid * kGrid);
};

Color lit(const Vertex& corner, const Material& material) {
    // A little haze keeps black rubber apart from the dark slot behind it.
    constexpr Color kHaze{0.07f, 0.07f, 0.07f, 0};
    // Light runs from 0.6 on the far side to 1.25 facing the lamp, which is up, left and towards
    // the viewer. Full glow replaces it with 1.
    const float light = 0.6f + 0.65f * clamp01(dot(corner.normal, normalized(Vec3(-0.45f, 0.7f, -0.55f))));
    return (corner.color * material.tint).shaded(blend(light, 1.0f, material.glow)) + kHaze;
}

} // namespace

Bounds Look::bounds() const {
    Bounds all;
    for (const Part& part : parts)
        for (const Vertex& corner : part.shape.corners) all.include(corner.position);
    return all;
}

Bitmap paintIcon(const Look& look) {
    constexpr float kFromAbove = 20, kFill = 0.94f;
    Look posed;
    for (const auto& [shape, material] : look.parts)
        if (!material.isSeeThrough())
            posed.add(shape.turned(look.iconTurn).turned({-kFromAbove, 0, 0}), material);
    const Bounds bounds = posed.bounds();
    // The longer side fills 0.94 of 192 samples, about 90 of the 96 pixels. See-through parts are
    // already gone and do not count, so a look needs at least one opaque part with some extent.
    const float scale = kFill * kGrid / std::max(bounds.size().x, bounds.size().y);

    Raster raster;
    for (auto& [shape, material] : posed.parts) {
        for (Vertex& corner : shape.corners) {
            corner.position = (corner.position - bounds.center()) * scale + Vec3(kGrid / 2);
            corner.color = lit(corner, material);
        }
        const Vertex* corners = shape.corners.data();
        for (const Shape::Face& face : shape.faces) {
            // Splits each face into a fan from its first corner, so five corners give three
            // triangles. This needs convex faces, with corners stored face after face.
            for (int i = 2; i < face.cornerCount; ++i) raster.fill(corners[0], corners[i - 1], corners[i]);
            corners += face.cornerCount;
        }
    }
    return raster.resolve();
}

} // namespace content
