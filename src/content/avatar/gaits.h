#pragma once

#include "content/avatar/figure.h"
#include "engine/anim/animator.h"

namespace content {

/// The body's states, on layer 0: one for each trigger that the controller and the ladders name.
/// `footfall` is called whenever a foot comes down audibly.
void addGaits(Animator& animator, const Figure& figure, const std::function<void()>& footfall);

} // namespace content
