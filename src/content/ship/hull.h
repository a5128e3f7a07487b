#pragma once

#include "content/kit/builder.h"

namespace content {

/// The ship's measures. The cabin's floor is at y = 0 with its middle at the origin, and the nose points
/// along +z.
namespace hull {
inline constexpr float kHalfWidth = 3, kHalfLength = 6, kCeiling = 3.4f, kRoof = 3.7f, kWall = 0.25f;
/// Where the walls begin to lean in, and where they meet the ceiling.
inline constexpr float kShoulder = 2.6f, kHalfCeiling = 2.3f;
inline constexpr float kDoorHalfWidth = 1.2f, kDoorHeight = 2.6f;
inline constexpr float kWindowHalfWidth = 2.3f, kWindowLow = 1.25f, kWindowHigh = 2.35f;
inline constexpr float kPorchEnd = -8.6f;
/// Where its feet stand.
inline constexpr float kGround = -1.5f;

/// A wall across the ship at z = 0 that faces -z, around an opening. The outline is that of the right half:
/// its foot, its shoulder and its top corner.
Shape endWall(Vec2 foot, Vec2 shoulder, Vec2 top, float openingHalfWidth, float openingLow,
              float openingHigh);
} // namespace hull

/// The outside: shell, engines, legs, porch and steps.
void buildHull(Builder ship);
/// The inside: walls, lamps and the furniture that nothing is wired to.
void buildCabin(Builder ship);

} // namespace content
