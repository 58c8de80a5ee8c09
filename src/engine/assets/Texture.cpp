#include "engine/assets/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/ContentSource.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"

namespace engine {

struct TextureFile {
    /// Reads only the picture's size: its pixels are read from the file when something first draws or reads them.
    static Ref<Authored> Load(const ResourceFile& file) {
        try {
            const Texture::Sampling sampling = file.name.ends_with(".flat")    ? Texture::Sampling::Flat
                                               : file.name.ends_with(".clamp") ? Texture::Sampling::Clamp
                                                                               : Texture::Sampling::Repeat;
            const Image::Size size = Image::SizeOf(file.bytes);
            const Ref<Texture> texture = Texture::Create(Image(1, 1), sampling);
            texture->SetAssetName(file.name);
            texture->_file = file.file;
            texture->_source = file.source;
            texture->_image = Image();
            texture->_image.width = size.width;
            texture->_image.height = size.height;
            return texture;
        } catch (const std::runtime_error& error) {
            Log::Error("{} is damaged: {}", file.file, error.what());
            return Texture::StandIn(file.name);
        }
    }

    /// Bytes that prove damaged past their header leave a magenta picture of the same size, as a stand-in would; a
    /// file that went away or changed its size since leaves a clear picture, so that no layout moves.
    static Image Read(const Texture& texture) {
        const int width = texture._image.width;
        const int height = texture._image.height;
        std::optional<std::string> bytes;
        try {
            bytes = texture._source ? texture._source->Read(texture._file) : Resources::ReadFile(texture._file);
        } catch (const std::runtime_error& error) {
            Log::Error("{} cannot be read again: {}", texture._file, error.what());
            return Image(width, height);
        }
        if (!bytes) {
            Log::Error("{} went away since it was loaded", texture._file);
            return Image(width, height);
        }
        try {
            Image image = Image::Decode(*bytes);
            if (image.width == width && image.height == height) return image;
            Log::Error("{} changed its size since it was loaded", texture._file);
            return Image(width, height);
        } catch (const std::runtime_error& error) {
            Log::Error("{} is damaged: {}", texture._file, error.what());
            return Image(width, height, PackedColor(255, 0, 255));
        }
    }
};

namespace {

[[maybe_unused]] const bool loadsTextures = Resources::RegisterLoader(".png", TextureFile::Load);

}  // namespace

Texture::Texture(Image image, Sampling sampling) : _image(std::move(image)), _sampling(sampling) {
    if (_image.pixels.empty()) _image = Image(1, 1);
}

Texture::Texture(int width, int height) : _renderTarget(true) {
    _image.width = std::max(width, 1);
    _image.height = std::max(height, 1);
}

Ref<Texture> Texture::Create(Image image, Sampling sampling) {
    return CreateAsset<Texture>(std::move(image), sampling);
}

Ref<Texture> Texture::CreateRenderTarget(int width, int height) {
    return CreateAsset<Texture>(width, height);
}

Ref<Texture> Texture::StandIn(const std::string& path) {
    constexpr int Side = 32;
    constexpr int Square = 8;
    Image chequer(Side, Side, PackedColor(255, 0, 255));
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            if ((x / Square + y / Square) % 2 == 1) chequer.At(x, y) = PackedColor(128, 0, 128);
        }
    }
    const Ref<Texture> texture = Create(std::move(chequer));
    texture->SetAssetName(path);
    return texture;
}

void Texture::SetSampling(Sampling sampling) {
    if (std::exchange(_sampling, sampling) != sampling) _revision.Advance();
}

Image& Texture::EditPixels() {
    Loaded();
    // The edits live in memory only, so the pixels are no longer the file's.
    _file.clear();
    _source.reset();
    _revision.Advance();
    return _image;
}

Color Texture::PixelAt(int x, int y) const {
    if (IsRenderTarget()) return Color::Clear();
    const auto inside = [this](int at, int size) {
        return _sampling == Sampling::Repeat ? (at % size + size) % size : Clamp(at, 0, size - 1);
    };
    return Loaded().At(inside(x, Width()), inside(y, Height())).Unpacked();
}

Image Texture::ReadBack() const {
    if (!IsRenderTarget()) return Loaded();
    return GraphicsDevice::Current() ? GraphicsDevice::Current()->ReadTarget(*this) : Image(Width(), Height());
}

bool Texture::Unload() {
    if (_file.empty() || IsRenderTarget()) return false;
    if (!_unloaded) {
        _unloaded = true;
        std::vector<PackedColor>().swap(_image.pixels);
        _revision.Renew();
    }
    return true;
}

void Texture::OnUploaded() const {
    if (IsReloadable()) std::vector<PackedColor>().swap(_image.pixels);
}

const Image& Texture::Loaded() const {
    if (_image.pixels.empty() && IsReloadable()) {
        _image = TextureFile::Read(*this);
        _unloaded = false;
    }
    return _image;
}

}  // namespace engine
