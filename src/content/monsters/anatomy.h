#pragma once

#include "content/kit/materials.h"
#include "content/kit/shapes.h"
#include "engine/anim/clip.h"

/// Shapes and motions that creatures are made of.
namespace content {

/// A creature's surface. It keeps a trace of its colour in an unlit room, so that its shape can be made out.
constexpr Material skin(Color color, Texture texture = textures::worn) {
    return {.texture = texture, .tint = color, .glow = 0.14f};
}

/// Rods through the joints, tapering from one radius to the other: a leg, a horn, a finger.
Shape limb(const std::vector<Vec3>& joints, float radius, float tipRadius, int sides = 4);
/// A three-sided point without a base.
Shape fang(Vec3 base, Vec3 tip, float radius);
/// Eight faces: an eye, a knuckle, a rivet.
Shape bead(Vec3 center, float radius);

/// One swing to either side of `middle`, for a looping clip. The phase is a share of the period. What is in
/// `across` swings a quarter turn ahead, which makes the swing a circle: a foot that lifts on its way
/// forward.
Keys<Vec3> sway(float period, Vec3 amplitude, float phase = 0, Vec3 middle = {}, Vec3 across = {});

} // namespace content
