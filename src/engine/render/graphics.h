#pragma once

#include "engine/core/math.h"
#include "engine/render/lightmap_tint.h"
#include "engine/scene/system.h"

#include <functional>
#include <optional>

namespace engine {

class Runtime;

/// The work of one frame.
struct DrawStats {
    int draws = 0;
    int triangles = 0;
};

struct SurfacePoint {
    Vec3 position;
    Vec3 normal;
};

/// One runtime's drawing settings. With a `Display` provided, it shows each frame there.
class Graphics : public System {
public:
    explicit Graphics(Runtime& runtime) : runtime_(runtime) {}

    /// The 3D view's resolution as a fraction of the window's. The interface is not affected.
    float renderScale = 1;
    /// While the view is filled with text to be read, it is drawn no smaller than the window.
    bool showsFineText = false;
    /// Below 1 the fog closes in, and so less is drawn.
    float viewDistance = 1;
    /// Frames a second; 0 for no cap.
    int frameRateCap = 60;
    /// Off: every `PostProcessing` is ignored.
    bool postProcessing = true;
    /// What particles bounce off: the first solid surface between two points.
    std::function<std::optional<SurfacePoint>(Vec3 from, Vec3 to)> particleCast;

    /// Of the last frame that was drawn.
    DrawStats stats;

    /// Colours a copy of the lightmap on the GPU and reads it back without waiting: it settles in a later
    /// frame. Without a display the processor does the same work.
    Pending<Bitmap> tint(SharedTexture lightmap, const LightmapTint& colors);

    void draw() override;

private:
    Runtime& runtime_;
    std::vector<TintJob> waitingTints_;
};

/// The device that frames are shown on.
class Display {
public:
    virtual ~Display() = default;

    virtual void show(Runtime& runtime) = 0;
    virtual void begin(const TintJob& job) = 0;
};

} // namespace engine
