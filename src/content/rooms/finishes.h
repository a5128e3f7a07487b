/*
 * Declares the facility's textures and the materials made from them.
 */
#pragma once

#include "content/kit/materials.h"

/// The facility's own textures and materials.
namespace content::textures {

Bitmap blockwork();
Bitmap tiles();
// These are for a `plate`.
Bitmap exitSign();
Bitmap voltageSign();
Bitmap dialFace();

} // namespace content::textures

namespace content::materials {

// Passes the paint function itself rather than a bitmap, which is what lets a material be
// `constexpr`. The grey texture takes on `color`.
constexpr Material blockwork(Color color) {
    return {textures::blockwork, color, 2.4f};
}
constexpr Material tiled(Color color) {
    return {textures::tiles, color, 2};
}

inline constexpr Material machineGreen = painted(rgb(0x4f7a68));
inline constexpr Material machineBlue = painted(rgb(0x4a6a8c));
inline constexpr Material oxideRed = painted(rgb(0x8c4632));
inline constexpr Material enamel = painted(rgb(0xd8d2bc));
inline constexpr Material cardboard = painted(rgb(0xa88a5c));
// `Cutout` is needed because the picture's alpha shapes the sign; without it the whole square
// plate would show.
inline constexpr Material voltageSign{.texture = textures::voltageSign, .blend = Blend::Cutout};
inline constexpr Material dialFace{.texture = textures::dialFace, .blend = Blend::Cutout};

} // namespace content::materials
