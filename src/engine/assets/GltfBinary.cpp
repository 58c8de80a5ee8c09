/*
 * Splits a binary glTF file into JSON for the library and a view of its binary chunk, without
 * copying that chunk. SplitGltfBinary checks the chunk headers, then finds the "buffers" value by
 * scanning the JSON text, so that it can replace just that stretch and keep the rest byte for
 * byte. Only the small values it must understand, "buffers" and "images", go through the JSON
 * parser. Whatever does not fit gives none. The view points into the caller's bytes, which must
 * outlive it.
 */
#include "engine/assets/GltfBinary.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/core/Json.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "the file's words are read as they lie");

constexpr uint32_t Magic = 0x46546C67;
constexpr uint32_t JsonChunk = 0x4E4F534A;
constexpr uint32_t BinaryChunk = 0x004E4942;
constexpr size_t HeaderBytes = 12;
constexpr size_t ChunkHeaderBytes = 8;
constexpr size_t None = std::string_view::npos;
/// What the library copies in place of the binary chunk.
constexpr std::string_view StandIn = R"({"byteLength":1,"uri":"data:application/octet-stream;base64,AA=="})";

// The caller checks that four bytes lie at that place. Copying them allows for a place that is not
// a multiple of four, as after JSON of odd length.
uint32_t WordAt(std::string_view bytes, size_t at) {
    uint32_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    return word;
}

size_t SkipSpace(std::string_view text, size_t at) {
    while (at < text.size() && std::string_view(" \t\r\n").find(text[at]) != None) ++at;
    return at;
}

/// From an opening quote to just past the closing one.
size_t SkipString(std::string_view text, size_t at) {
    for (++at; at < text.size(); ++at) {
        // Steps over the escaped character too, so that an escaped quote does not end the string.
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            return at + 1;
        }
    }
    return None;
}

/// Just past the value that starts at `at`, without reading it.
size_t SkipValue(std::string_view text, size_t at) {
    if (at >= text.size()) return None;
    if (text[at] == '"') return SkipString(text, at);
    if (text[at] != '{' && text[at] != '[') {
        while (at < text.size() && std::string_view(",}] \t\r\n").find(text[at]) == None) ++at;
        return at;
    }
    // Counts braces and brackets alike: in [1,{"a":2}] the depth goes 1, 2, 1, 0, and the value
    // ends at the last bracket. Whether the pairs match is left to the parser.
    int depth = 0;
    while (at < text.size()) {
        // Strings are skipped whole, because a bracket inside one must not change the depth.
        if (text[at] == '"') {
            at = SkipString(text, at);
            if (at == None) return None;
            continue;
        }
        if (text[at] == '{' || text[at] == '[') {
            ++depth;
        } else if ((text[at] == '}' || text[at] == ']') && --depth == 0) {
            return at + 1;
        }
        ++at;
    }
    return None;
}

/// Where the value of a member of the outermost object lies; none when it has no such member or is not an object.
std::optional<std::pair<size_t, size_t>> MemberValue(std::string_view text, std::string_view key) {
    size_t at = SkipSpace(text, 0);
    if (at >= text.size() || text[at] != '{') return std::nullopt;
    // Each round starts at a key's opening quote and ends on the comma after its value, which the
    // step then passes.
    for (at = SkipSpace(text, at + 1); at < text.size() && text[at] == '"'; at = SkipSpace(text, at + 1)) {
        const size_t keyEnd = SkipString(text, at);
        if (keyEnd == None) return std::nullopt;
        // Drops both quotes: for "images" at 10, the string ends at 18 and the name is 18 - 10 - 2
        // = 6 long. The name is compared as written, with its escapes left in.
        const std::string_view name = text.substr(at + 1, keyEnd - at - 2);
        at = SkipSpace(text, keyEnd);
        if (at >= text.size() || text[at] != ':') return std::nullopt;
        const size_t start = SkipSpace(text, at + 1);
        const size_t end = SkipValue(text, start);
        if (end == None) return std::nullopt;
        if (name == key) return std::pair(start, end);
        at = SkipSpace(text, end);
        if (at >= text.size() || text[at] != ',') return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Json> MemberOf(std::string_view json, std::string_view key) {
    const auto range = MemberValue(json, key);
    return range ? Json::TryParse(json.substr(range->first, range->second - range->first)) : std::nullopt;
}

// Answers true in doubt, since that makes the split give up: when "images" is there but cannot be
// parsed, is not an array, or holds something other than objects. Without "images" there is no
// picture, so the answer is false.
bool SomePictureLiesInABuffer(std::string_view json) {
    const std::optional<Json> images = MemberOf(json, "images");
    if (!images) return MemberValue(json, "images").has_value();
    if (!images->IsArray()) return true;
    for (const Json& image : images->Items()) {
        if (!image.IsObject() || image.Contains("bufferView")) return true;
    }
    return false;
}

}  // namespace

std::optional<GltfInPlace> SplitGltfBinary(std::string_view bytes) {
    // The size comes first, as the reads after it need those bytes. It asks for the file header
    // and two chunk headers, 12 + 2 * 8 = 28 bytes.
    if (bytes.size() < HeaderBytes + 2 * ChunkHeaderBytes || WordAt(bytes, 0) != Magic || WordAt(bytes, 4) != 2 ||
        WordAt(bytes, 16) != JsonChunk) {
        return std::nullopt;
    }
    const size_t jsonBytes = WordAt(bytes, 12);
    // Leaves room for the binary chunk's header as well, which is read next. In a file of 100
    // bytes the JSON may take 100 - 12 - 16 = 72.
    if (jsonBytes > bytes.size() - HeaderBytes - 2 * ChunkHeaderBytes) return std::nullopt;
    const size_t binaryAt = HeaderBytes + ChunkHeaderBytes + jsonBytes;
    const size_t binaryBytes = WordAt(bytes, binaryAt);
    if (WordAt(bytes, binaryAt + 4) != BinaryChunk || binaryBytes > bytes.size() - binaryAt - ChunkHeaderBytes)
        return std::nullopt;
    const std::string_view json = bytes.substr(HeaderBytes + ChunkHeaderBytes, jsonBytes);

    const auto buffersAt = MemberValue(json, "buffers");
    const std::optional<Json> buffers = MemberOf(json, "buffers");
    if (!buffersAt || !buffers || !buffers->IsArray() || buffers->Size() == 0 || SomePictureLiesInABuffer(json))
        return std::nullopt;
    const Json& first = buffers->At(size_t{0});
    const Json* length = first.IsObject() ? first.Find("byteLength") : nullptr;
    // A buffer with a "uri" has its data elsewhere than in the chunk. Lengths below 1 are turned
    // away before the cast, which would make a negative one huge.
    if (!length || !length->IsInteger() || first.Contains("uri") || length->AsInt64() < 1 ||
        static_cast<uint64_t>(length->AsInt64()) > binaryBytes) {
        return std::nullopt;
    }

    // The first buffer keeps its place in the array, so the indices by which buffer views name the
    // other buffers still hold.
    std::string standIns = "[" + std::string(StandIn);
    for (size_t i = 1; i < buffers->Size(); ++i) standIns += "," + buffers->At(i).Dump();
    standIns += "]";
    GltfInPlace split;
    split.json.reserve(json.size());
    split.json.append(json.substr(0, buffersAt->first)).append(standIns).append(json.substr(buffersAt->second));
    // Takes the length that the JSON gives, not the chunk's: a buffer of 10 bytes in a chunk of 12
    // yields 10, without the padding.
    split.firstBuffer = {reinterpret_cast<const unsigned char*>(bytes.data()) + binaryAt + ChunkHeaderBytes,
                         static_cast<size_t>(length->AsInt64())};
    return split;
}

}  // namespace engine
