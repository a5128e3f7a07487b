#pragma once

#include "engine/scene/template.h"

#include <vector>

namespace content {

/// The monsters, and whatever they spawn. A monster's name is in lower case, so that a room can be named
/// after it.
std::vector<engine::Template> monsterTemplates();

} // namespace content
