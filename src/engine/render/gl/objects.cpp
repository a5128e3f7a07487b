/*
 * Selects where drawing goes and allocates a target's storage when its size changes, so that using
 * it again at the same size costs only a bind.
 */
#include "engine/render/gl/objects.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine::gl {

void drawInto(GLuint framebuffer, Size size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

GLuint Target::use(Size size) {
    // Comes before the size check, because an unchanged target must still become the current one.
    drawInto(framebuffer_, size);
    if (size == size_) return framebuffer_;

    glBindTexture(GL_TEXTURE_2D, image_);
    // The new storage has no defined contents, so the caller has to clear or cover it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image_, 0);
    if (hasDepth_) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    const bool isUsable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    size_ = isUsable ? size : Size();
    // The throw leaves this framebuffer bound.
    if (!isUsable) throw std::runtime_error(fmt::format("cannot draw {}x{} pixels", size.x, size.y));
    return framebuffer_;
}

} // namespace engine::gl
