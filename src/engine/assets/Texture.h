#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/assets/Image.h"
#include "engine/assets/Revision.h"
#include "engine/scene/Asset.h"

namespace engine {

class ContentSource;

/// A picture for materials and widgets, or a surface that a camera draws to. Its origin is the bottom left.
class Texture : public Asset {
public:
    /// `Flat` is clamped and has no mip-maps.
    enum class Sampling { Repeat, Clamp, Flat };

    explicit Texture(Image image, Sampling sampling = Sampling::Repeat);
    /// A render texture.
    Texture(int width, int height);

    static Ref<Texture> Create(Image image, Sampling sampling = Sampling::Repeat);
    static Ref<Texture> CreateRenderTarget(int width, int height);
    /// A magenta chequer.
    static Ref<Texture> StandIn(const std::string& path);

    int Width() const { return _image.width; }
    int Height() const { return _image.height; }
    bool IsRenderTarget() const { return _renderTarget; }
    Sampling GetSampling() const { return _sampling; }
    void SetSampling(Sampling sampling);

    /// Without pixels for a render texture: see `ReadBack`.
    const Image& Pixels() const { return Loaded(); }
    /// The device takes the whole picture again when it next draws it.
    Image& EditPixels();
    /// For edits within that area alone, which may be empty: the device then takes again only the part that such
    /// edits changed since it last took the picture, unless it needs the whole.
    Image& EditPixels(const Image::Area& area);
    /// The part edited since the device took the picture at that count of its revision; none when the device must
    /// take the whole.
    std::optional<Image::Area> EditedSince(uint32_t revisionCount) const;
    /// Outside the picture it repeats or clamps, as drawing does.
    Color PixelAt(int x, int y) const;
    /// Also what was drawn to a render texture; clear pixels when nothing draws.
    Image ReadBack() const;

    const Revision& GetRevision() const { return _revision; }

    /// Frees the pixels of a picture read from a content file, and the device's copy of them; whoever asks for them
    /// next reads the file again. False, and nothing freed, for a picture made in code or a render texture.
    bool Unload();
    bool IsUnloaded() const { return _unloaded; }
    /// A picture read from a file and not edited since; the device's copy goes with it.
    bool IsReloadable() const override { return !_file.empty() && !_renderTarget; }
    /// For a picture that nearly every screen draws, as an atlas of the interface is: the device keeps its copy for
    /// as long as the picture lives, through scene loads whose first frames happen not to draw it.
    void KeepOnDevice() { _keptOnDevice = true; }
    bool IsKeptOnDevice() const { return _keptOnDevice; }

    /// Reads the pixels of those pictures that wait to be read from their files, as asking each for its pixels would,
    /// decoding them on several threads at once; the others are left as they are.
    static void DecodeAhead(std::span<const Texture* const> pictures);

    /// Told by the device once it holds the picture. A picture read from a content file then frees its pixels, and
    /// reads them again from the file when they are next asked for.
    void OnUploaded() const;

private:
    friend struct TextureFile;

    const Image& Loaded() const;
    Image& Edit();
    bool WaitsToBeRead() const { return _image.pixels.empty() && IsReloadable(); }

    /// Its content file, when it came from one and its pixels were not edited since.
    std::string _file;
    /// Where the file is read from again; none for a picture made in code.
    std::shared_ptr<const ContentSource> _source;
    mutable bool _unloaded = false;
    /// Its size, and its pixels unless they are freed.
    mutable Image _image;
    bool _renderTarget = false;
    bool _keptOnDevice = false;
    Sampling _sampling = Sampling::Flat;
    Revision _revision;
    /// The revision count at which the device last took the picture, and what was edited since; zero when the
    /// device must take the whole.
    mutable uint32_t _editsFrom = 0;
    mutable Image::Area _edited;
};

}  // namespace engine
