#pragma once

#include "engine/render/environment.h"
#include "engine/render/gl/resources.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"

namespace engine::gl {

enum class DepthUse { Ignore, Test, TestAndWrite };

/// What all passes share: programs, uploaded data, and the switches of the pipeline.
class Gpu {
public:
    Gpu();

    Resources resources;
    DrawStats stats;

    Program& use(Shader shader, Features features = {});
    void setPipeline(Blend blend, DepthUse depth, bool twoSided = true);
    void clearColor(Color color);
    void clearDepth();

    /// Runs the program in use over the whole target.
    void cover(DepthUse depth = DepthUse::Ignore);
    void count(std::size_t vertices);

private:
    std::map<std::pair<Shader, Features>, Program> programs_;
    VertexArray noVertices_;
};

/// For programs that include fog.glsl.
void setFog(Program& program, const Fog& fog, const Material& material);

} // namespace engine::gl
