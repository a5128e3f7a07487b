#pragma once

#include "content/rooms/room_kit.h"

/// What the rooms are furnished with.
namespace content::props {

inline constexpr Color kWarmLight = rgb(0xffd9a0), kColdLight = rgb(0xc4e6dc), kRedLight = rgb(0xff5a3c);

// These two hang from a spot on the ceiling.
void tubeLamp(const Spot& spot, Color color = kWarmLight, float range = 7.5f);
void pendantLamp(const Spot& spot, float drop, float range, Color color = kWarmLight);
void girder(const Spot& spot, float length);

// These are fixed to a wall, at their spot.
void cagedLamp(const Spot& spot, Color color, float range = 4.5f);
void dial(const Spot& spot, float size = 0.3f);
void valve(const Spot& spot);
void vent(const Spot& spot, Vec2 size = {1, 0.6f});
void fan(const Spot& spot, float radius);
void voltageSign(const Spot& spot);
void noticeBoard(const Spot& spot);
/// Three pipes, one above the other, along x.
void pipeRun(const Spot& spot, float length);

// These stand against a wall.
void fuseBox(const Spot& spot, float ceiling);
void extinguisher(const Spot& spot);
void switchgear(const Spot& spot, int bays);
void shelves(const Spot& spot, int seed);
void lockers(const Spot& spot, int count, const Material& paint);
void filingCabinets(const Spot& spot, int count);
void console(const Spot& spot, Color screen);

// These stand anywhere.
void crate(const Spot& spot, float size);
void drum(const Spot& spot, const Material& paint);
void bench(const Spot& spot, float length);
void table(const Spot& spot, Vec2 size);
void chair(const Spot& spot);
void tank(const Spot& spot, float radius, float height, const Material& paint);
void pillar(const Spot& spot, float height);

// These lie flat on the floor.
void marking(const Spot& spot, Vec2 size, const Material& material);
/// A striped border around a rectangle.
void hazardBorder(const Spot& spot, Vec2 size);
void litter(const Spot& spot, int seed);

/// A box that stands on the floor, without the face that nobody sees.
Shape standing(Vec3 size, Vec3 foot = {});
/// An untextured rectangle that faces -z.
Shape patch(Vec2 size, Vec3 middle);

} // namespace content::props
