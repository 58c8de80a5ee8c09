/*
 * Bakes small sculpt recipes entirely in memory and inspects the resulting model and paint. Each
 * test splices shape text into a recipe, and constructing the job runs the baker, which leaves its
 * output in a map of files. The mesh is then decoded from the baked GLB, so the checks see what a
 * reader of that file would see. Errors from a bad recipe come out of the constructor.
 */
#include <gmock/gmock.h>

#include "bake/frame/Baker.h"
#include "bake/image/Image.h"
#include "bake/preview/GltfReader.h"

namespace bake {
namespace {

class MemoryJob : public Job {
public:
    // Baking inside the constructor works because the members are already built and virtual calls
    // reach this class's overrides. Deriving from it and overriding further would not affect this
    // bake.
    explicit MemoryJob(std::string_view json) : _recipe(Recipe::Parse(json, "Thing.recipe")) {
        Baker::Find(_recipe.Text("baker"))->Bake(*this);
    }

    const Recipe& GetRecipe() const override { return _recipe; }
    std::string Read(const std::string& path) override { return files.at(path); }
    std::string ReadBaked(const std::string& path) override { return files.at(path); }
    void Write(const std::string& path, std::string_view bytes) override { files[path] = bytes; }

    Mesh MeshOf(std::string_view node) const {
        const Model model = DecodeGlb(files.at("Thing.glb"));
        return model.nodes.at(model.FindNode(node)).surfaces.at(0).mesh;
    }

    std::map<std::string, std::string> files;

private:
    Recipe _recipe;
};

// The shape text goes inside the one shape, after its colour, and needs no trailing comma. The
// other text goes at the top level before the shapes, so it must end with a comma.
std::string Sculpture(const std::string& shape, const std::string& more = "") {
    return R"({"baker": "sculpt", "output": "Thing", "textureSize": 64, )" + more +
           R"("shapes": [{"color": "#ffffff", )" + shape + "}]}";
}

// Sums signed tetrahedra from the origin to each triangle. For a closed mesh this gives the
// volume, positive when the faces wind outwards; an inward face subtracts its share.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    const auto corner = [&](size_t index) { return mesh.vertices[mesh.indices[index]].position; };
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(Sculpt, ShapesAreClosedAndFaceOutwardsHoweverTheyAreWritten) {
    // A four-sided ring of size 1 has its corners 1 from the centre and so an area of 2; over a
    // height of 2 that makes 4, and 8 with the mirrored copy. The L outline has area 3 and width
    // 1. Each form is also written in reverse order, and the bevel removes less than the
    // tolerance.
    const std::pair<std::string, float> cases[] = {
        {R"("sides": 4, "rings": [{"at": [1, 1, 1], "size": 1}, {"at": [1, 3, 1], "size": 1}])", 4},
        {R"("sides": 4, "rings": [{"at": [1, 3, 1], "size": 1}, {"at": [1, 1, 1], "size": 1}], "along": [0, 1, 0], "mirror": true)",
         8},
        {R"("width": 1, "outline": [[1, 1], [3, 1], [3, 2], [2, 2], [2, 3], [1, 3]])", 3},
        {R"("width": 1, "outline": [[1, 3], [2, 3], [2, 2], [3, 2], [3, 1], [1, 1]], "bevel": 0.02, "round": 0.02)", 3},
    };
    for (const auto& [shape, volume] : cases)
        EXPECT_NEAR(VolumeOf(MemoryJob(Sculpture(shape)).MeshOf("Thing")), volume, 0.01f) << shape;
}

TEST(Sculpt, AMirroredLimbFollowsTheOtherSidesBone) {
    const MemoryJob job(Sculpture(
        R"("mirror": true, "bones": {"RightArm": 1}, "rings": [{"at": [1, 0, 0], "size": 0.1}, {"at": [1, 1, 0], "size": 0.1}])",
        R"("nodes": [{"name": "Skin"}, {"name": "LeftArm"}, {"name": "RightArm"}], "joints": ["LeftArm", "RightArm"], "node": "Skin",)"));
    // Joint 1 is RightArm, named for the limb at x = 1. Its mirrored copy at x = -1 must switch to
    // LeftArm, joint 0.
    for (const Vertex& vertex : job.MeshOf("Skin").vertices) EXPECT_EQ(vertex.joints.x, vertex.position.x < 0 ? 0 : 1);
}

TEST(Sculpt, PaintLandsWhereItIsAimedAndBakesAlikeTwice) {
    const std::string recipe = Sculpture(
        R"("tags": ["wall"], "width": 0.5, "outline": [[0, 0], [1, 0], [1, 2], [0, 2]])",
        R"("shade": 0, "paint": [{"on": ["wall"], "color": "#ff0000", "view": "side", "polygon": [[-1, 1], [2, 1], [2, 3], [-1, 3]]}],)");
    const MemoryJob job(recipe);
    const Image paint = Image::FromPng(job.files.at("ThingPaint.png"));
    for (const Vertex& vertex : job.MeshOf("Thing").vertices) {
        // The image and the texture coordinates count rows from opposite ends, hence the flipped
        // v; 64 is the recipe's texture size.
        const glm::ivec2 texel = glm::vec2(vertex.uv.x, 1 - vertex.uv.y) * 64.0f;
        EXPECT_EQ(paint.At(texel.x, texel.y), vertex.position.y > 1 ? glm::vec4(1, 0, 0, 1) : glm::vec4(1));
    }
    EXPECT_EQ(job.files, MemoryJob(recipe).files);
}

TEST(Sculpt, ABadRecipeNamesItsFileAndField) {
    const std::string rings = R"("rings": [{"at": [0, 0, 0], "size": 1}, {"at": [0, 1, 0], "size": 1}])";
    // In order: an unknown node, an unknown bone, a front that runs along the rings' own
    // direction, and an outline that repeats a point.
    const std::pair<std::string, std::string> cases[] = {
        {rings + R"(, "node": "Nowhere")", "shapes[0]"},
        {rings + R"(, "bones": {"Tail": 1})", "shapes[0].bones"},
        {rings + R"(, "front": [0, 1, 0])", "`front`"},
        {R"("width": 1, "outline": [[0, 0], [0, 0], [1, 1]])", "outline[1]"},
    };
    for (const auto& [shape, field] : cases) {
        const std::string recipe = Sculpture(shape);
        EXPECT_THAT([&] { MemoryJob job(recipe); },
                    testing::ThrowsMessage<BakeError>(
                        testing::AllOf(testing::HasSubstr("Thing.recipe"), testing::HasSubstr(field))));
    }
}

}  // namespace
}  // namespace bake
