#pragma once

#include <memory>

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

    /// Told by the device once it holds the picture. A picture read from a content file then frees its pixels, and
    /// reads them again from the file when they are next asked for.
    void OnUploaded() const;

private:
    friend struct TextureFile;

    const Image& Loaded() const;

    /// Its content file, when it came from one and its pixels were not edited since.
    std::string _file;
    /// Where the file is read from again; none for a picture made in code.
    std::shared_ptr<const ContentSource> _source;
    mutable bool _unloaded = false;
    /// Its size, and its pixels unless they are freed.
    mutable Image _image;
    bool _renderTarget = false;
    Sampling _sampling = Sampling::Flat;
    Revision _revision;
};

}  // namespace engine
