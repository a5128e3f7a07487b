#pragma once

namespace engine {
class Runtime;
}

namespace content {

/// Gives a runtime the game's scenes, templates and texts, and has it start at the boot scene.
void installGame(engine::Runtime& runtime);

} // namespace content
