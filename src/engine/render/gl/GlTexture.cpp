#include "engine/render/gl/GlTexture.h"

#include <algorithm>

namespace engine {

void SetGlSampling(GLint wrap, GLint minifyFilter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

GlTextures::GlTextures(bool blendMipLevels)
    : _mipFilter(blendMipLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST) {
    Upload(_white, Image(1, 1, Color::White()), Texture::Sampling::Flat);
}

GLuint GlTextures::NameOf(const Texture* texture) {
    if (!texture) return _white;
    if (texture->IsRenderTarget()) return TargetOf(*texture).TextureName();
    return _pictures.Get(texture->GetRevision(), [&](GLuint name) {
        Upload(name, texture->Pixels(), texture->GetSampling());
        texture->OnUploaded();
    });
}

void GlTextures::DecodeAhead(std::vector<const Texture*> pictures) const {
    std::ranges::sort(pictures);
    pictures.erase(std::ranges::unique(pictures).begin(), pictures.end());
    std::erase_if(pictures, [this](const Texture* picture) {
        return !picture || picture->IsRenderTarget() || _pictures.Holds(picture->GetRevision());
    });
    Texture::DecodeAhead(pictures);
}

GlTarget& GlTextures::TargetOf(const Texture& renderTexture) {
    return _targets.Get(renderTexture.GetRevision(), [&](GlTarget& target) {
        target.Allocate({renderTexture.Width(), renderTexture.Height()}, true);
    });
}

void GlTextures::Sweep(bool newPeriod) {
    _pictures.Sweep();
    _targets.Sweep();
    // A render texture's pixels exist on the device alone, so only pictures may go.
    if (newPeriod) _pictures.BeginPeriod();
}

void GlTextures::Upload(GLuint name, const Image& image, Texture::Sampling sampling) const {
    const bool mipMapped = sampling != Texture::Sampling::Flat;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    SetGlSampling(sampling == Texture::Sampling::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE,
                  mipMapped ? _mipFilter : GL_LINEAR);
    if (mipMapped) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
