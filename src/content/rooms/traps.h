#pragma once

#include "content/kit/builder.h"

namespace content {

void buildMine(Builder& root);
/// Each phone makes its own, which hurts that phone's player, and is gone after a few seconds.
void buildMineBlast(Builder& root);
void buildTurret(Builder& root);

namespace templates {
inline constexpr Template mine = templateOf<buildMine>("mine");
inline constexpr Template mineBlast = templateOf<buildMineBlast>("mine blast");
inline constexpr Template turret = templateOf<buildTurret>("turret");
} // namespace templates

} // namespace content
