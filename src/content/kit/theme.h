#pragma once

#include "engine/core/bitmap.h"

/// The look of every screen: amber on near-black, on plates with cut corners.
namespace content::theme {

using engine::Bitmap;
using engine::Color;
using engine::rgb;

inline constexpr Color amber = rgb(0xFFB030);
/// Lines, and text of lesser weight.
inline constexpr Color dimAmber = rgb(0xA8742A);
/// What the player typed or chose, and running text.
inline constexpr Color paper = rgb(0xF3E3C3);
inline constexpr Color danger = rgb(0xFF5A3C);
inline constexpr Color good = rgb(0x8CDC6E);

/// Panels, and text on amber.
inline constexpr Color ink = rgb(0x0F0D0A);
/// Buttons.
inline constexpr Color raised = rgb(0x2A2013);
/// Fields and tracks.
inline constexpr Color sunken = rgb(0x050404);
inline constexpr Color shade = rgb(0x000000, 0.6f);
inline constexpr Color textShadow = rgb(0x000000, 0.85f);

// In the units of a canvas of 1280 by 720.
inline constexpr float smallText = 19;
inline constexpr float bodyText = 24;
inline constexpr float headingText = 34;
/// The height of something that a thumb must hit.
inline constexpr float touchSize = 60;
inline constexpr float gap = 12;
inline constexpr float padding = 24;
/// The `Image::border` that the two plate textures are made for.
inline constexpr float plateBorder = 14;

// White, to be tinted.
Bitmap plate();
Bitmap plateOutline();
/// Slanted warning stripes, eight times as wide as high.
Bitmap stripes();

} // namespace content::theme
