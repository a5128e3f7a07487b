/*
 * Attaches a scanner mark and the localization key of its title to one object, and links the two.
 */
#include "content/kit/scan_marks.h"

#include "game/items/scan_mark.h"

namespace content {

game::ScanMarkInfoHolder& addScanMark(Builder place, const std::string& titleKey, Color color) {
    auto& mark = place.add<game::ScanMarkInfoHolder>();
    mark.BackgroundColor = color;
    auto& translation = place.add<game::LocalizedScanMark>();
    translation.scanMark = mark;
    translation.localizationKeys = {titleKey};
    return mark;
}

void addLandmark(Builder place, const std::string& titleKey) {
    // Across the largest moon, but not down to its facility.
    constexpr float kRange = 400;
    // A landmark is an ordinary mark, changed afterwards through the reference that addScanMark
    // returns.
    auto& mark = addScanMark(place, titleKey, rgb(0x7cc4ff));
    mark.MaxDistance = kRange;
    mark.IgnoreRaycast = true;
}

} // namespace content
