#include "rig/pictures.h"

#include "engine/core/files.h"
#include "engine/formats/png.h"
#include "engine/platform/window.h"

#include <cstdlib>

namespace rig {
using namespace engine;

Window& offscreenWindow() {
    // Never closed: by the time statics are destroyed, the graphics driver may have shut itself down.
    static Window& window = *new Window({.offscreen = true});
    return window;
}

Bitmap capture(Runtime& runtime) {
    return offscreenWindow().capture(runtime);
}

void picture(Runtime& runtime, const std::string& name) {
    const char* folder = std::getenv("SALVAGE_SHOTS");
    if (folder && *folder) writeFile(fmt::format("{}/{}.png", folder, name), encodePng(capture(runtime)));
}

} // namespace rig
