#pragma once

#include "content/kit/builder.h"

namespace engine {
class WorldText;
}

/// Small things that the ship, the moons and the facility all have. Each faces -z, away from its wall.
namespace content::fixtures {

/// From the object's origin straight up. A climber mounts from the front or from the landing behind its top.
void ladder(Builder ladder, float height);

/// A round push button with a click. Its wires run on the phone that pushed it.
Event& pushButton(Builder button, const Material& glow, const std::string& prompt, const Wires& wires);

/// Painted or lit lettering in a box of that size, translated where the lettering allows.
WorldText& lettering(Builder sign, const std::string& key, Vec2 box, Color color);

/// Posts and two rails along a path on the floor. It stops a player who does not jump.
void railing(Builder holder, const std::vector<Vec3>& path,
             const Material& material = materials::safetyYellow);

} // namespace content::fixtures
