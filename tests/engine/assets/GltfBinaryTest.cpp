/*
 * Checks that a binary glTF file's buffer is used where it lies, and that files unsuited to this
 * fall back to the general library. The helpers assemble files byte by byte around one triangle,
 * so each case varies only its buffers, extra JSON or binary chunk. Splitting is tested directly,
 * then decoding both ways must give equal positions.
 */
#include "engine/assets/GltfBinary.h"

#include <gmock/gmock.h>

#include "engine/assets/ModelFile.h"
#include "engine/core/Digest.h"
#include "tests/engine/assets/GlbBuilder.h"

namespace {

using namespace engine;

// Copies the value in the machine's own byte order, which matches the format only on a
// little-endian machine.
std::string Word(size_t value) {
    const auto word = static_cast<uint32_t>(value);
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

/// A binary glTF file of that JSON and, unless it is empty, that binary chunk.
std::string GlbOf(std::string json, std::string binary) {
    // Chunks must end on a multiple of four bytes; JSON is filled up with spaces, which a parser
    // skips, and binary data with zeros.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    binary.resize((binary.size() + 3) / 4 * 4, '\0');
    std::string chunks = Word(json.size()) + "JSON" + json;
    // The zero byte is added as a character, since one inside the literal would end the text
    // early.
    if (!binary.empty()) chunks += Word(binary.size()) + "BIN" + '\0' + binary;
    // The total length includes the 12 bytes of the file header itself.
    return "glTF" + Word(2) + Word(chunks.size() + 12) + chunks;
}

const std::string Corners = GlbBuilder::Bytes(std::vector<float>{0, 0, 0, 1, 0, 0, 0, 1, 2});

/// A triangle whose corners lie in the first of these buffers.
std::string Triangle(const std::string& buffers, const std::string& more = "") {
    // The buffers text is the whole JSON value, so a test can pass something other than an array.
    // The extra text must end with a comma. Three corners of three floats fill the view's 36
    // bytes.
    return R"({"asset": {"version": "2.0"}, )" + more + R"("buffers": )" + buffers + R"(,
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
        "bufferViews": [{"buffer": 0, "byteLength": 36}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}]})";
}

std::vector<Vector3> PositionsOf(const std::string& file) {
    return ModelFile::Decode(file).meshes.at(0).geometry.positions;
}

TEST(GltfBinary, ItsBinaryChunkIsReadWhereItLiesAsTheLibraryWouldHaveCopiedIt) {
    // A member's text may name the buffers too.
    const std::string file = GlbOf(Triangle(R"([{"byteLength": 36}, {"byteLength": 4, "uri": "data:,x"}])",
                                            R"("extras": {"note": "\"buffers\": [{\"uri\": 1}]"}, )"),
                                   Corners);
    const std::optional<GltfInPlace> split = SplitGltfBinary(file);
    ASSERT_TRUE(split);
    // The pointer must lie inside the file's own memory, so the file has to outlive the split. The
    // 36 bytes need no padding, so they are the last in the file.
    EXPECT_EQ(static_cast<const void*>(split->firstBuffer.data()), file.data() + file.size() - Corners.size());
    EXPECT_EQ(split->firstBuffer.size(), Corners.size());
    EXPECT_THAT(Json::Parse(split->json).At("buffers").At(1).Dump(), testing::HasSubstr("data:,x"));

    const std::string copied = GlbOf(
        Triangle(R"([{"byteLength": 36, "uri": "data:application/octet-stream;base64,)" + ToBase64(Corners) + "\"}]"),
        "");
    // This file embeds its data as text and has no binary chunk, so there is nothing to read in
    // place.
    EXPECT_FALSE(SplitGltfBinary(copied));
    // Decoding negates x, which turns the corner (1, 0, 0) into (-1, 0, 0).
    const std::vector<Vector3> expected{{0, 0, 0}, {-1, 0, 0}, {0, 1, 2}};
    EXPECT_EQ(PositionsOf(GlbOf(Triangle(R"([{"byteLength": 36}])"), Corners)), expected);
    EXPECT_EQ(PositionsOf(copied), expected);
}

TEST(GltfBinary, WhatItCannotReadInPlaceIsLeftToTheLibrary) {
    const std::string picture = R"("images": [{"bufferView": 0, "mimeType": "image/png"}], )";
    // In order: an image in the buffer, a buffer longer than the chunk, an empty one, buffers that
    // are not an array, no binary chunk, and a file cut off at 60 bytes. The second is used again
    // below by its index.
    const std::vector<std::string> files{
        GlbOf(Triangle(R"([{"byteLength": 36}])", picture), Corners),
        GlbOf(Triangle(R"([{"byteLength": 40}])"), Corners),
        GlbOf(Triangle(R"([{"byteLength": 0}])"), Corners),
        GlbOf(Triangle(R"({"byteLength": 36})"), Corners),
        GlbOf(Triangle(R"([{"byteLength": 36}])"), ""),
        GlbOf(Triangle(R"([{"byteLength": 36}])"), Corners).substr(0, 60),
    };
    for (size_t i = 0; i < files.size(); ++i) EXPECT_FALSE(SplitGltfBinary(files[i])) << i;
    EXPECT_THROW(ModelFile::Decode(files[1]), std::runtime_error) << "a buffer longer than the chunk";
    EXPECT_THROW(ModelFile::Decode(GlbOf(R"({"buffers": [{"byteLength": 36}])", Corners)), std::runtime_error)
        << "a JSON that is cut short after its buffers";
}

}  // namespace
