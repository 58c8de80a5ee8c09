#include "engine/render/gl/GlTexture.h"

#include <algorithm>

namespace engine {
namespace {

bool IsMipMapped(Texture::Sampling sampling) {
    return sampling != Texture::Sampling::Flat;
}

}  // namespace

void SetGlSampling(GLint wrap, GLint minifyFilter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

GlTextures::GlTextures(bool blendMipLevels)
    : _mipFilter(blendMipLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST) {
    UploadWhole(_white, Image(1, 1, Color::White()), Texture::Sampling::Flat);
}

GLuint GlTextures::NameOf(const Texture* texture) {
    if (!texture) return _white;
    if (texture->IsRenderTarget()) return TargetOf(*texture).TextureName();
    GlPicture& picture = PictureOf(*texture);
    picture.drawnIn = _pass;
    return *picture.name;
}

void GlTextures::Prepare(const Texture& texture) {
    if (!texture.IsRenderTarget()) PictureOf(texture);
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

void GlTextures::TakeEdits() {
    for (const Ref<const Texture>& made : _madeInCode) {
        const Texture* texture = made.Get();
        if (!texture) continue;
        _pictures.RefreshIfHeld(texture->GetRevision(), [&](GlPicture& picture) {
            Refresh(picture, *texture);
            texture->OnUploaded();
        });
    }
}

void GlTextures::Sweep(bool newPeriod) {
    ++_pass;
    _pictures.Sweep();
    _targets.Sweep();
    std::erase_if(_madeInCode, [](const Ref<const Texture>& made) { return !made; });
    // A render texture's pixels exist on the device alone, so only pictures may go.
    if (newPeriod) _pictures.BeginPeriod();
}

GlPicture& GlTextures::PictureOf(const Texture& texture) {
    return _pictures.Get(texture.GetRevision(), [&](GlPicture& picture) {
        Refresh(picture, texture);
        texture.OnUploaded();
        if (!texture.IsReloadable() && std::ranges::find(_madeInCode, &texture) == _madeInCode.end()) {
            _madeInCode.emplace_back(&texture);
        }
    });
}

void GlTextures::Refresh(GlPicture& picture, const Texture& texture) {
    const Image& image = texture.Pixels();
    const glm::ivec2 size(image.width, image.height);
    // Writing into a texture that this pass has drawn with waits until that drawing is done, and a software
    // rasteriser then draws everything so far at once: fresh storage, taking the whole picture, lets it go on.
    const bool drawnWith = picture.drawnIn == _pass;
    const std::optional<Image::Area> edited =
        picture.name && picture.size == size && !drawnWith ? texture.EditedSince(picture.revision) : std::nullopt;
    if (edited) {
        if (!edited->IsEmpty()) UploadPart(*picture.name, image, *edited, texture.GetSampling());
    } else {
        if (!picture.name || drawnWith) picture.name = std::make_unique<GlTextureName>();
        UploadWhole(*picture.name, image, texture.GetSampling());
    }
    picture.size = size;
    picture.revision = texture.GetRevision().Count();
}

void GlTextures::UploadWhole(GLuint name, const Image& image, Texture::Sampling sampling) const {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    SetGlSampling(sampling == Texture::Sampling::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE,
                  IsMipMapped(sampling) ? _mipFilter : GL_LINEAR);
    if (IsMipMapped(sampling)) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTextures::UploadPart(GLuint name, const Image& image, const Image::Area& area, Texture::Sampling sampling) {
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows of four-byte pixels meet any alignment; only their length differs from the area's width.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, image.width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    &image.pixels.at(static_cast<size_t>(area.y) * image.width + area.x));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (IsMipMapped(sampling)) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
