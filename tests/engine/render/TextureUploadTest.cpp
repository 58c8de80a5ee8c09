#include "engine/render/gl/GlTexture.h"
#include "platform/desktop/OffscreenGl.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

constexpr PackedColor Red{255, 0, 0};
constexpr PackedColor Green{0, 255, 0};
constexpr PackedColor Blue{0, 0, 255};

/// Each test also writes one pixel outside what it says it edits: whether the device shows that pixel tells whether
/// it took the whole picture or only the part.
class TextureUpload : public EngineTest {
protected:
    /// What the device holds in that texture, at that mip level.
    static Image OnDevice(GLuint name, glm::ivec2 size, int level = 0) {
        const GlFramebuffer framebuffer;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, level);
        Image image(size.x, size.y);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return image;
    }

    /// Paints the area, and writes the pixel at the top right corner behind the texture's back.
    static void Paint(Texture& texture, const Image::Area& area, PackedColor color) {
        Image& image = texture.EditPixels(area);
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) image.At(x, y) = color;
        }
        image.At(image.width - 1, image.height - 1) = Blue;
    }

    /// The names of the colours along a row.
    static std::string Row(const Image& image, int y) {
        std::string row;
        for (int x = 0; x < image.width; ++x) {
            const PackedColor pixel = image.At(x, y);
            row += pixel == Red ? 'r' : pixel == Green ? 'g' : pixel == Blue ? 'b' : '?';
        }
        return row;
    }

    platform::OffscreenGl context;
    GlTextures textures{false};
};

TEST_F(TextureUpload, OnlyWhatWasEditedSinceTheLastUploadIsSent) {
    const Ref<Texture> picture = Texture::Create(Image(8, 4, Red), Texture::Sampling::Flat);
    const GLuint name = textures.NameOf(picture.Get());
    textures.Sweep(false);

    Paint(*picture, {1, 0, 2, 2}, Green);
    Paint(*picture, {5, 1, 1, 1}, Green);
    EXPECT_EQ(textures.NameOf(picture.Get()), name) << "the same storage takes the edits";
    const Image shown = OnDevice(name, {8, 4});
    EXPECT_EQ(Row(shown, 0), "rggrrrrr");
    EXPECT_EQ(Row(shown, 1), "rggrrgrr") << "both edits arrive";
    EXPECT_EQ(Row(shown, 3), "rrrrrrrr") << "and nothing outside them";

    textures.Sweep(false);
    picture->EditPixels().At(0, 3) = Green;
    EXPECT_EQ(Row(OnDevice(textures.NameOf(picture.Get()), {8, 4}), 3), "grrrrrrb") << "an edit of the whole";
}

TEST_F(TextureUpload, ANewSizeOrSamplingSendsTheWhole) {
    const Ref<Texture> picture = Texture::Create(Image(4, 2, Red), Texture::Sampling::Flat);
    textures.NameOf(picture.Get());
    textures.Sweep(false);

    picture->EditPixels() = Image(6, 3, Red);
    Paint(*picture, {0, 0, 1, 1}, Green);
    const Image resized = OnDevice(textures.NameOf(picture.Get()), {6, 3});
    EXPECT_EQ(Row(resized, 0), "grrrrr");
    EXPECT_EQ(Row(resized, 2), "rrrrrb");

    textures.Sweep(false);
    picture->EditPixels().At(5, 2) = Red;
    textures.NameOf(picture.Get());
    textures.Sweep(false);
    Paint(*picture, {1, 0, 1, 1}, Green);
    picture->SetSampling(Texture::Sampling::Clamp);
    EXPECT_EQ(Row(OnDevice(textures.NameOf(picture.Get()), {6, 3}), 2), "rrrrrb");
}

TEST_F(TextureUpload, AnEditAfterThePassDrewWithThePictureGoesToFreshStorage) {
    const Ref<Texture> picture = Texture::Create(Image(4, 2, Red), Texture::Sampling::Flat);
    const GLuint drawn = textures.NameOf(picture.Get());
    const int live = LiveGlObjects();

    Paint(*picture, {0, 0, 1, 1}, Green);
    const GLuint fresh = textures.NameOf(picture.Get());
    EXPECT_NE(fresh, drawn);
    EXPECT_EQ(LiveGlObjects(), live) << "the old storage goes";
    const Image shown = OnDevice(fresh, {4, 2});
    EXPECT_EQ(Row(shown, 0), "grrr");
    EXPECT_EQ(Row(shown, 1), "rrrb") << "fresh storage takes the whole";
}

TEST_F(TextureUpload, EditsTakenBeforeAPassDrawsGoToTheSameStorage) {
    const Ref<Texture> picture = Texture::Create(Image(4, 2, Red), Texture::Sampling::Flat);
    const Ref<Texture> letGo = Texture::Create(Image(4, 2, Red), Texture::Sampling::Flat);
    textures.NameOf(letGo.Get());
    textures.Sweep(true);
    const GLuint name = textures.NameOf(picture.Get());
    textures.Sweep(true);
    const int live = LiveGlObjects();

    Paint(*picture, {1, 1, 1, 1}, Green);
    letGo->EditPixels().At(0, 0) = Green;
    textures.TakeEdits();
    EXPECT_EQ(LiveGlObjects(), live) << "a picture that left the device stays off it";
    EXPECT_EQ(Row(OnDevice(name, {4, 2}), 1), "rgrr");
    EXPECT_EQ(textures.NameOf(picture.Get()), name) << "and drawing sends nothing more";
    EXPECT_EQ(Row(OnDevice(name, {4, 2}), 1), "rgrr");
}

TEST_F(TextureUpload, AnEditedPartKeepsTheMipLevelsRight) {
    const Ref<Texture> picture = Texture::Create(Image(4, 4, Red), Texture::Sampling::Clamp);
    textures.NameOf(picture.Get());
    textures.Sweep(false);

    Paint(*picture, {0, 0, 2, 2}, Green);
    const Image half = OnDevice(textures.NameOf(picture.Get()), {2, 2}, 1);
    EXPECT_EQ(Row(half, 0), "gr");
    EXPECT_EQ(Row(half, 1), "rr");
}

}  // namespace
