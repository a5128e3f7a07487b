#pragma once

#include <map>
#include <string_view>

namespace engine {
class Runtime;
}

namespace content {

/// Gives a runtime the game's scenes, templates and texts, and has it start at the boot scene.
void installGame(engine::Runtime& runtime);

/// The files of assets/translations, by name; the build makes this function.
std::map<std::string_view, std::string_view> translationSheets();

} // namespace content
