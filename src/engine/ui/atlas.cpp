/*
 * Caches glyphs and images as sprites on shared pages, drawing or shrinking a picture only when it
 * is first asked for. A miss goes through `pack`, which places the picture on a shelf of the
 * current page and calls `startPage` when no room is left. That may empty both sprite caches and
 * so end the references handed out before, while copied sprites keep their page alive.
 */
#include "engine/ui/atlas.h"

#include "engine/scene/runtime.h"
#include "engine/text/fonts.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kMostPages = 4;
constexpr int kLargestPacked = 300;
constexpr int kShelfStep = 8;
constexpr int kBytesPerPixel = 4;

/// Copies `from` with its outermost pixels repeated once around it, so that filtering finds no neighbour.
void copyWithRim(const Bitmap& from, Bitmap& to, int left, int bottom) {
    // Clamping makes row -1 read row 0, and likewise on the other sides. The target needs a free
    // pixel all round, and the picture at least one pixel.
    for (int y = -1; y <= from.height; ++y) {
        for (int x = -1; x <= from.width; ++x) {
            const int source =
                std::clamp(y, 0, from.height - 1) * from.width + std::clamp(x, 0, from.width - 1);
            const int target = (bottom + y) * to.width + left + x;
            std::memcpy(&to.bytes[target * kBytesPerPixel], &from.bytes[source * kBytesPerPixel],
                        kBytesPerPixel);
        }
    }
}

// Averages blocks of two by two. An odd last row or column is dropped, so 5 pixels become 2; a
// side below 2 leaves the picture as it is.
Bitmap halved(const Bitmap& picture) {
    if (picture.width < 2 || picture.height < 2) return picture;
    Bitmap half(picture.width / 2, picture.height / 2);
    for (int y = 0; y < half.height * 2; y += 2)
        for (int x = 0; x < half.width * 2; x += 2)
            half.set(
                x / 2, y / 2,
                (picture.at(x, y) + picture.at(x + 1, y) + picture.at(x, y + 1) + picture.at(x + 1, y + 1)) *
                    0.25f);
    return half;
}

Bitmap withClearMargin(const Bitmap& picture) {
    Bitmap framed(picture.width + 2, picture.height + 2, kWhite.withAlpha(0));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) framed.set(x + 1, y + 1, picture.at(x, y));
    return framed;
}

} // namespace

const Sprite& Atlas::glyph(GlyphId id, int pixelsPerEm, int shift) {
    // Size and shift share the low half: 20 pixels at shift 2 gives 62, and 21 at shift 0 gives
    // 63. They stay apart only while `shift` is below `kShifts`.
    const std::uint64_t key =
        std::uint64_t(id.font) << 48 | std::uint64_t(id.index) << 32 | (pixelsPerEm * kShifts + shift);
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    const GlyphPicture picture = runtime_.shared<Fonts>().draw(id, pixelsPerEm, float(shift) / kShifts);
    Sprite sprite;
    if (!picture.pixels.bytes.empty()) {
        sprite = pack(withClearMargin(picture.pixels));
        // The margin moved the glyph in by one pixel, so its extent starts one pixel earlier to
        // keep it in place.
        sprite.pixels = Mapping{picture.bearing - 1.0f}(sprite.pixels);
    }
    // Stored only after packing, which may have emptied this map. A glyph without pixels is stored
    // too, and is not drawn again while it stays cached.
    return glyphs_[key] = sprite;
}

const Sprite& Atlas::image(Texture texture, Vec2 shownPixels) {
    constexpr float kMostHalvings = 4, kBias = 0.3f;
    Bitmap& original = originals_[texture];
    if (original.bytes.empty()) original = texture ? texture() : Bitmap(1, 1, kWhite);
    const Vec2 excess = Vec2(original.width, original.height) / glm::max(shownPixels, Vec2(1));
    // The direction that shrinks least decides. 512 pixels shown on 100 give log2(5.12) + 0.3 =
    // 2.66, so two halvings and 128 pixels. The bias lets 170 pixels on 100 already drop to 85.
    const int halvings = int(clamp(std::log2(std::min(excess.x, excess.y)) + kBias, 0.0f, kMostHalvings));

    const std::pair key(reinterpret_cast<std::uintptr_t>(texture), halvings);
    if (const auto known = images_.find(key); known != images_.end()) return known->second;
    Bitmap picture = original;
    for (int i = 0; i < halvings; ++i) picture = halved(picture);
    const Sprite sprite = pack(picture);
    return images_[key] = sprite;
}

Sprite Atlas::pack(const Bitmap& picture) {
    const Vec2 size(picture.width, picture.height);
    if (std::max(picture.width, picture.height) > kLargestPacked)
        return {std::make_shared<LiveTexture>(picture), {Vec2(0), Vec2(1)}, {Vec2(0), size}};

    const int width = picture.width + 2;
    // Adds the rim and rounds up to a shelf step, so that pictures of similar height share
    // shelves: 21 becomes 23, then 24.
    const int height = (picture.height + 2 + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& open) {
        return open.height == height && open.filled + width <= kPageSize;
    });
    if (shelf == shelves_.end()) {
        const auto top = [&] {
            return shelves_.empty() ? 0 : shelves_.back().bottom + shelves_.back().height;
        };
        if (!page_ || top() + height > kPageSize) startPage();
        // `top` is worked out again here, because `startPage` may just have cleared the shelves.
        shelf = shelves_.insert(shelves_.end(), {top(), height, 0});
    }
    const Vec2 corner(shelf->filled + 1, shelf->bottom + 1);
    copyWithRim(picture, page_->edit(), int(corner.x), int(corner.y));
    shelf->filled += width;
    return {page_, {corner / float(kPageSize), (corner + size) / float(kPageSize)}, {Vec2(0), size}};
}

void Atlas::startPage() {
    // What is still in use comes back onto the new page as it is next drawn, and batches keep the old one
    // alive until then. Only when a page fills up at once does the screen need several.
    const std::uint64_t frame = runtime_.clock().frame;
    const bool filledAtOnce = frame - std::exchange(pageFrame_, frame) <= 1;
    // A page started at most one frame after the last leaves the caches alone, up to four pages. A
    // later one, or a fifth, empties them and counts from 1 again.
    if (++pageCount_ > kMostPages || !filledAtOnce) {
        glyphs_.clear();
        images_.clear();
        pageCount_ = 1;
    }
    page_ = std::make_shared<LiveTexture>(Bitmap(kPageSize, kPageSize));
    shelves_.clear();
}

} // namespace engine
