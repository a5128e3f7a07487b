#pragma once

#include "content/monsters/indoor.h"
#include "content/moons/buildings.h"
#include "content/moons/day_clock.h"
#include "content/moons/wildlife.h"
#include "content/rooms/facility.h"

namespace content {

/// A moon while it is being built.
struct Moon {
    Destination& destination;
    const Terrain& terrain;
    Works works;
    DayClock clock;
    /// The places of the outdoor fire exits; the one on the roof is there from the start.
    std::vector<Builder> fireExits;
};

/// What sets one moon apart from the others.
struct MoonPlan {
    int sceneIndex = 0;
    Landscape landscape;
    Color walls, trim;
    FacilityPlan facility;
    Wildlife wildlife;
    IndoorPlan indoors;
    Sound ambience = nullptr;
    /// Adds the weather, the landmarks and more fire exits. The source draws the same on every phone.
    void (*furnish)(Moon&, Random&) = nullptr;
};

void buildMoon(Builder scene, MoonPlan plan);

} // namespace content
