#include "engine/render/graphics.h"

#include "engine/scene/runtime.h"

namespace engine {

void Graphics::draw() {
    if (Display* display = runtime_.device<Display>()) display->show(runtime_);
}

} // namespace engine
