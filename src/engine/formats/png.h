#pragma once

#include "engine/core/bitmap.h"

#include <string>

namespace engine {

/// The bytes of a PNG file.
std::string encodePng(const Bitmap& picture);

} // namespace engine
