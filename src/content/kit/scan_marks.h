#pragma once

#include "content/kit/builder.h"

namespace game {
class ScanMarkInfoHolder;
}

namespace content {

/// A label for the scanner that has a title and nothing else.
game::ScanMarkInfoHolder& addScanMark(Builder place, const std::string& titleKey, Color color);

/// One that shows a lost player the way: through anything, from anywhere outdoors.
void addLandmark(Builder place, const std::string& titleKey);

} // namespace content
