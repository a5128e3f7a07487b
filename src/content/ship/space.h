#pragma once

#include "content/kit/builder.h"

namespace content {

/// Stars, a sun and a banded planet, for the menu and the ship's own scene.
void addOuterSpace(Builder scene);

/// The scene that the ship waits in between trips.
void buildSpaceVoid(Builder& scene);

} // namespace content
