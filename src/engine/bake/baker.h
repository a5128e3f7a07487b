#pragma once

#include "engine/render/bake_scene.h"
#include "engine/render/baked_light.h"

namespace engine::bake {

/// Uses every core. The same scene gives the same bytes.
BakedLight bake(const BakeScene& scene);

} // namespace engine::bake
