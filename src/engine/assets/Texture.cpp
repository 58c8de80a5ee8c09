/*
 * Holds pictures whose pixels come from a file as late as possible: loading a `.png` records its
 * size, and the first use decodes it, alone or together with others on worker threads. Once
 * uploaded, pixels that can be reloaded are dropped. An edit cuts the tie to the file and advances
 * the revision, while the edited area grows until the next upload. Reading may thus replace the
 * pixels even of a const texture.
 */
#include "engine/assets/Texture.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/ContentSource.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"

namespace engine {

// Deals with a texture's file, at loading and when its pixels are needed. A runtime_error is
// logged and turned into a picture here, so that drawing goes on.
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
            // The constructor makes an empty picture 1 by 1, so the true size, still without
            // pixels, can only be set afterwards.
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
        const std::optional<std::string> bytes = ReadBytes(texture);
        if (!bytes) return Image(texture._image.width, texture._image.height);
        return Decoded(texture, [&] { return Image::Decode(*bytes); });
    }

    /// None, with the reason logged, when the file cannot be read.
    static std::optional<std::string> ReadBytes(const Texture& texture) {
        std::optional<std::string> bytes;
        try {
            bytes = texture._source ? texture._source->Read(texture._file) : Resources::ReadFile(texture._file);
        } catch (const std::runtime_error& error) {
            Log::Error("{} cannot be read again: {}", texture._file, error.what());
            return std::nullopt;
        }
        if (!bytes) Log::Error("{} went away since it was loaded", texture._file);
        return bytes;
    }

    // Taking the decoding as a call lets a direct decode and an error kept from a worker end in
    // the same handling. Exceptions other than runtime_error pass through.
    template <class Decode>
    static Image Decoded(const Texture& texture, Decode decode) {
        const int width = texture._image.width;
        const int height = texture._image.height;
        try {
            Image image = decode();
            if (image.width == width && image.height == height) return image;
            Log::Error("{} changed its size since it was loaded", texture._file);
            return Image(width, height);
        } catch (const std::runtime_error& error) {
            Log::Error("{} is damaged: {}", texture._file, error.what());
            return Image(width, height, PackedColor(255, 0, 255));
        }
    }

    /// The files are read here, and their bytes decoded by workers that touch nothing else; the pictures and the log
    /// are then changed here alone.
    static void ReadAll(const std::vector<const Texture*>& pictures) {
        struct Reading {
            std::optional<std::string> bytes;
            Image image;
            std::exception_ptr error;
        };
        // Sized before the threads start and never resized, and each thread writes only to the
        // element it took, so no lock is needed.
        std::vector<Reading> readings(pictures.size());
        for (size_t i = 0; i < pictures.size(); ++i) readings[i].bytes = ReadBytes(*pictures[i]);
        std::atomic<size_t> next = 0;
        const auto work = [&] {
            // The atomic counter hands each index to one thread; with 3 pictures, a thread that
            // draws 3 or more stops.
            for (size_t i = next++; i < readings.size(); i = next++) {
                if (!readings[i].bytes) continue;
                try {
                    readings[i].image = Image::Decode(*readings[i].bytes);
                } catch (...) {
                    // An exception that left a thread would end the program, so it is kept and
                    // thrown again on the calling thread.
                    readings[i].error = std::current_exception();
                }
            }
        };
        {
            // The calling thread works too: 5 pictures on 4 cores start 3 workers. If the number
            // of cores is unknown, it is 0 and this thread does it all. The end of the block joins
            // the workers, so the readings are complete before they are used.
            std::vector<std::jthread> workers;
            for (size_t i = 1; i < std::min<size_t>(pictures.size(), std::thread::hardware_concurrency()); ++i)
                workers.emplace_back(work);
            work();
        }
        for (size_t i = 0; i < pictures.size(); ++i) {
            const Texture& picture = *pictures[i];
            Reading& reading = readings[i];
            picture._image =
                !reading.bytes ? Image(picture._image.width, picture._image.height) : Decoded(picture, [&] {
                    if (reading.error) std::rethrow_exception(reading.error);
                    return std::move(reading.image);
                });
            picture._unloaded = false;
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
    // A render target has a size but no pixels here, and is at least 1 by 1.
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
            // Pixel (8, 0) lies in square 1 + 0, odd and so dark; (8, 8) lies in 1 + 1, even and
            // so bright.
            if ((x / Square + y / Square) % 2 == 1) chequer.At(x, y) = PackedColor(128, 0, 128);
        }
    }
    const Ref<Texture> texture = Create(std::move(chequer));
    texture->SetAssetName(path);
    return texture;
}

void Texture::SetSampling(Sampling sampling) {
    if (std::exchange(_sampling, sampling) == sampling) return;
    // Zero means that no edited area is known, so EditedSince gives none. Revision counts start at
    // 1.
    _editsFrom = 0;
    _revision.Advance();
}

Image& Texture::EditPixels() {
    _editsFrom = 0;
    return Edit();
}

// Only this area, clipped to the picture, is recorded as changed, so the caller must write nowhere
// else.
Image& Texture::EditPixels(const Image::Area& area) {
    Image& image = Edit();
    _edited = _edited.United(area.Intersected(image.Whole()));
    return image;
}

std::optional<Image::Area> Texture::EditedSince(uint32_t revisionCount) const {
    // Answers only for the copy made at the last upload. If that was at count 5 and two areas were
    // edited since, the count is 7: asking with 5 gives the area around both, asking with 4 gives
    // none.
    if (_editsFrom == 0 || revisionCount != _editsFrom) return std::nullopt;
    return _edited;
}

Color Texture::PixelAt(int x, int y) const {
    if (IsRenderTarget()) return Color::Clear();
    const auto inside = [this](int at, int size) {
        // Repeating wraps negative places too: for size 4, -1 % 4 is -1, and adding 4 gives 3, the
        // last pixel.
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
        // Swapping with an empty vector frees the memory, which clearing would keep.
        std::vector<PackedColor>().swap(_image.pixels);
        _revision.Renew();
    }
    return true;
}

void Texture::DecodeAhead(std::span<const Texture* const> pictures) {
    std::vector<const Texture*> waiting;
    for (const Texture* picture : pictures) {
        if (picture && picture->WaitsToBeRead()) waiting.push_back(picture);
    }
    // Sorting by address brings repeats together to be removed; otherwise two workers would decode
    // the same picture.
    std::ranges::sort(waiting);
    waiting.erase(std::ranges::unique(waiting).begin(), waiting.end());
    // One alone gains nothing from a thread.
    if (waiting.size() == 1) waiting.front()->Loaded();
    if (waiting.size() > 1) TextureFile::ReadAll(waiting);
}

void Texture::OnUploaded() const {
    // Later area edits are counted from this revision.
    _editsFrom = _revision.Count();
    _edited = {};
    if (IsReloadable()) std::vector<PackedColor>().swap(_image.pixels);
}

Image& Texture::Edit() {
    // Must come before the file is forgotten, since dropped pixels can be had only from there.
    Loaded();
    // The edits live in memory only, so the pixels are no longer the file's.
    _file.clear();
    _source.reset();
    _revision.Advance();
    return _image;
}

const Image& Texture::Loaded() const {
    if (WaitsToBeRead()) {
        // Read takes the recorded size from the old picture. A failed read also yields pixels, so
        // it is not tried again at each use.
        _image = TextureFile::Read(*this);
        _unloaded = false;
    }
    return _image;
}

}  // namespace engine
