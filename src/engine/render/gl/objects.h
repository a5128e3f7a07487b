#pragma once

#include "engine/core/math.h"

#include <GLES3/gl3.h>

namespace engine::gl {

using Size = glm::ivec2;

/// Owns one OpenGL object.
template <auto generate, auto release>
class Name {
public:
    Name() { generate(1, &name_); }
    Name(const Name&) = delete;
    ~Name() { release(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using Image = Name<glGenTextures, glDeleteTextures>;
using Sampler = Name<glGenSamplers, glDeleteSamplers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// As the vertex shaders number them.
enum class Attribute { Position, Uv, Color, Normal, LightmapUv };

/// Feeds an attribute from a field of floats of the vertices in the bound buffer.
template <class Vertex, class Field>
void feed(Attribute attribute, Field Vertex::* field) {
    const Vertex sample{};
    const auto offset =
        reinterpret_cast<const char*>(&(sample.*field)) - reinterpret_cast<const char*>(&sample);
    glEnableVertexAttribArray(GLuint(attribute));
    glVertexAttribPointer(GLuint(attribute), sizeof(Field) / sizeof(float), GL_FLOAT, GL_FALSE,
                          sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

/// Framebuffer 0 is the window.
void drawInto(GLuint framebuffer, Size size);

/// An image to draw into.
class Target {
public:
    enum class Depth { Kept, None };

    explicit Target(Depth depth = Depth::Kept) : hasDepth_(depth == Depth::Kept) {}

    /// Directs drawing here, at this size, and returns the framebuffer.
    GLuint use(Size size);
    Size size() const { return size_; }
    GLuint image() const { return image_; }

private:
    Framebuffer framebuffer_;
    Image image_;
    Renderbuffer depth_;
    bool hasDepth_;
    Size size_;
};

} // namespace engine::gl
