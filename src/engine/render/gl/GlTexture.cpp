#include "engine/render/gl/GlTexture.h"

namespace engine {
namespace {

/// How the device holds a picture: in the fewest channels that keep every pixel as it is, which a swizzle turns back
/// into the four that shaders read. Glyphs are white with coverage, shadings grey.
struct DeviceLayout {
    enum class Kind { Colored, Grey, OpaqueGrey, White };

    static DeviceLayout Of(const Image& image) {
        bool opaque = true, grey = true, white = true;
        for (const PackedColor& pixel : image.pixels) {
            opaque = opaque && pixel.a == 255;
            grey = grey && pixel.r == pixel.g && pixel.g == pixel.b;
            white = white && grey && pixel.r == 255;
            if (!grey && !opaque) break;
        }
        if (white) return {Kind::White, GL_R8, GL_RED, {GL_ONE, GL_ONE, GL_ONE, GL_RED}};
        if (grey && opaque) return {Kind::OpaqueGrey, GL_R8, GL_RED, {GL_RED, GL_RED, GL_RED, GL_ONE}};
        if (grey) return {Kind::Grey, GL_RG8, GL_RG, {GL_RED, GL_RED, GL_RED, GL_GREEN}};
        return {Kind::Colored, GL_RGBA8, GL_RGBA, {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}};
    }

    /// The channels that the device keeps, one row after another; none when it keeps all four.
    std::vector<uint8_t> Channels(const Image& image) const {
        std::vector<uint8_t> channels;
        if (kind == Kind::Colored) return channels;
        channels.reserve(image.pixels.size() * (kind == Kind::Grey ? 2 : 1));
        for (const PackedColor& pixel : image.pixels) {
            channels.push_back(kind == Kind::White ? pixel.a : pixel.r);
            if (kind == Kind::Grey) channels.push_back(pixel.a);
        }
        return channels;
    }

    Kind kind;
    GLint internalFormat;
    GLenum format;
    std::array<GLint, 4> swizzle;
};

}  // namespace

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

GlTarget& GlTextures::TargetOf(const Texture& renderTexture) {
    return _targets.Get(renderTexture.GetRevision(), [&](GlTarget& target) {
        target.Allocate({renderTexture.Width(), renderTexture.Height()}, true);
    });
}

void GlTextures::Sweep(bool leaveUnused) {
    _pictures.Sweep();
    _targets.Sweep();
    // A render texture's pixels exist on the device alone, so only pictures may go.
    if (leaveUnused) _pictures.LeaveUnused();
}

void GlTextures::Upload(GLuint name, const Image& image, Texture::Sampling sampling) const {
    const bool mipMapped = sampling != Texture::Sampling::Flat;
    glBindTexture(GL_TEXTURE_2D, name);
    const DeviceLayout layout = DeviceLayout::Of(image);
    const std::vector<uint8_t> channels = layout.Channels(image);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.internalFormat, image.width, image.height, 0, layout.format, GL_UNSIGNED_BYTE,
                 channels.empty() ? static_cast<const void*>(image.pixels.data()) : channels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    constexpr std::array<GLenum, 4> Swizzles{GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B,
                                             GL_TEXTURE_SWIZZLE_A};
    for (size_t i = 0; i < Swizzles.size(); ++i) glTexParameteri(GL_TEXTURE_2D, Swizzles.at(i), layout.swizzle.at(i));
    SetGlSampling(sampling == Texture::Sampling::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE,
                  mipMapped ? _mipFilter : GL_LINEAR);
    if (mipMapped) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
