/*
 * Edits pictures in memory, has GlTextures bring them to an off-screen device, and reads the
 * texels back to see what was sent. Asking for a picture's name uploads what is pending, and Sweep
 * closes the pass that used it; an edit after that goes to the same storage at the next NameOf or
 * TakeEdits. The order matters, because an edit made after the name was asked for, with no sweep
 * between, gets fresh storage and a new name. Further tests check the mip levels, the number of
 * channels kept, and levels made ahead of the upload.
 */
#include "engine/render/gl/GlTexture.h"

#include <random>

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
        // The size passed in has to be that of the attached level, not of the whole picture: level
        // 1 of a 4 x 4 texture is read as 2 x 2. Reading through a framebuffer gives the channels
        // as stored, without the texture's swizzle.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, level);
        Image image(size.x, size.y);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return image;
    }

    /// Paints the area, and writes the pixel at the top right corner behind the texture's back.
    static void Paint(Texture& texture, const Image::Area& area, PackedColor color) {
        // The area only declares what will change; the reference is to the whole image, which is
        // what allows the undeclared write below.
        Image& image = texture.EditPixels(area);
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) image.At(x, y) = color;
        }
        // Written last, so it also replaces the colour when the area covers the corner. Tests that
        // paint the whole picture therefore look at row 0, away from it.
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

    // Declared before the textures, so that the context exists when they are made and is still
    // there when they are destroyed.
    platform::OffscreenGl context;
    GlTextures textures{false};
};

TEST_F(TextureUpload, OnlyWhatWasEditedSinceTheLastUploadIsSent) {
    const Ref<Texture> picture = Texture::Create(Image(8, 4, Red), Texture::Sampling::Flat);
    const GLuint name = textures.NameOf(picture.Get());
    // Closes the pass that asked for the name. Without this the edits below would go to fresh
    // storage and the name would change.
    textures.Sweep(false);

    // Two separate areas, pending together: columns 1 and 2 of rows 0 and 1, then the single pixel
    // at (5, 1). Even one rectangle around both would leave out the blue corner at (7, 3), so its
    // absence shows that the whole was not sent.
    Paint(*picture, {1, 0, 2, 2}, Green);
    Paint(*picture, {5, 1, 1, 1}, Green);
    EXPECT_EQ(textures.NameOf(picture.Get()), name) << "the same storage takes the edits";
    const Image shown = OnDevice(name, {8, 4});
    EXPECT_EQ(Row(shown, 0), "rggrrrrr");
    EXPECT_EQ(Row(shown, 1), "rggrrgrr") << "both edits arrive";
    EXPECT_EQ(Row(shown, 3), "rrrrrrrr") << "and nothing outside them";

    textures.Sweep(false);
    // Asking for the pixels without an area declares all of them changed, so the blue corner left
    // by the earlier paints arrives now as well.
    picture->EditPixels().At(0, 3) = Green;
    EXPECT_EQ(Row(OnDevice(textures.NameOf(picture.Get()), {8, 4}), 3), "grrrrrrb") << "an edit of the whole";
}

TEST_F(TextureUpload, ANewSizeOrSamplingSendsTheWhole) {
    const Ref<Texture> picture = Texture::Create(Image(4, 2, Red), Texture::Sampling::Flat);
    textures.NameOf(picture.Get());
    textures.Sweep(false);

    // Replaces the image by one of another size. The small area painted next must not narrow the
    // upload, as the storage has the old dimensions; the blue at (5, 2) shows that everything
    // went.
    picture->EditPixels() = Image(6, 3, Red);
    Paint(*picture, {0, 0, 1, 1}, Green);
    const Image resized = OnDevice(textures.NameOf(picture.Get()), {6, 3});
    EXPECT_EQ(Row(resized, 0), "grrrrr");
    EXPECT_EQ(Row(resized, 2), "rrrrrb");

    textures.Sweep(false);
    // Puts the corner back to red on the device first, so that a blue one at the end can come only
    // from the last paint and the change of sampling.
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
    // Counted while the first storage is alive; an equal count afterwards means that one was freed
    // for the one made.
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
    // The first sweep keeps letGo, which was just asked for. By the second it has gone a whole
    // pass unasked for and loses its storage, while the picture, asked for in between, keeps its
    // own.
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
    // A second upload of the whole would have turned the last pixel blue.
    EXPECT_EQ(Row(OnDevice(name, {4, 2}), 1), "rgrr");
}

TEST_F(TextureUpload, AnEditedPartKeepsTheMipLevelsRight) {
    const Ref<Texture> picture = Texture::Create(Image(4, 4, Red), Texture::Sampling::Clamp);
    textures.NameOf(picture.Get());
    textures.Sweep(false);

    Paint(*picture, {0, 0, 2, 2}, Green);
    // Each texel of level 1 averages four of level 0. The painted 2 x 2 block fills exactly one,
    // so it is pure green; had the blue corner been sent, the texel at (1, 1) would be a mixture
    // and read as '?'.
    const Image half = OnDevice(textures.NameOf(picture.Get()), {2, 2}, 1);
    EXPECT_EQ(Row(half, 0), "gr");
    EXPECT_EQ(Row(half, 1), "rr");
}

/// Random pixels of a kind that the device keeps in four channels, two or one.
enum class Noise { Colours, GreyWithCoverage, OpaqueGrey, WhiteWithCoverage };

// Takes its bytes from the caller's generator, so the pictures depend on the order of the calls as
// well as on the seed.
Image NoiseOf(Noise kind, glm::ivec2 size, std::mt19937& random) {
    Image image(size.x, size.y);
    for (PackedColor& pixel : image.pixels) {
        const auto byte = [&] { return static_cast<uint8_t>(random()); };
        const uint8_t red = byte();
        switch (kind) {
            case Noise::Colours: pixel = {red, byte(), byte(), byte()}; break;
            case Noise::GreyWithCoverage: pixel = {red, red, red, byte()}; break;
            case Noise::OpaqueGrey: pixel = {red, red, red}; break;
            case Noise::WhiteWithCoverage: pixel = {255, 255, 255, red}; break;
        }
    }
    return image;
}

TEST_F(TextureUpload, TheSmallerLevelsAreThoseThatTheDeviceMakesItself) {
    // Halves, with rows of whole and broken sixteens of bytes; odd sizes; a side of a single texel; and pictures large
    // enough for their levels to be made ahead.
    const std::vector<glm::ivec2> sizes{{64, 32}, {100, 6}, {240, 300}, {45, 45},   {7, 5},
                                        {1, 9},   {130, 3}, {96, 1},    {640, 512}, {1024, 256}};
    // A fixed seed gives the same pictures in every run, so a mismatch can be repeated.
    std::mt19937 random(17);
    for (const glm::ivec2& size : sizes) {
        for (const Noise kind :
             {Noise::Colours, Noise::GreyWithCoverage, Noise::OpaqueGrey, Noise::WhiteWithCoverage}) {
            // Asked for at the upload, or ahead of it beside a picture of another size.
            const bool ahead = size.y % 2 == 0;
            const Ref<Texture> picture = Texture::Create(NoiseOf(kind, size, random), Texture::Sampling::Repeat);
            const Ref<Texture> beside = Texture::Create(NoiseOf(kind, size + 3, random), Texture::Sampling::Repeat);
            if (ahead) textures.DecodeAhead({beside.Get(), picture.Get()});
            const GLuint name = textures.NameOf(picture.Get());
            // The device's own levels of the same channels, held in four.
            const GlTextureName own;
            // OnDevice changes the framebuffer binding but not this one, so the upload below still
            // goes to the test's own texture.
            glBindTexture(GL_TEXTURE_2D, own);
            // Read as stored, so the reference starts from the same channels in the same places,
            // whether the picture is held in four, two or one.
            const Image kept = OnDevice(name, size);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, kept.pixels.data());
            glGenerateMipmap(GL_TEXTURE_2D);
            glm::ivec2 levelSize = size;
            for (int level = 1; levelSize.x > 1 || levelSize.y > 1; ++level) {
                // The shorter side stops at 1 instead of reaching 0: 100 x 6 goes 50 x 3, 25 x 1,
                // 12 x 1, 6 x 1, 3 x 1, 1 x 1.
                levelSize = glm::max(levelSize / 2, glm::ivec2(1));
                // Bytes are compared exactly, so even a difference in rounding fails.
                EXPECT_EQ(OnDevice(name, levelSize, level).pixels, OnDevice(own, levelSize, level).pixels)
                    << size.x << " x " << size.y << ", noise " << static_cast<int>(kind) << ", level " << level
                    << (ahead ? ", asked for ahead" : "");
            }
        }
    }
}

TEST_F(TextureUpload, AnEditedPartKeepsTheChannelsThatTheDeviceHoldsOrSendsTheWholeInFour) {
    constexpr PackedColor Clear{255, 255, 255, 0};
    const Ref<Texture> glyphs = Texture::Create(Image(4, 2, Clear), Texture::Sampling::Flat);
    const GLuint name = textures.NameOf(glyphs.Get());
    textures.Sweep(false);

    glyphs->EditPixels({1, 0, 1, 1}).At(1, 0) = PackedColor{255, 255, 255, 200};
    EXPECT_EQ(textures.NameOf(glyphs.Get()), name);
    // Read back without the swizzle, the one channel kept is the first.
    const Image kept = OnDevice(name, {4, 2});
    EXPECT_EQ(kept.At(1, 0).r, 200) << "white glyphs keep their coverage alone";
    // The clear pixels are white, with red at 255; reading 0 here shows that the stored channel is
    // their alpha.
    EXPECT_EQ(kept.At(0, 0).r, 0);
    EXPECT_EQ(kept.At(1, 1).r, 0);

    textures.Sweep(false);
    Paint(*glyphs, {2, 1, 1, 1}, Green);
    // The name is asked for again, since moving from one channel to four may take other storage.
    // The blue corner was never declared, so its arrival shows that the whole was sent.
    const Image shown = OnDevice(textures.NameOf(glyphs.Get()), {4, 2});
    EXPECT_EQ(shown.At(2, 1), Green) << "a colour that the kept channel cannot hold sends the whole, in four channels";
    EXPECT_EQ(shown.At(3, 1), Blue);
}

TEST_F(TextureUpload, LevelsMadeAheadServeOnlyThePictureAsItWasWhenTheyWereMade) {
    // Large enough for its levels to be made ahead.
    const glm::ivec2 size(1024, 512);
    const Ref<Texture> picture = Texture::Create(Image(size.x, size.y, Red), Texture::Sampling::Repeat);
    textures.DecodeAhead({picture.Get()});
    // The levels made ahead are of the red picture, and this edit outdates them. Had they still
    // been used, the rows read below would come back as 'r'.
    Paint(*picture, {0, 0, size.x, size.y}, Green);
    const GLuint name = textures.NameOf(picture.Get());
    EXPECT_EQ(Row(OnDevice(name, size), 0), std::string(size.x, 'g')) << "the edit shows";
    EXPECT_EQ(Row(OnDevice(name, size / 2, 1), 0), std::string(size.x / 2, 'g')) << "in the smaller levels too";
}

}  // namespace
