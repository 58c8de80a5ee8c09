#include "engine/assets/Texture.h"

#include <algorithm>
#include <atomic>
#include <thread>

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
            return Damaged(texture, error.what());
        }
    }

    static Image Damaged(const Texture& texture, std::string_view why) {
        Log::Error("{} is damaged: {}", texture._file, why);
        return Image(texture._image.width, texture._image.height, PackedColor(255, 0, 255));
    }

    /// The workers only read the bytes and write their own result; the pictures and the log are touched here alone.
    static void DecodeAll(const std::vector<const Texture*>& pictures) {
        struct Result {
            Image image;
            std::string error;
        };
        std::vector<Result> results(pictures.size());
        std::atomic<size_t> next = 0;
        const auto work = [&] {
            for (size_t i = next++; i < pictures.size(); i = next++) {
                try {
                    results[i].image = Image::Decode(pictures[i]->_encoded);
                } catch (const std::exception& error) {
                    results[i].error = error.what();
                }
            }
        };
        {
            std::vector<std::jthread> workers;
            for (size_t i = 1; i < std::min<size_t>(pictures.size(), std::thread::hardware_concurrency()); ++i)
                workers.emplace_back(work);
            work();
        }
        for (size_t i = 0; i < pictures.size(); ++i) {
            pictures[i]->_image =
                results[i].error.empty() ? std::move(results[i].image) : Damaged(*pictures[i], results[i].error);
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
    if (std::exchange(_sampling, sampling) != sampling) _revision.Advance();
}

Image& Texture::EditPixels() {
    Loaded();
    // The edits live in memory only, so the pixels are no longer the file's.
    _file.clear();
    std::string().swap(_encoded);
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
        std::string().swap(_encoded);
        _revision.Renew();
    }
    return true;
}

void Texture::DecodeAhead(std::span<const Texture* const> pictures) {
    std::vector<const Texture*> waiting;
    for (const Texture* picture : pictures) {
        if (picture && picture->WaitsToBeDecoded()) waiting.push_back(picture);
    }
    std::ranges::sort(waiting);
    waiting.erase(std::ranges::unique(waiting).begin(), waiting.end());
    // One alone gains nothing from a thread.
    if (waiting.size() == 1) waiting.front()->Loaded();
    if (waiting.size() > 1) TextureFile::DecodeAll(waiting);
}

void Texture::OnUploaded() const {
    if (!_encoded.empty()) std::vector<PackedColor>().swap(_image.pixels);
}

const Image& Texture::Loaded() const {
    if (_unloaded) {
        _image = TextureFile::Reload(*this);
        _unloaded = false;
    } else if (WaitsToBeDecoded()) {
        _image = TextureFile::Decode(*this);
    }
    return _image;
}

}  // namespace engine
