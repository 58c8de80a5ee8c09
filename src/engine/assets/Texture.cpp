#include "engine/assets/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"

namespace engine {

struct TextureFile {
    /// Reads only the picture's size: its pixels are decoded when something first draws or reads them.
    static Ref<Authored> Load(const ResourceFile& file) {
        try {
            const Texture::Sampling sampling = file.name.ends_with(".flat")    ? Texture::Sampling::Flat
                                               : file.name.ends_with(".clamp") ? Texture::Sampling::Clamp
                                                                               : Texture::Sampling::Repeat;
            const Image::Size size = Image::SizeOf(file.bytes);
            const Ref<Texture> texture = Texture::Create(Image(1, 1), sampling);
            texture->SetAssetName(file.name);
            texture->_file = file.file;
            texture->_encoded = file.bytes;
            texture->_image = Image();
            texture->_image.width = size.width;
            texture->_image.height = size.height;
            return texture;
        } catch (const std::runtime_error& error) {
            Log::Error("{} is damaged: {}", file.file, error.what());
            return Texture::StandIn(file.name);
        }
    }

    /// Bytes that prove damaged past their header leave a magenta picture of the same size, as a stand-in would.
    static Image Decode(const Texture& texture) {
        try {
            return Image::Decode(texture._encoded);
        } catch (const std::runtime_error& error) {
            Log::Error("{} is damaged: {}", texture._file, error.what());
            return Image(texture._image.width, texture._image.height, PackedColor(255, 0, 255));
        }
    }

    /// A file that went away or went bad since leaves a clear picture of the same size, so that no layout moves.
    static Image Reload(const Texture& texture) {
        try {
            if (std::optional<std::string> bytes = Resources::ReadFile(texture._file)) {
                Image image = Image::Decode(*bytes);
                if (image.width == texture._image.width && image.height == texture._image.height) {
                    texture._encoded = std::move(*bytes);
                    return image;
                }
                Log::Error("{} changed its size while it was unloaded", texture._file);
            } else {
                Log::Error("{} went away while it was unloaded", texture._file);
            }
        } catch (const std::runtime_error& error) {
            Log::Error("{} is damaged: {}", texture._file, error.what());
        }
        return Image(texture._image.width, texture._image.height);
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
    if (std::exchange(_sampling, sampling) == sampling) return;
    _editsFrom = 0;
    _revision.Advance();
}

Image& Texture::EditPixels() {
    _editsFrom = 0;
    return Edit();
}

Image& Texture::EditPixels(const Image::Area& area) {
    Image& image = Edit();
    _edited = _edited.United(area.Intersected(image.Whole()));
    return image;
}

std::optional<Image::Area> Texture::EditedSince(uint32_t revisionCount) const {
    if (_editsFrom == 0 || revisionCount != _editsFrom) return std::nullopt;
    return _edited;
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
        _editsFrom = 0;
        std::vector<PackedColor>().swap(_image.pixels);
        std::string().swap(_encoded);
        _revision.Renew();
    }
    return true;
}

void Texture::OnUploaded() const {
    _editsFrom = _revision.Count();
    _edited = {};
    if (!_encoded.empty()) std::vector<PackedColor>().swap(_image.pixels);
}

Image& Texture::Edit() {
    Loaded();
    // The edits live in memory only, so the pixels are no longer the file's.
    _file.clear();
    std::string().swap(_encoded);
    _revision.Advance();
    return _image;
}

const Image& Texture::Loaded() const {
    if (_unloaded) {
        _image = TextureFile::Reload(*this);
        _unloaded = false;
    } else if (_image.pixels.empty() && !_encoded.empty()) {
        _image = TextureFile::Decode(*this);
    }
    return _image;
}

}  // namespace engine
