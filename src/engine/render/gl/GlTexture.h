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
    /// Decodes together the pixels of those pictures that the device does not hold, so that their first draw need
    /// not decode them one by one.
    void DecodeAhead(std::vector<const Texture*> pictures) const;
    /// Frees the copies of textures that are gone, and with a new period those of pictures unused for a period.
    void Sweep(bool newPeriod);

private:
    void Upload(GLuint name, const Image& image, Texture::Sampling sampling) const;

    GLint _mipFilter;
    GlTextureName _white;
    GlCache<GlTextureName> _pictures;
    GlCache<GlTarget> _targets;
};

}  // namespace engine
