#pragma once

#include "engine/assets/Texture.h"
#include "engine/render/gl/GlCache.h"
#include "engine/render/gl/GlTarget.h"

namespace engine {

/// Sets how the bound texture is read.
void SetGlSampling(GLint wrap, GLint minifyFilter);

/// The textures on the device. Asking for one may change what the active texture unit has bound.
class GlTextures {
public:
    explicit GlTextures(bool blendMipLevels);

    /// White for none.
    GLuint NameOf(const Texture* texture);
    GlTarget& TargetOf(const Texture& renderTexture);
    /// After a frame: frees the copies of textures that are gone, and with `leaveUnused` those of the pictures that
    /// the frame did not draw.
    void Sweep(bool leaveUnused);

private:
    void Upload(GLuint name, const Image& image, Texture::Sampling sampling) const;

    GLint _mipFilter;
    GlTextureName _white;
    GlCache<GlTextureName> _pictures;
    GlCache<GlTarget> _targets;
};

}  // namespace engine
