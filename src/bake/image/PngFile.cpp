#include "bake/image/PngFile.h"

#include "bake/frame/Recipe.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace bake {

namespace {

constexpr std::string_view PngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr uint8_t BitDepth = 8;
/// Red, green, blue and alpha. Fewer channels where a picture uses fewer make smaller files, yet the game then peaked
/// higher in memory while it loaded.
constexpr uint8_t ColorType = 6;
constexpr size_t Channels = 4;
static_assert(sizeof(glm::u8vec4) == Channels);
/// Higher levels take several times as long to compress for a few per cent less, which reads no faster.
constexpr int CompressionLevel = 7;

/// The row filters that are written. The others, which predict from the average of two neighbours or from the
/// nearest of three, save a little space and cost the reader several times as long to undo.
enum class RowFilter : uint8_t { None = 0, Sub = 1, Up = 2 };

/// Each row after its filter's number. An adaptive choice takes for each row the filter whose bytes, read as signed,
/// add up to the least; otherwise every row stays as it is.
std::string Filtered(std::span<const uint8_t> bytes, size_t rowBytes, bool adaptive) {
    const size_t rows = bytes.size() / rowBytes;
    std::string filtered;
    filtered.reserve(rows * (rowBytes + 1));
    std::vector<uint8_t> trial(rowBytes);
    std::vector<uint8_t> best(rowBytes);
    for (size_t y = 0; y < rows; ++y) {
        const uint8_t* row = bytes.data() + y * rowBytes;
        const uint8_t* above = y > 0 ? row - rowBytes : nullptr;
        RowFilter chosen = RowFilter::None;
        best.assign(row, row + rowBytes);
        if (adaptive) {
            const auto cost = [](const std::vector<uint8_t>& candidate) {
                long total = 0;
                for (const uint8_t byte : candidate) total += std::abs(static_cast<int8_t>(byte));
                return total;
            };
            long bestCost = cost(best);
            for (const RowFilter filter : {RowFilter::Sub, RowFilter::Up}) {
                if (filter == RowFilter::Up && !above) continue;
                for (size_t i = 0; i < rowBytes; ++i) {
                    const uint8_t predicted =
                        filter == RowFilter::Sub ? (i >= Channels ? row[i - Channels] : 0) : above[i];
                    trial[i] = static_cast<uint8_t>(row[i] - predicted);
                }
                if (const long trialCost = cost(trial); trialCost < bestCost) {
                    bestCost = trialCost;
                    chosen = filter;
                    best.swap(trial);
                }
            }
        }
        filtered.push_back(static_cast<char>(chosen));
        filtered.append(best.begin(), best.end());
    }
    return filtered;
}

std::string Deflated(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string deflated(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), CompressionLevel) != Z_OK) {
        throw BakeError("the picture cannot be compressed");
    }
    deflated.resize(size);
    return deflated;
}

void AppendBigEndian(std::string& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((value >> shift) & 0xff));
}

void AppendChunk(std::string& file, std::string_view type, std::string_view data) {
    AppendBigEndian(file, static_cast<uint32_t>(data.size()));
    const size_t typeAt = file.size();
    file.append(type);
    file.append(data);
    const std::string_view checked = std::string_view(file).substr(typeAt);
    AppendBigEndian(file,
                    static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size())));
}

}  // namespace

std::string EncodePng(int width, int height, std::span<const glm::u8vec4> pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        throw BakeError("the picture cannot be encoded");
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(pixels.data()), pixels.size() * Channels);
    const size_t rowBytes = static_cast<size_t>(width) * Channels;
    // Some pictures, flat-coloured atlases above all, compress better with no filtering; the smaller file is also the
    // quicker to read.
    std::string data = Deflated(Filtered(bytes, rowBytes, true));
    if (std::string plain = Deflated(Filtered(bytes, rowBytes, false)); plain.size() < data.size())
        data = std::move(plain);

    std::string header;
    AppendBigEndian(header, static_cast<uint32_t>(width));
    AppendBigEndian(header, static_cast<uint32_t>(height));
    // The bit depth, the colour type, then the standard compression and filtering, and no interlacing.
    header.append({static_cast<char>(BitDepth), static_cast<char>(ColorType), 0, 0, 0});

    std::string file(PngSignature);
    AppendChunk(file, "IHDR", header);
    AppendChunk(file, "IDAT", data);
    AppendChunk(file, "IEND", {});
    return file;
}

}  // namespace bake
