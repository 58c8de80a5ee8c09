/*
 * Encodes a model with repeated animation data, then checks through the file's JSON that the data
 * is shared and through the engine's decoder that it reads back right.
 */
#include "bake/model/GltfWriter.h"
#include "engine/assets/ModelFile.h"
#include "engine/core/Json.h"

#include <gmock/gmock.h>

#include <cstring>

namespace bake {
namespace {

// A GLB starts with a 12-byte header, then the JSON chunk's length and type of 4 bytes each, so
// its text starts at byte 20.
size_t AccessorCount(const std::string& glb) {
    uint32_t length = 0;
    std::memcpy(&length, glb.data() + 12, sizeof length);
    return engine::Json::Parse(glb.substr(20, length)).At("accessors").Size();
}

TEST(GltfWriter, EqualDataIsWrittenOnceAndEachTrackReadsItsOwn) {
    Model model;
    const int hip = model.AddNode("Hip");
    const int knee = model.AddNode("Knee", hip);
    const std::vector<float> times{0, 0.5f, 1};
    const std::vector<glm::vec4> swing{{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}};
    using Property = ModelTrack::Property;
    model.clips.push_back({.name = "Walk",
                           .tracks = {{hip, Property::Position, times, swing},
                                      {knee, Property::Position, times, swing},
                                      {knee, Property::Scale, {0, 1}, {glm::vec4(1), glm::vec4(2)}}}});

    // Three tracks with times and values would take six accessors if nothing were shared.
    const std::string glb = EncodeGlb(model);
    // The two equal tracks share both their times and their values.
    EXPECT_EQ(AccessorCount(glb), 4);
    const engine::ModelFile::Clip clip = engine::ModelFile::Decode(glb).clips.at(0);
    ASSERT_EQ(clip.channels.size(), 3);
    // The w given as 0 comes back as 1, because glTF stores a position as three numbers.
    for (const int channel : {0, 1}) {
        EXPECT_THAT(clip.channels[channel].times, testing::ElementsAre(0, 0.5f, 1));
        EXPECT_EQ(clip.channels[channel].values.at(1), engine::Vector4(0, 1, 0, 1));
    }
    EXPECT_EQ(clip.channels[0].node, "Hip");
    EXPECT_EQ(clip.channels[1].node, "Knee");
    EXPECT_THAT(clip.channels[2].times, testing::ElementsAre(0, 1));
    EXPECT_EQ(clip.channels[2].values.at(1), engine::Vector4(2, 2, 2, 1));
}

}  // namespace
}  // namespace bake
