#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/render/gl/GlCache.h"
#include "engine/render/gl/GlTarget.h"

namespace engine {

/// Sets how the bound texture is read.
void SetGlSampling(GLint wrap, GLint minifyFilter);

/// How the device holds a picture: in the fewest channels that keep every pixel as it is, which a swizzle turns back
/// into the four that shaders read. Glyphs are white with coverage, shadings grey.
enum class GlPictureLayout { Colored, Grey, OpaqueGrey, White };

/// The device's copy of a picture.
struct GlPicture {
    std::unique_ptr<GlTextureName> name;
    glm::ivec2 size{0, 0};
    GlPictureLayout layout = GlPictureLayout::Colored;
    /// The count of the picture's revision that the copy holds.
    uint32_t revision = 0;
    /// The drawing pass that last drew with it.
    uint64_t drawnIn = 0;
};

/// The textures on the device. Asking for one may change what the active texture unit has bound.
class GlTextures {
public:
    explicit GlTextures(bool blendMipLevels);

    /// White for none. A picture's name changes when it is edited after this pass has drawn with it.
    GLuint NameOf(const Texture* texture);
    /// Puts a picture on the device before anything draws with it.
    void Prepare(const Texture& texture);
    GlTarget& TargetOf(const Texture& renderTexture);
    /// Decodes together the pixels of those pictures that the device does not hold, and makes on several threads the
    /// levels that it is to be given of them, so that their first draw need not make them one by one. What no draw
    /// takes goes with the frame.
    void DecodeAhead(std::vector<const Texture*> pictures);
    /// Takes what was edited of the pictures made in code that the device holds. Called before a pass draws
    /// anything, it costs no waiting for drawing that uses them.
    void TakeEdits();
    /// After a frame: frees the copies of textures that are gone, and with `leaveUnused` those of the pictures that
    /// the frame did not draw.
    void Sweep(bool leaveUnused);

private:
    /// What the device is given of a whole picture, made without it.
    struct Levels {
        GlPictureLayout layout = GlPictureLayout::Colored;
        /// The channels kept of the first level; none when all four are, and the picture's own pixels are given.
        std::vector<uint8_t> first;
        /// The smaller levels, for a mip-mapped picture.
        std::vector<std::vector<uint8_t>> smaller;
    };
    struct ReadyLevels {
        uint32_t revision = 0;
        Levels levels;
    };

    static Levels LevelsOf(const Image& image, Texture::Sampling sampling);
    GlPicture& PictureOf(const Texture& texture);
    void Refresh(GlPicture& picture, const Texture& texture);
    /// Returns how the device holds it.
    GlPictureLayout UploadWhole(GLuint name, const Image& image, Texture::Sampling sampling,
                                const Levels& levels) const;
    /// False, sending nothing, when the area holds pixels that the layout of the device's copy cannot keep.
    static bool UploadPart(const GlPicture& picture, const Image& image, const Image::Area& area,
                           Texture::Sampling sampling);

    GLint _mipFilter;
    GlTextureName _white;
    GlCache<GlPicture> _pictures;
    GlCache<GlTarget> _targets;
    /// The pictures made or edited in code that have been on the device.
    std::vector<Ref<const Texture>> _madeInCode;
    /// Made ahead of the pictures' upload, by the identity of their revisions.
    std::unordered_map<const void*, ReadyLevels> _ready;
    uint64_t _pass = 1;
};

}  // namespace engine
