#include "engine/assets/PlainPng.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view PngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr size_t ChunkFrame = 12;
/// Deflate makes no more than this many bytes of one, so a header that claims more pixels than that lies.
constexpr size_t MostInflatedPerByte = 1032;
constexpr uint32_t MostSide = 1 << 24;
/// About what is inflated at once.
constexpr size_t RunBytes = 64 << 10;

enum class PngFilter : uint8_t { None, Sub, Up, Average, Paeth };

uint32_t BigEndianAt(std::string_view bytes, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

/// What the header tells, and where the compressed pixels lie.
struct PlainLayout {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<std::string_view> data;

    size_t RowBytes() const { return static_cast<size_t>(width) * channels; }
};

int ChannelsOfColorType(uint8_t colorType) {
    switch (colorType) {
        case 0: return 1;
        case 2: return 3;
        case 4: return 2;
        case 6: return 4;
        default: return 0;
    }
}

/// None for a file of any other kind, or one cut short.
std::optional<PlainLayout> PlainLayoutOf(std::string_view bytes) {
    if (!bytes.starts_with(PngSignature)) return std::nullopt;
    PlainLayout layout;
    size_t compressed = 0;
    for (size_t at = PngSignature.size(); bytes.size() - at >= ChunkFrame;) {
        const uint32_t length = BigEndianAt(bytes, at);
        if (length > bytes.size() - at - ChunkFrame) return std::nullopt;
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view body = bytes.substr(at + 8, length);
        const bool first = at == PngSignature.size();
        at += ChunkFrame + length;
        if (first != (type == "IHDR")) return std::nullopt;
        if (type == "IHDR") {
            if (body.size() != 13) return std::nullopt;
            const uint32_t width = BigEndianAt(body, 0);
            const uint32_t height = BigEndianAt(body, 4);
            const auto depth = static_cast<uint8_t>(body[8]);
            layout.channels = ChannelsOfColorType(static_cast<uint8_t>(body[9]));
            const bool plain = depth == 8 && layout.channels > 0 && body[10] == 0 && body[11] == 0 && body[12] == 0;
            if (!plain || width == 0 || height == 0 || width > MostSide || height > MostSide) return std::nullopt;
            layout.width = static_cast<int>(width);
            layout.height = static_cast<int>(height);
        } else if (type == "IDAT") {
            layout.data.push_back(body);
            compressed += body.size();
        } else if (type == "PLTE" || type == "tRNS") {
            return std::nullopt;
        } else if (type == "IEND") {
            const size_t inflated = (layout.RowBytes() + 1) * static_cast<size_t>(layout.height);
            if (layout.data.empty() || inflated / MostInflatedPerByte > compressed) return std::nullopt;
            return layout;
        }
    }
    return std::nullopt;
}

uint8_t PaethOf(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<uint8_t>(left);
    return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

/// Adds the bytes of one word to those of another at once, each wrapping around on its own.
template <class Word>
Word AddBytes(Word a, Word b) {
    constexpr auto Low = static_cast<Word>(0x7f7f7f7f7f7f7f7fULL);
    return ((a & Low) + (b & Low)) ^ ((a ^ b) & static_cast<Word>(~Low));
}

/// Each pixel plus the one on its left: of four bytes a pixel, a pixel at a time.
void AddLeft(uint8_t* row, size_t length, size_t step) {
    if (step != 4) {
        for (size_t i = step; i < length; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - step]);
        return;
    }
    uint32_t left = 0;
    for (size_t i = 0; i + 4 <= length; i += 4) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, row + i, 4);
        left = AddBytes<uint32_t>(pixel, left);
        std::memcpy(row + i, &left, 4);
    }
}

/// Each byte plus the one above it, eight at a time.
void AddAbove(uint8_t* row, const uint8_t* above, size_t length) {
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t here = 0, up = 0;
        std::memcpy(&here, row + i, 8);
        std::memcpy(&up, above + i, 8);
        here = AddBytes(here, up);
        std::memcpy(row + i, &here, 8);
    }
    for (; i < length; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i]);
}

/// Undoes a row's filter in place, from the row above; false for a filter that does not exist.
bool Unfilter(uint8_t filter, uint8_t* row, const uint8_t* above, size_t length, size_t step) {
    switch (static_cast<PngFilter>(filter)) {
        case PngFilter::None: return true;
        case PngFilter::Sub: AddLeft(row, length, step); return true;
        case PngFilter::Up: AddAbove(row, above, length); return true;
        case PngFilter::Average:
            for (size_t i = 0; i < length; ++i) {
                const int left = i >= step ? row[i - step] : 0;
                row[i] = static_cast<uint8_t>(row[i] + (left + above[i]) / 2);
            }
            return true;
        case PngFilter::Paeth:
            for (size_t i = 0; i < length; ++i) {
                const int left = i >= step ? row[i - step] : 0;
                const int upLeft = i >= step ? above[i - step] : 0;
                row[i] = static_cast<uint8_t>(row[i] + PaethOf(left, above[i], upLeft));
            }
            return true;
    }
    return false;
}

void ExpandToRgba(const uint8_t* row, int channels, PackedColor* to, int width) {
    if (channels == 4) {
        std::memcpy(to, row, static_cast<size_t>(width) * sizeof(PackedColor));
        return;
    }
    for (int x = 0; x < width; ++x, row += channels) {
        switch (channels) {
            case 1: to[x] = PackedColor(row[0], row[0], row[0]); break;
            case 2: to[x] = PackedColor(row[0], row[0], row[0], row[1]); break;
            default: to[x] = PackedColor(row[0], row[1], row[2]); break;
        }
    }
}

/// The compressed pixels, inflated a run of rows at a time. The stream's own header and checksum are passed over,
/// as the file's pixels prove themselves by their count.
class PngInflater {
public:
    explicit PngInflater(const std::vector<std::string_view>& data) : _data(data) {
        _ready = inflateInit2(&_stream, -MAX_WBITS) == Z_OK;
    }
    PngInflater(const PngInflater&) = delete;
    PngInflater& operator=(const PngInflater&) = delete;
    ~PngInflater() {
        if (_ready) inflateEnd(&_stream);
    }

    /// False when the data ends or is damaged first.
    bool Fill(uint8_t* to, size_t size) {
        _stream.next_out = to;
        _stream.avail_out = static_cast<uInt>(size);
        while (_ready && _stream.avail_out > 0) {
            if (_stream.avail_in == 0 && !NextPart()) return false;
            if (_headerLeft > 0) {
                const uInt skipped = std::min<uInt>(_headerLeft, _stream.avail_in);
                _stream.next_in += skipped;
                _stream.avail_in -= skipped;
                _headerLeft -= skipped;
                continue;
            }
            const int result = inflate(&_stream, Z_NO_FLUSH);
            if (result == Z_STREAM_END) return _stream.avail_out == 0;
            if (result != Z_OK) return false;
        }
        return _ready;
    }

private:
    /// A preset dictionary is not allowed in the file.
    static constexpr uInt StreamHeader = 2;

    bool NextPart() {
        if (_next == _data.size()) return false;
        _stream.next_in = reinterpret_cast<const Bytef*>(_data[_next].data());
        _stream.avail_in = static_cast<uInt>(_data[_next].size());
        ++_next;
        return true;
    }

    const std::vector<std::string_view>& _data;
    z_stream _stream{};
    size_t _next = 0;
    uInt _headerLeft = StreamHeader;
    bool _ready = false;
};

}  // namespace

bool IsPngCutShort(std::string_view bytes) {
    if (!bytes.starts_with(PngSignature)) return false;
    for (size_t at = PngSignature.size(); at < bytes.size();) {
        if (bytes.size() - at < ChunkFrame) return true;
        const uint32_t length = BigEndianAt(bytes, at);
        if (length > bytes.size() - at - ChunkFrame) return true;
        if (bytes.substr(at + 4, 4) == "IEND") return false;
        at += ChunkFrame + length;
    }
    return true;
}

std::optional<Image> DecodePlainPng(std::string_view bytes) {
    const std::optional<PlainLayout> layout = PlainLayoutOf(bytes);
    if (!layout) return std::nullopt;
    const size_t length = layout->RowBytes();
    const size_t stride = length + 1;
    // Runs of rows, each with its filter byte first, after the last row of the run before: inflating a few rows at
    // once lets the inflater work in its fast stride.
    const int runRows = static_cast<int>(std::clamp<size_t>(RunBytes / stride, 1, static_cast<size_t>(layout->height)));
    std::vector<uint8_t> rows((static_cast<size_t>(runRows) + 1) * stride);
    PngInflater inflater(layout->data);
    Image image;
    image.width = layout->width;
    image.height = layout->height;
    image.pixels.resize(static_cast<size_t>(layout->width) * layout->height);
    for (int first = 0; first < layout->height; first += runRows) {
        const int count = std::min(runRows, layout->height - first);
        if (!inflater.Fill(rows.data() + stride, static_cast<size_t>(count) * stride)) return std::nullopt;
        for (int i = 0; i < count; ++i) {
            uint8_t* row = rows.data() + static_cast<size_t>(i + 1) * stride;
            const uint8_t* above = row - stride;
            if (!Unfilter(row[0], row + 1, above + 1, length, static_cast<size_t>(layout->channels))) {
                return std::nullopt;
            }
            // The file's rows go from the top down.
            const size_t to = static_cast<size_t>(layout->height - 1 - (first + i)) * layout->width;
            ExpandToRgba(row + 1, layout->channels, &image.pixels[to], layout->width);
        }
        std::memcpy(rows.data(), rows.data() + static_cast<size_t>(count) * stride, stride);
    }
    return image;
}

}  // namespace engine
