#pragma once

#include "engine/assets/Image.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

/// A rectangle of a framebuffer, in pixels.
struct GlRegion {
    GLuint framebuffer = 0;
    glm::ivec2 origin;
    glm::ivec2 size;

    /// Limits drawing and clearing to the region.
    void Use() const;
    /// Stretches when the sizes differ; a multisampled source needs an equal region.
    void CopyTo(const GlRegion& destination) const;
    Image Read() const;
};

/// An off-screen surface.
class GlTarget {
public:
    /// Keeps what it has when nothing changes. With several samples there is no texture: copy it to a plain target.
    void Allocate(glm::ivec2 size, bool withDepth, int samples = 0);

    GlRegion Whole() const { return {_framebuffer, {}, _size}; }
    GLuint TextureName() const { return _texture; }

private:
    void AttachColor();

    GlFramebuffer _framebuffer;
    GlTextureName _texture;
    GlRenderbuffer _sampledColor;
    GlRenderbuffer _depth;
    glm::ivec2 _size;
    int _samples = 0;
};

}  // namespace engine
