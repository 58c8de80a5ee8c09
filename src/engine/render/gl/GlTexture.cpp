#include "engine/render/gl/GlTexture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <vector>

#include "engine/core/Parallel.h"
#include "engine/render/gl/GlMipLevels.h"

namespace engine {
namespace {

/// Smaller pictures' levels are made faster than a thread starts. Their blocks would also stay in the heap of the
/// thread that took them, where larger ones have mappings of their own and go back to the system when freed.
constexpr size_t PixelsWorthLevelsAhead = size_t{256} << 10;

bool IsMipMapped(Texture::Sampling sampling) {
    return sampling != Texture::Sampling::Flat;
}

bool Fits(GlPictureLayout layout, PackedColor pixel) {
    const bool grey = pixel.r == pixel.g && pixel.g == pixel.b;
    switch (layout) {
        case GlPictureLayout::Colored: return true;
        case GlPictureLayout::Grey: return grey;
        case GlPictureLayout::OpaqueGrey: return grey && pixel.a == 255;
        case GlPictureLayout::White: return grey && pixel.r == 255;
    }
    return false;
}

GlPictureLayout LayoutOf(const Image& image) {
    bool opaque = true, grey = true, white = true;
    for (const PackedColor& pixel : image.pixels) {
        opaque = opaque && pixel.a == 255;
        grey = grey && pixel.r == pixel.g && pixel.g == pixel.b;
        white = white && grey && pixel.r == 255;
        if (!grey && !opaque) break;
    }
    if (white) return GlPictureLayout::White;
    if (grey && opaque) return GlPictureLayout::OpaqueGrey;
    if (grey) return GlPictureLayout::Grey;
    return GlPictureLayout::Colored;
}

/// The device's formats of a layout, and the swizzle that gives shaders four channels.
struct DeviceFormat {
    static DeviceFormat Of(GlPictureLayout layout) {
        switch (layout) {
            case GlPictureLayout::White: return {GL_R8, GL_RED, 1, {GL_ONE, GL_ONE, GL_ONE, GL_RED}};
            case GlPictureLayout::OpaqueGrey: return {GL_R8, GL_RED, 1, {GL_RED, GL_RED, GL_RED, GL_ONE}};
            case GlPictureLayout::Grey: return {GL_RG8, GL_RG, 2, {GL_RED, GL_RED, GL_RED, GL_GREEN}};
            case GlPictureLayout::Colored: break;
        }
        return {GL_RGBA8, GL_RGBA, 4, {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}};
    }

    GLint internalFormat;
    GLenum format;
    int channels;
    std::array<GLint, 4> swizzle;
};

/// The channels that the device keeps of an area, one row after another; none when it keeps all four.
std::vector<uint8_t> ChannelsOf(GlPictureLayout layout, const Image& image, const Image::Area& area) {
    std::vector<uint8_t> channels;
    if (layout == GlPictureLayout::Colored) return channels;
    channels.reserve(static_cast<size_t>(area.width) * area.height * (layout == GlPictureLayout::Grey ? 2 : 1));
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const PackedColor pixel = image.pixels[static_cast<size_t>(y) * image.width + x];
            channels.push_back(layout == GlPictureLayout::White ? pixel.a : pixel.r);
            if (layout == GlPictureLayout::Grey) channels.push_back(pixel.a);
        }
    }
    return channels;
}

/// The channels that the device keeps of a whole picture, one row after another.
std::span<const uint8_t> WholeChannels(const Image& image, const std::vector<uint8_t>& channels) {
    if (!channels.empty()) return channels;
    return {reinterpret_cast<const uint8_t*>(image.pixels.data()), image.pixels.size() * sizeof(PackedColor)};
}

/// Gives the bound texture storage for all its levels at once, then the whole first level and the smaller ones made
/// from it. Asked to make them itself, a software rasteriser builds a program of its own for every format and kind
/// of size, and waits for each level to be drawn; given the levels one at a time, it keeps each apart until the
/// texture is first drawn.
void UploadMipMapped(std::span<const uint8_t> whole, std::span<const std::vector<uint8_t>> smaller, glm::ivec2 size,
                     const DeviceFormat& format) {
    const auto levels = static_cast<GLsizei>(smaller.size() + 1);
    glTexStorage2D(GL_TEXTURE_2D, levels, format.internalFormat, size.x, size.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, format.format, GL_UNSIGNED_BYTE, whole.data());
    for (GLint at = 1; at < levels; ++at) {
        size = glm::max(size / 2, glm::ivec2(1));
        glTexSubImage2D(GL_TEXTURE_2D, at, 0, 0, size.x, size.y, format.format, GL_UNSIGNED_BYTE,
                        smaller[at - 1].data());
    }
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
    const Image white(1, 1, Color::White());
    UploadWhole(_white, white, Texture::Sampling::Flat, LevelsOf(white, Texture::Sampling::Flat));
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

void GlTextures::DecodeAhead(std::vector<const Texture*> pictures) {
    std::ranges::sort(pictures);
    pictures.erase(std::ranges::unique(pictures).begin(), pictures.end());
    std::erase_if(pictures, [this](const Texture* picture) {
        return !picture || picture->IsRenderTarget() || _pictures.Holds(picture->GetRevision());
    });
    Texture::DecodeAhead(pictures);
    // A picture that the device holds in part may take only its edits; one it has never held is taken whole.
    std::erase_if(pictures, [this](const Texture* picture) {
        const auto ready = _ready.find(picture->GetRevision().Identity().get());
        return static_cast<size_t>(picture->Width()) * picture->Height() < PixelsWorthLevelsAhead ||
               _pictures.HoldsAny(picture->GetRevision()) ||
               (ready != _ready.end() && ready->second.revision == picture->GetRevision().Count());
    });
    std::vector<const Image*> images;
    images.reserve(pictures.size());
    for (const Texture* picture : pictures) images.push_back(&picture->Pixels());
    std::vector<Levels> levels(pictures.size());
    ParallelFor(pictures.size(), [&](size_t at) { levels[at] = LevelsOf(*images[at], pictures[at]->GetSampling()); });
    for (size_t at = 0; at < pictures.size(); ++at) {
        const Revision& revision = pictures[at]->GetRevision();
        _ready[revision.Identity().get()] = {revision.Count(), std::move(levels[at])};
    }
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

void GlTextures::Sweep(bool leaveUnused) {
    ++_pass;
    _ready.clear();
    _pictures.Sweep();
    _targets.Sweep();
    std::erase_if(_madeInCode, [](const Ref<const Texture>& made) { return !made; });
    // A render texture's pixels exist on the device alone, so only pictures may go.
    if (leaveUnused) _pictures.LeaveUnused();
}

GlPicture& GlTextures::PictureOf(const Texture& texture) {
    const auto refresh = [&](GlPicture& picture) {
        Refresh(picture, texture);
        texture.OnUploaded();
        if (!texture.IsReloadable() && std::ranges::find(_madeInCode, &texture) == _madeInCode.end()) {
            _madeInCode.emplace_back(&texture);
        }
    };
    return _pictures.Get(texture.GetRevision(), refresh, texture.IsKeptOnDevice());
}

void GlTextures::Refresh(GlPicture& picture, const Texture& texture) {
    const Image& image = texture.Pixels();
    const glm::ivec2 size(image.width, image.height);
    // Writing into a texture that this pass has drawn with waits until that drawing is done, and a software
    // rasteriser then draws everything so far at once: fresh storage, taking the whole picture, lets it go on.
    const bool drawnWith = picture.drawnIn == _pass;
    const std::optional<Image::Area> edited =
        picture.name && picture.size == size && !drawnWith ? texture.EditedSince(picture.revision) : std::nullopt;
    if (!edited || (!edited->IsEmpty() && !UploadPart(picture, image, *edited, texture.GetSampling()))) {
        // Fresh storage too for one whose levels were fixed at once, which cannot take others.
        picture.name = std::make_unique<GlTextureName>();
        const auto ready = _ready.find(texture.GetRevision().Identity().get());
        if (ready != _ready.end() && ready->second.revision == texture.GetRevision().Count()) {
            picture.layout = UploadWhole(*picture.name, image, texture.GetSampling(), ready->second.levels);
        } else {
            picture.layout =
                UploadWhole(*picture.name, image, texture.GetSampling(), LevelsOf(image, texture.GetSampling()));
        }
        if (ready != _ready.end()) _ready.erase(ready);
    }
    picture.size = size;
    picture.revision = texture.GetRevision().Count();
}

GlTextures::Levels GlTextures::LevelsOf(const Image& image, Texture::Sampling sampling) {
    Levels levels;
    levels.layout = LayoutOf(image);
    levels.first = ChannelsOf(levels.layout, image, image.Whole());
    if (!IsMipMapped(sampling)) return levels;
    const int channels = DeviceFormat::Of(levels.layout).channels;
    glm::ivec2 size(image.width, image.height);
    const auto count = static_cast<size_t>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
    for (size_t at = 1; at < count; ++at) {
        const std::span<const uint8_t> above = at == 1 ? WholeChannels(image, levels.first) : levels.smaller.back();
        levels.smaller.push_back(NextMipLevel(above, size, channels));
        size = glm::max(size / 2, glm::ivec2(1));
    }
    return levels;
}

GlPictureLayout GlTextures::UploadWhole(GLuint name, const Image& image, Texture::Sampling sampling,
                                        const Levels& levels) const {
    glBindTexture(GL_TEXTURE_2D, name);
    const GlPictureLayout layout = levels.layout;
    const DeviceFormat format = DeviceFormat::Of(layout);
    const std::span<const uint8_t> whole = WholeChannels(image, levels.first);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (IsMipMapped(sampling)) {
        UploadMipMapped(whole, levels.smaller, {image.width, image.height}, format);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, format.internalFormat, image.width, image.height, 0, format.format,
                     GL_UNSIGNED_BYTE, whole.data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    constexpr std::array<GLenum, 4> Swizzles{GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B,
                                             GL_TEXTURE_SWIZZLE_A};
    for (size_t i = 0; i < Swizzles.size(); ++i) glTexParameteri(GL_TEXTURE_2D, Swizzles.at(i), format.swizzle.at(i));
    SetGlSampling(sampling == Texture::Sampling::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE,
                  IsMipMapped(sampling) ? _mipFilter : GL_LINEAR);
    return layout;
}

bool GlTextures::UploadPart(const GlPicture& picture, const Image& image, const Image::Area& area,
                            Texture::Sampling sampling) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        const auto row = image.pixels.begin() + static_cast<ptrdiff_t>(y) * image.width;
        if (!std::all_of(row + area.x, row + area.x + area.width,
                         [&](PackedColor pixel) { return Fits(picture.layout, pixel); })) {
            return false;
        }
    }
    glBindTexture(GL_TEXTURE_2D, *picture.name);
    const DeviceFormat format = DeviceFormat::Of(picture.layout);
    const std::vector<uint8_t> channels = ChannelsOf(picture.layout, image, area);
    if (channels.empty()) {
        // Rows of four-byte pixels meet any alignment; only their length differs from the area's width.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, image.width);
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        &image.pixels.at(static_cast<size_t>(area.y) * image.width + area.x));
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    } else {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, format.format, GL_UNSIGNED_BYTE,
                        channels.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }
    // From what the device holds: the rest of the picture need not be as it was sent.
    if (IsMipMapped(sampling)) glGenerateMipmap(GL_TEXTURE_2D);
    return true;
}

}  // namespace engine
