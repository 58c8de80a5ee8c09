/*
 * Binds, copies and reads rectangles of framebuffers, and gives off-screen targets their storage.
 * A target's colour lives in a texture, or in a renderbuffer when it has several samples, whose
 * pixels reach a texture through CopyTo. Use sets the scissor as well as the viewport, because
 * clears and blits heed only the scissor.
 */
#include "engine/render/gl/GlTarget.h"

#include "engine/render/gl/GlTexture.h"

namespace engine {

void GlRegion::Use() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(origin.x, origin.y, size.x, size.y);
    glScissor(origin.x, origin.y, size.x, size.y);
}

void GlRegion::CopyTo(const GlRegion& destination) const {
    destination.Use();
    // Use binds the destination for reading too, so the source is bound after it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    const glm::ivec2 end = origin + size;
    const glm::ivec2 destinationEnd = destination.origin + destination.size;
    glBlitFramebuffer(origin.x, origin.y, end.x, end.y, destination.origin.x, destination.origin.y, destinationEnd.x,
                      destinationEnd.y, GL_COLOR_BUFFER_BIT, size == destination.size ? GL_NEAREST : GL_LINEAR);
}

Image GlRegion::Read() const {
    Image image(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

void GlTarget::Allocate(glm::ivec2 size, bool withDepth, int samples) {
    // Depth is not compared: a target keeps the choice made when its size or samples last changed.
    if (size == _size && samples == _samples) return;
    _size = size;
    _samples = samples;
    // A target may first be needed, as a texture, in the middle of drawing to another.
    GLint interrupted = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &interrupted);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    AttachColor();
    if (withDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        // A stencil costs no more room than the eight bits that the depth's word would leave unused.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    }
    constexpr GLfloat Nothing[4] = {};
    // New storage has undefined content, and the scissor still belongs to the interrupted drawing,
    // so it would confine the clear to that region.
    glDisable(GL_SCISSOR_TEST);
    glClearBufferfv(GL_COLOR, 0, Nothing);
    glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, interrupted);
}

void GlTarget::AttachColor() {
    if (_samples > 0) {
        glBindRenderbuffer(GL_RENDERBUFFER, _sampledColor);
        // The sample count has to equal that of the depth buffer, or the framebuffer is
        // incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, _size.x, _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _sampledColor);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Gives the same texture name new storage, so names handed out earlier stay valid after a
    // resize.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetGlSampling(GL_CLAMP_TO_EDGE, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
}

}  // namespace engine
