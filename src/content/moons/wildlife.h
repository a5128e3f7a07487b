#pragma once

namespace content {

struct Moon;

/// What lives out of doors on a moon.
struct Wildlife {
    /// Shares in per cent: bees by day, the rest being locusts; giants by night, the rest being dogs.
    int bees = 50;
    int giants = 0;
    /// The chance of a spawn at the last odd hours of the night.
    float nightChance = 0.5f;
    int powerBudget = 6;
    int wormAttacks = 0;
};

/// The spawners, with a spawn point on each patch of sand.
void addWildlife(const Moon& moon, const Wildlife& wildlife);

} // namespace content
