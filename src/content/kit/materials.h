#pragma once

#include "engine/render/material.h"

/// Most textures are light and grey, so that a material's tint gives them their colour.
namespace content::textures {
using engine::Bitmap;

/// Scuffed and scratched; for anything metal or painted.
Bitmap worn();
/// Riveted sheets.
Bitmap panels();
Bitmap treadPlate();
Bitmap grating();
/// Upright folds: container walls, vents, hoses.
Bitmap ribs();
Bitmap rust();
Bitmap hazardStripes();
Bitmap concrete();
Bitmap cloth();
Bitmap planks();
/// Rows of writing on a dark tube, too small to read.
Bitmap readout();

} // namespace content::textures

/// Materials that differ in their tint alone cost one draw together.
namespace content::materials {
using namespace engine;

constexpr Material painted(Color color) {
    return {textures::worn, color};
}
constexpr Material panelled(Color color) {
    return {textures::panels, color, 2};
}
constexpr Material ribbed(Color color) {
    return {textures::ribs, color};
}
constexpr Material fabric(Color color) {
    return {textures::cloth, color, 0.5f};
}
constexpr Material glowing(Color color) {
    return {.tint = color, .glow = 1};
}

inline constexpr Material steel = painted(rgb(0x9aa0a6));
inline constexpr Material darkSteel = painted(rgb(0x464b52));
inline constexpr Material rubber = painted(rgb(0x232427));
inline constexpr Material brass = painted(rgb(0xc99b45));
inline constexpr Material copper = painted(rgb(0xb8683c));
inline constexpr Material safetyYellow = painted(rgb(0xd9a520));
inline constexpr Material signalRed = painted(rgb(0xb0352a));
inline constexpr Material rustedSteel{textures::rust, kWhite, 1.5f};
inline constexpr Material treadPlate{textures::treadPlate, rgb(0x80848a)};
inline constexpr Material grating{textures::grating, rgb(0x8b9096), 0.8f};
inline constexpr Material hazardStripes{textures::hazardStripes, kWhite, 0.6f};
inline constexpr Material concrete{textures::concrete, rgb(0xa5a29a), 3};
inline constexpr Material wood{textures::planks, rgb(0xa87c4c)};
inline constexpr Material glass{.tint = rgb(0x8fb4c4, 0.14f), .blend = Blend::Alpha};

inline constexpr Material warmGlow = glowing(rgb(0xffe2ae));
inline constexpr Material amberGlow = glowing(rgb(0xffb030));
inline constexpr Material redGlow = glowing(rgb(0xff3a28));
inline constexpr Material greenGlow = glowing(rgb(0x55f07a));
/// For a `plate`.
constexpr Material readout(Color color) {
    return {.texture = textures::readout, .tint = color, .glow = 1};
}

} // namespace content::materials
