/*
 * Builds small GLB models in memory and checks what becomes of them, from raw bytes to objects in
 * a scene. A test either adds the bytes under a name and loads that name through Resources or a
 * scene, or hands them straight to ModelFile and compares the decoded geometry with what was
 * written. The JSON given to Build names accessors by number, counted in the order they were
 * added, so inserting one shifts those after it. Faulty bytes make the decoder throw
 * std::runtime_error, while a load through Resources adds one line to errors and still yields
 * something to draw.
 */
#include "engine/assets/ModelFile.h"

#include <atomic>

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/ContentSource.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "tests/engine/assets/GlbBuilder.h"

namespace {

using namespace engine;

// GoogleTest constructs the fixture anew for each test, so the files one test adds start from a
// fresh mount made in the constructor.
class ModelTest : public EngineTest {
protected:
    ModelTest() { MountContent(); }

    // Returned by value and not yet built, so each test can add more to it and supply its own
    // JSON. Its nine floats are accessor 0, which is why that JSON says "POSITION": 0.
    static GlbBuilder Triangle() { return GlbBuilder().Floats("VEC3", 3, {0, 0, 0, 1, 0, 0, 0, 1, 0}); }
};

// The scene has a single root node, and that node becomes the template itself under the file's
// name. "Post" therefore appears nowhere in the path, and "Board" is a direct child of the clone.
TEST_F(ModelTest, BecomesATemplateInTheEnginesSpace) {
    AddFile("Sign.glb", Triangle().Build(R"({"scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Post", "children": [1]},
                  {"name": "Board", "mesh": 0, "translation": [2, 3, 4], "rotation": [0, 0.7071068, 0, 0.7071068],
                   "extras": {"layer": 9, "renderer": {"sortingOrder": 4}, "components": [{"$type": "Light"}]}}],
        "materials": [{"name": "Paint", "extras": {"shader": "Shaders/Unlit", "values": {"_Color": "#FF0000"}}}],
        "meshes": [{"name": "Near", "primitives": [{"attributes": {"POSITION": 0}, "material": 0}],
                    "extras": {"lods": [{"mesh": 1, "below": 0.1}], "hideBelow": 0.01}},
                   {"name": "Far", "primitives": [{"attributes": {"POSITION": 0}}]}]})"));

    const Ref<SceneObject> board = Instantiate(Resources::Load<SceneObject>("Sign"))->FindChild("Board");
    EXPECT_EQ(board->Path(), "Sign(Clone)/Board");
    // The file's x axis is mirrored on the way in: a translation of 2, 3, 4 arrives as -2, 3, 4.
    // The quarter turn about y has to be mirrored with it, or the board would face the other way
    // along x.
    EXPECT_EQ(board->Position(), Vector3(-2, 3, 4));
    EXPECT_NEAR(board->Forward().x, -1, 1e-5);
    EXPECT_EQ(board->Layer(), 9);
    EXPECT_TRUE(board->GetComponent("Light"));

    const Ref<MeshRenderer> renderer = board->GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer->SortingOrder(), 4);
    EXPECT_EQ(renderer->SharedMaterial()->GetColor(), Color::Red());
    const Ref<Mesh> mesh = renderer->GetMesh();
    // The file gives no normals, so they follow from the order of the corners. Mirroring x alone
    // would flip that order and the normal with it, so the corners have to be reversed as well.
    EXPECT_EQ(mesh->normals.at(0), Forward) << "mirroring must not turn a face round";
    // The three sizes fall on either side of the limits in the extras: 0.5 is above 0.1 and gets
    // the near mesh, 0.05 is below 0.1 and gets the far one, and 0.005 is below hideBelow, 0.01,
    // and gets none.
    EXPECT_EQ(mesh->LevelFor(0.5f), Resources::Load<Mesh>("Sign#Near"));
    EXPECT_EQ(mesh->LevelFor(0.05f), Resources::Load<Mesh>("Sign#Far"));
    EXPECT_EQ(mesh->LevelFor(0.005f), nullptr);
}

// Two instances of one template must not share bones. Moving "Top" in one may change neither the
// other's bounds nor what the file decodes to.
TEST_F(ModelTest, ASkinFollowsTheBonesOfItsOwnCopy) {
    AddFile("Flag.glb", SkinnedFlag());
    const Ref<SceneObject> leaning = Instantiate(Resources::Load<SceneObject>("Flag"));
    const Ref<SceneObject> upright = Instantiate(Resources::Load<SceneObject>("Flag"));
    leaning->FindDescendant("Top")->SetLocalPosition({3, 2, 0});

    // The moved bone carries the cloth's edge with it: 3 from the bone plus 0.5 of cloth gives
    // 3.5. The untouched copy stays at 0.5.
    EXPECT_EQ(leaning->GetComponentInChildren<Renderer>()->WorldBounds().Max(), Vector3(3.5f, 2, 0));
    EXPECT_EQ(upright->GetComponentInChildren<Renderer>()->WorldBounds().Max(), Vector3(0.5f, 2, 0));
    EXPECT_EQ(ModelFile::Decode(SkinnedFlag()).clips.at(0).channels.at(0).values.back().x, 2);
}

TEST_F(ModelTest, ADamagedFileGivesOneLineAndAStandIn) {
    // In order: an empty file, one cut off after 200 bytes, an accessor that claims 30 vertices
    // with data for one, a node that is its own child, a node naming mesh 7 where there are no
    // meshes, and an image whose buffer view lies far outside the file's bytes.
    const std::vector<std::string> damaged{
        "",
        SkinnedFlag().substr(0, 200),
        GlbBuilder()
            .Floats("VEC3", 30, {0, 0, 0})
            .Build(R"({"meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}]})"),
        Triangle().Build(R"({"scenes": [{"nodes": [0]}], "nodes": [{"children": [0]}]})"),
        Triangle().Build(R"({"scenes": [{"nodes": [0]}], "nodes": [{"mesh": 7}]})"),
        Triangle().View(size_t{1} << 30, 4096).Build(R"({"images": [{"bufferView": 1, "mimeType": "image/png"}]})")};
    for (size_t i = 0; i < damaged.size(); ++i) {
        // Cleared for each case, so that the check below counts the lines of this file alone.
        errors.clear();
        const std::string path = fmt::format("Bad{}", i);
        AddFile(path + ".glb", damaged[i]);
        // Loaded first as an object and then as a renderer, while a single error is expected after
        // both: the second load must not report the fault again.
        Resources::Load<SceneObject>(path);
        EXPECT_TRUE(Resources::Load<MeshRenderer>(path)->GetMesh()) << path;
        EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(path + ".glb")));
    }

    errors.clear();
    // A scene that names a missing template still gets an object of that name with a mesh, so the
    // gap can be seen in the scene, and the error tells which scene asked for it.
    AddFile("Yard.scene", R"({"objects": [{"template": "Gone"}]})");
    LoadScene("Yard");
    EXPECT_TRUE(SceneObject::Find("Gone")->GetComponent<MeshRenderer>()->GetMesh());
    EXPECT_THAT(errors, testing::ElementsAre(R"(Yard.scene: there is no template or model "Gone")"));
}

TEST_F(ModelTest, NoChangedByteCrashesTheDecoder) {
    const std::string whole = SkinnedFlag();
    for (size_t at = 0; at < whole.size(); ++at) {
        // A '9' keeps the JSON readable wherever it replaces a digit, so sizes and references
        // become wrong without a syntax error. The byte 0xff spoils text and makes binary lengths
        // large.
        for (const char replacement : {'9', '\xff'}) {
            std::string bytes = whole;
            bytes[at] = replacement;
            try {
                // The decoder may accept the change or throw std::runtime_error. An exception of
                // another type is not caught here and fails the test.
                ModelFile::Decode(bytes);
            } catch (const std::runtime_error&) {
            }
        }
    }
}

/// Vertices of every component type the format allows, more than are read at once, and two sections.
struct EveryComponentType {
    // More than 256, so the byte patterns below wrap round and an index needs more than one byte,
    // yet few enough for 16-bit indices.
    static constexpr size_t Vertices = 600;

    // The type codes are glTF's: 5120 and 5121 are signed and unsigned bytes, 5122 and 5123 signed
    // and unsigned 16-bit integers, 5125 unsigned 32-bit integers and 5126 floats. Only the type
    // of the first section's indices varies, so both calls must decode to the same geometry.
    static std::string Build(int indexType) {
        std::vector<float> positions;
        std::vector<uint8_t> colors, joints;
        std::vector<uint16_t> light;
        std::vector<int8_t> uvs;
        std::vector<int16_t> lightMapUvs;
        for (size_t i = 0; i < Vertices; ++i) {
            // Each position is followed by a float that belongs to no attribute.
            positions.insert(positions.end(), {static_cast<float>(i), 0.5f * static_cast<float>(i), 2, 99});
            const auto byte = static_cast<uint8_t>(i % 256);
            colors.insert(colors.end(), {byte, static_cast<uint8_t>(255 - byte), 7, 200});
            // Multiplying by 257 spreads a byte over 16 bits exactly: 255 becomes 65535, and byte
            // * 257 / 65535 equals byte / 255. The reader must therefore arrive at the same byte
            // again, without a rounding error.
            light.insert(light.end(), {static_cast<uint16_t>(byte * 257), 0, 65535});
            // As a normalised signed byte, -128 would come to slightly less than -1 and has to be
            // clamped, while 127 is exactly 1.
            uvs.insert(uvs.end(), {static_cast<int8_t>(i % 2 == 0 ? -128 : 127), 0});
            // Added below without the normalised flag, so these must come through as whole
            // numbers: 5 stays 5 and is not divided by 32767.
            lightMapUvs.insert(lightMapUvs.end(), {static_cast<int16_t>(i), 3});
            // Kept below MaxJoints, since this data is meant to be valid throughout.
            joints.insert(joints.end(), {static_cast<uint8_t>(i % ModelFile::MaxJoints), 0, 1, 2});
        }
        std::string indices;
        for (size_t corner = 0; corner < Vertices; ++corner) {
            // Counts down from 599 to 0, so that indices which were ignored or replaced by a plain
            // count would show.
            const auto index = static_cast<uint32_t>(Vertices - 1 - corner);
            indices += indexType == 5123 ? GlbBuilder::Bytes(std::vector{static_cast<uint16_t>(index)})
                                         : GlbBuilder::Bytes(std::vector{index});
        }
        // The calls make accessors 0 to 8 in this order, matching the numbers in the JSON.
        // Positions take a stride of 16 bytes, 12 for the three floats and 4 for the stray one, so
        // a reader that ignores the stride soon picks up a 99.
        return GlbBuilder()
            .Elements(5126, "VEC3", Vertices, GlbBuilder::Bytes(positions), false, 16)
            .Elements(5121, "VEC4", Vertices, GlbBuilder::Bytes(colors), true)
            .Elements(5123, "VEC3", Vertices, GlbBuilder::Bytes(light), true)
            .Elements(5120, "VEC2", Vertices, GlbBuilder::Bytes(uvs), true)
            .Elements(5122, "VEC2", Vertices, GlbBuilder::Bytes(lightMapUvs))
            .Elements(5121, "VEC4", Vertices, GlbBuilder::Bytes(joints))
            .Elements(indexType, "SCALAR", Vertices, indices)
            .Floats("VEC3", 3, {0, 0, 0, 1, 0, 0, 0, 1, 0})
            .Elements(5121, "SCALAR", 3, GlbBuilder::Bytes(std::vector<uint8_t>{2, 1, 0}))
            .Build(R"({"meshes": [{"primitives": [
                {"attributes": {"POSITION": 0, "COLOR_0": 1, "_LIGHT0": 2, "TEXCOORD_0": 3, "TEXCOORD_1": 4,
                                "JOINTS_0": 5}, "indices": 6},
                {"attributes": {"POSITION": 7}, "indices": 8}]}]})");
    }
};

TEST_F(ModelTest, ReadsEachComponentTypeAsTheFormatDefinesIt) {
    for (const int indexType : {5123, 5125}) {
        const Geometry geometry = ModelFile::Decode(EveryComponentType::Build(indexType)).meshes.at(0).geometry;
        const size_t count = EveryComponentType::Vertices;
        ASSERT_EQ(geometry.VertexCount(), count + 3);
        for (size_t i = 0; i < count; ++i) {
            const auto at = static_cast<float>(i);
            const auto byte = static_cast<uint8_t>(i % 256);
            SCOPED_TRACE(fmt::format("vertex {} with indices of type {}", i, indexType));
            ASSERT_EQ(geometry.positions[i], Vector3(-at, 0.5f * at, 2));
            ASSERT_EQ(geometry.colors[i], PackedColor(byte, 255 - byte, 7, 200));
            ASSERT_EQ(geometry.light[0][i], PackedColor(byte, 0, 255, 255));
            // The v coordinate is turned upside down on reading, as 1 - v: the 0 in the file
            // becomes 1 here, and the light map's 3 becomes -2 below.
            ASSERT_EQ(geometry.uvs[i], Vector2(i % 2 == 0 ? -1 : 1, 1));
            ASSERT_EQ(geometry.lightMapUvs[i], Vector2(at, -2));
            // The literal 48 must agree with ModelFile::MaxJoints, by which the builder wrapped
            // these numbers.
            ASSERT_EQ(geometry.joints[i], (std::array<uint8_t, 4>{static_cast<uint8_t>(i % 48), 0, 1, 2}));
        }
        // The second section lacks what the first has, and counts its vertices from its own first.
        EXPECT_EQ(geometry.colors.back(), PackedColor(Color::White()));
        EXPECT_EQ(geometry.positions.back(), Vector3(0, 1, 0));
        ASSERT_EQ(geometry.sections.size(), 2);
        // The first section uses one corner for each of its 600 vertices, so the second begins at
        // index 600.
        EXPECT_EQ(geometry.sections[1].firstIndex, count);
        // Corners are listed the other way round, and the first section's list runs backwards.
        EXPECT_THAT(std::vector(geometry.indices.begin(), geometry.indices.begin() + 3),
                    testing::ElementsAre(count - 1, count - 3, count - 2));
        // The file lists 2, 1, 0 for this triangle. Reversing its direction gives 2, 0, 1, and
        // adding the 600 vertices before it gives 602, 600, 601.
        EXPECT_THAT(std::vector(geometry.indices.end() - 3, geometry.indices.end()),
                    testing::ElementsAre(count + 2, count, count + 1));
    }
}

/// Meshes numbered by their first vertex's height, the first far larger than the rest, and all together large enough
/// to be read on several threads. Each of `broken` names a vertex it lacks in its last corner: the vertex after its
/// last.
std::string ManyMeshes(size_t count, const std::vector<size_t>& broken = {}) {
    // Each mesh adds two accessors, so mesh m has its positions in accessor 2m and its corners in
    // 2m + 1.
    GlbBuilder builder;
    Json meshes;
    for (size_t mesh = 0; mesh < count; ++mesh) {
        // Both counts are multiples of three, which leaves no partial triangle, and 30000 still
        // fits a 16-bit index.
        const size_t vertices = mesh == 0 ? 30000 : 3;
        const auto height = static_cast<float>(mesh);
        std::vector<float> positions;
        std::vector<uint16_t> corners;
        for (size_t vertex = 0; vertex < vertices; ++vertex) {
            // Every three vertices form the same triangle, raised by the mesh's number. Its lowest
            // y is that number, which tells the meshes apart after decoding, and y is not
            // mirrored.
            positions.insert(positions.end(), {static_cast<float>(vertex % 3 == 1), height + (vertex % 3 == 2), 0});
            corners.push_back(static_cast<uint16_t>(vertex));
        }
        // Valid indices end at vertices - 1, so this is the smallest one out of range: 30000 for
        // the first mesh and 3 for the others.
        if (std::ranges::count(broken, mesh) > 0) corners.back() = static_cast<uint16_t>(vertices);
        builder.Floats("VEC3", vertices, positions).Elements(5123, "SCALAR", vertices, GlbBuilder::Bytes(corners));
        const Json attributes = Json::Object{{"POSITION", mesh * 2}};
        meshes.Append(Json::Object{
            {"name", fmt::format("Mesh{}", mesh)},
            {"primitives", Json::Array{Json::Object{{"attributes", attributes}, {"indices", mesh * 2 + 1}}}}});
    }
    return builder.Build(Json().Set("meshes", meshes).Dump());
}

TEST_F(ModelTest, ManyMeshesEachKeepTheirOwnPlaceAndTheFirstFaultIsTheOneTold) {
    const ModelFile model = ModelFile::Decode(ManyMeshes(100));
    ASSERT_EQ(model.meshes.size(), 100);
    for (size_t mesh = 0; mesh < model.meshes.size(); ++mesh) {
        // Name, first vertex and bounds are checked together, so a result stored in another mesh's
        // place is noticed whichever part of it went astray.
        EXPECT_EQ(model.meshes[mesh].name, fmt::format("Mesh{}", mesh));
        EXPECT_EQ(model.meshes[mesh].geometry.positions.at(0).y, static_cast<float>(mesh));
        EXPECT_EQ(model.meshes[mesh].geometry.GetBounds().Min().y, static_cast<float>(mesh));
    }

    // However the meshes are shared out, the fault met first in the file's order is the one reported, though the
    // large first mesh is found faulty last.
    const std::string damaged = ManyMeshes(100, {97, 0, 60});
    // Repeated because the order in which threads finish can differ from run to run, and a wrong
    // choice of fault might show only now and then.
    for (int attempt = 0; attempt < 20; ++attempt) {
        try {
            ModelFile::Decode(damaged);
            FAIL() << "a mesh names a vertex it lacks";
        } catch (const std::runtime_error& error) {
            // The number identifies the mesh: only mesh 0 lacks vertex 30000, whereas 60 and 97
            // would both complain of vertex 3.
            ASSERT_STREQ(error.what(), "there is no vertex 30000");
        }
    }
}

TEST_F(ModelTest, AParsedFileReadsAnyOneMeshAsTheWholeFileDoesAndRefusesOneItLacks) {
    const std::string bytes = ManyMeshes(12);
    const ModelFile model = ModelFile::Decode(bytes);
    const ModelMeshes meshes(bytes);
    ASSERT_EQ(meshes.Count(), 12);
    // The last, the first and one in the middle, out of order, so a read cannot rely on the one
    // before it.
    for (const size_t mesh : {11, 0, 5}) {
        const Geometry geometry = meshes.Read(mesh);
        EXPECT_EQ(geometry.positions, model.meshes[mesh].geometry.positions) << mesh;
        EXPECT_EQ(geometry.indices, model.meshes[mesh].geometry.indices) << mesh;
        EXPECT_EQ(geometry.normals, model.meshes[mesh].geometry.normals) << mesh;
    }
    // Twelve meshes are numbered 0 to 11, so 12 is the first number refused. Bytes cut short are
    // refused earlier, when the object is constructed.
    EXPECT_THROW(meshes.Read(12), std::out_of_range);
    EXPECT_THROW(ModelMeshes(bytes.substr(0, 100)), std::runtime_error);
}

/// A file large enough to be read on several threads: a mesh whose two primitives have different attributes, the
/// first with listed corners and the second without, and a mesh without normals.
std::string MixedPrimitives() {
    // Many is not a multiple of three, so its list ends with two corners that make no triangle:
    // 20000 gives 6666 triangles and 19998 corners. Few divides evenly.
    constexpr size_t Many = 20000, Few = 3000;
    std::vector<float> positions, normals, colors, uvs;
    std::vector<uint32_t> corners;
    for (size_t vertex = 0; vertex < Many; ++vertex) {
        positions.insert(positions.end(),
                         {static_cast<float>(vertex % 3 == 1), static_cast<float>(vertex % 3 == 2), 0});
        normals.insert(normals.end(), {0, 0, -1});
        colors.insert(colors.end(), {1, 0, 0, 1});
        corners.push_back(static_cast<uint32_t>(Many - 1 - vertex));
    }
    for (size_t vertex = 0; vertex < Few * 2; ++vertex) uvs.push_back(0.5f);
    return GlbBuilder()
        .Floats("VEC3", Many, positions)
        .Floats("VEC3", Many, normals)
        .Floats("VEC4", Many, colors)
        .Elements(5125, "SCALAR", Many, GlbBuilder::Bytes(corners))
        .Floats("VEC3", Few, std::vector(positions.begin(), positions.begin() + Few * 3))
        .Floats("VEC2", Few, uvs)
        .Floats("VEC3", 3, {0, 0, 0, 1, 0, 0, 0, 1, 0})
        .Build(R"({"meshes": [
            {"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "COLOR_0": 2}, "indices": 3},
                            {"attributes": {"POSITION": 4, "TEXCOORD_0": 5}}]},
            {"primitives": [{"attributes": {"POSITION": 6}}]}]})");
}

// A thread's heap keeps what it took once that is freed, as the vertices are when the device has them: meshes read on
// several threads are given their room beforehand by the thread that decodes the file, all of it and no more.
TEST_F(ModelTest, MeshesReadOnSeveralThreadsHaveTheRoomTheyFillAndReadAsOneAtATime) {
    const std::string bytes = MixedPrimitives();
    // If the data shrank below this size, the checks that follow could pass without several
    // threads ever being used.
    ASSERT_GE(bytes.size(), 256 << 10) << "small enough to be read on one thread";
    const ModelFile model = ModelFile::Decode(bytes);
    const ModelMeshes meshes(bytes);
    ASSERT_EQ(model.meshes.size(), 2);
    for (size_t mesh = 0; mesh < model.meshes.size(); ++mesh) {
        const Geometry& read = model.meshes[mesh].geometry;
        // Reading one mesh by itself gives the reference. The two ways must agree on every array
        // compared here.
        const Geometry alone = meshes.Read(mesh);
        EXPECT_EQ(read.positions, alone.positions) << mesh;
        EXPECT_EQ(read.normals, alone.normals) << mesh;
        EXPECT_EQ(read.colors, alone.colors) << mesh;
        EXPECT_EQ(read.uvs, alone.uvs) << mesh;
        EXPECT_EQ(read.indices, alone.indices) << mesh;
        EXPECT_EQ(read.sections.size(), alone.sections.size()) << mesh;
        // Equal capacity and size mean that the array neither grew while it was filled nor was
        // given more room than it needed. An array that stays empty must therefore have no room at
        // all.
        const auto fills = [&](const auto& values, const char* name) {
            EXPECT_EQ(values.capacity(), values.size()) << name << " of mesh " << mesh;
        };
        fills(read.positions, "positions");
        fills(read.normals, "normals");
        fills(read.colors, "colours");
        fills(read.uvs, "uvs");
        fills(read.lightMapUvs, "light map uvs");
        for (const auto& light : read.light) fills(light, "light");
        fills(read.joints, "joints");
        fills(read.weights, "weights");
        fills(read.indices, "indices");
        fills(read.sections, "sections");
    }
    const Geometry& mixed = model.meshes[0].geometry;
    EXPECT_EQ(mixed.positions.size(), 23000);
    EXPECT_EQ(mixed.uvs.size(), 23000) << "padded for the first primitive";
    // The last of the 23000 vertices belongs to the second primitive, which has no colours, so
    // white fills the gap.
    EXPECT_EQ(mixed.colors.at(22999), PackedColor(Color::White())) << "padded for the second";
    EXPECT_EQ(mixed.indices.size(), 19998 + 3000) << "whole triangles only";
    // No primitive in the file has weights, so the array is left empty and not padded: padding is
    // for what at least one section has.
    EXPECT_TRUE(mixed.weights.empty());
    EXPECT_EQ(model.meshes[1].geometry.normals.size(), 3) << "made, for none were given";
}

// OwnMaterial gives the renderer a material apart from the shared one, and asking again returns
// the same one.
TEST_F(ModelTest, ARenderersOwnMaterialLeavesTheSharedOneAloneAndGoesWithIt) {
    AddFile("Flag.glb", SkinnedFlag());
    const Ref<SceneObject> flag = Instantiate(Resources::Load<SceneObject>("Flag"));
    const Ref<Renderer> renderer = flag->GetComponentInChildren<Renderer>();
    const Ref<Material> shared = renderer->SharedMaterial();
    const Ref<Material> own = renderer->OwnMaterial();
    own->SetColor(Color::Red());
    EXPECT_EQ(renderer->OwnMaterial(), own);
    EXPECT_EQ(shared->GetColor(), Color::Green());

    // Copied before the flag is destroyed, while its renderer still holds the red material. The
    // twin must stay red once that material is gone, so it cannot merely refer to it.
    const Ref<Renderer> twin = Instantiate(renderer);
    Destroy(flag);
    // Destruction is not relied on to be immediate, so frames are run before the reference is
    // tested.
    RunFrames(2);
    EXPECT_FALSE(own);
    EXPECT_EQ(twin->SharedMaterial()->GetColor(), Color::Red());
}

}  // namespace

/// Counts the reads of its files, which may come from any thread.
class CountedContent : public MemoryContent {
public:
    using MemoryContent::MemoryContent;

    std::string Read(const std::string& file) const override {
        ++reads;
        return MemoryContent::Read(file);
    }

    // Mutable because Read is const.
    mutable std::atomic<int> reads = 0;
};

TEST_F(ModelTest, AModelThatASceneNamesIsReadAheadOnceAndLoadsAsItWouldHaveWithout) {
    const auto content = std::make_shared<CountedContent>(std::map<std::string, std::string>{
        {"Flag.glb", SkinnedFlag()}, {"Sign.glb", Triangle().Build(R"({"scenes": [{"nodes": [0]}], "nodes": [{}]})")}});
    Resources::Mount(content);
    // The scene goes into the fixture's own files and not into the counted content, so reading it
    // does not add to the count.
    AddFile("Yard.scene",
            R"({"objects": [{"template": "Flag"}, {"name": "Note", "components": [{"$type": "Light"}]}]})");

    Scenes::ReadAhead("Yard");
    LoadScene("Yard");
    // Checked before the second half, which reads Sign.glb through the same content.
    EXPECT_EQ(content->reads, 1) << "the scene names the flag alone, and its load takes what was read";
    const Ref<SceneObject> flag = SceneObject::Find("Flag");
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->GetComponentInChildren<Renderer>()->WorldBounds().Max(), Vector3(0.5f, 2, 0));

    // A file mounted over the one read ahead is the one loaded.
    AddFile("Porch.scene", R"({"objects": [{"template": "Sign"}]})");
    Scenes::ReadAhead("Porch");
    AddFile("Sign.glb", SkinnedFlag());
    LoadScene("Porch");
    // The first Sign.glb held one empty node, so a skinned renderer can only come from the file
    // added after the read ahead.
    EXPECT_TRUE(SceneObject::Find("Sign")->GetComponentInChildren<SkinnedMeshRenderer>());
    EXPECT_TRUE(errors.empty());
}

// A fault met while reading ahead must not be told twice or lost: one line is expected after the
// read ahead and the load together.
TEST_F(ModelTest, ADamagedFileReadAheadIsToldByItsLoadAsWithout) {
    AddFile("Bad.glb", SkinnedFlag().substr(0, 200));
    AddFile("Yard.scene", R"({"objects": [{"template": "Bad"}]})");
    Scenes::ReadAhead("Yard");
    LoadScene("Yard");
    EXPECT_TRUE(SceneObject::Find("Bad")->GetComponent<MeshRenderer>()->GetMesh());
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("Bad.glb")));
}

TEST_F(ModelTest, AParseOfOtherBytesIsNotTakenForTheirs) {
    const std::string flag = SkinnedFlag();
    const auto parsed = ModelFile::Parse(flag);
    // The parse handed over belongs to the flag, but the bytes are the triangle's. Decode has to
    // notice this and go by the bytes, or the result would have the flag's mesh and clips.
    const ModelFile triangle = ModelFile::Decode(Triangle().Build(R"({"meshes": [{"name": "Tri", "primitives": [
        {"attributes": {"POSITION": 0}}]}]})"),
                                                 parsed.get());
    ASSERT_EQ(triangle.meshes.size(), 1);
    EXPECT_EQ(triangle.meshes[0].name, "Tri");
    EXPECT_TRUE(triangle.clips.empty());
    // With the bytes it was made from, the same parse gives the flag's animation, and the
    // mismatched call before has not spoilt it.
    EXPECT_EQ(ModelFile::Decode(flag, parsed.get()).clips.at(0).channels.at(0).values.back().x, 2);
}
