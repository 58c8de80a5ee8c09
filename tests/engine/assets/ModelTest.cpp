#include "engine/assets/ModelFile.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"
#include "tests/engine/assets/GlbBuilder.h"

namespace {

using namespace engine;

class ModelTest : public EngineTest {
protected:
    ModelTest() { MountContent(); }

    static GlbBuilder Triangle() { return GlbBuilder().Floats("VEC3", 3, {0, 0, 0, 1, 0, 0, 0, 1, 0}); }
};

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
    EXPECT_EQ(board->Position(), Vector3(-2, 3, 4));
    EXPECT_NEAR(board->Forward().x, -1, 1e-5);
    EXPECT_EQ(board->Layer(), 9);
    EXPECT_TRUE(board->GetComponent("Light"));

    const Ref<MeshRenderer> renderer = board->GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer->SortingOrder(), 4);
    EXPECT_EQ(renderer->SharedMaterial()->GetColor(), Color::Red());
    const Ref<Mesh> mesh = renderer->GetMesh();
    EXPECT_EQ(mesh->normals.at(0), Forward) << "mirroring must not turn a face round";
    EXPECT_EQ(mesh->LevelFor(0.5f), Resources::Load<Mesh>("Sign#Near"));
    EXPECT_EQ(mesh->LevelFor(0.05f), Resources::Load<Mesh>("Sign#Far"));
    EXPECT_EQ(mesh->LevelFor(0.005f), nullptr);
}

TEST_F(ModelTest, ASkinFollowsTheBonesOfItsOwnCopy) {
    AddFile("Flag.glb", SkinnedFlag());
    const Ref<SceneObject> leaning = Instantiate(Resources::Load<SceneObject>("Flag"));
    const Ref<SceneObject> upright = Instantiate(Resources::Load<SceneObject>("Flag"));
    leaning->FindDescendant("Top")->SetLocalPosition({3, 2, 0});

    EXPECT_EQ(leaning->GetComponentInChildren<Renderer>()->WorldBounds().Max(), Vector3(3.5f, 2, 0));
    EXPECT_EQ(upright->GetComponentInChildren<Renderer>()->WorldBounds().Max(), Vector3(0.5f, 2, 0));
    EXPECT_EQ(ModelFile::Decode(SkinnedFlag()).clips.at(0).channels.at(0).values.back().x, 2);
}

TEST_F(ModelTest, ADamagedFileGivesOneLineAndAStandIn) {
    const std::vector<std::string> damaged{
        "", SkinnedFlag().substr(0, 200),
        GlbBuilder()
            .Floats("VEC3", 30, {0, 0, 0})
            .Build(R"({"meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}]})"),
        Triangle().Build(R"({"scenes": [{"nodes": [0]}], "nodes": [{"children": [0]}]})"),
        Triangle().Build(R"({"scenes": [{"nodes": [0]}], "nodes": [{"mesh": 7}]})")};
    for (size_t i = 0; i < damaged.size(); ++i) {
        errors.clear();
        const std::string path = fmt::format("Bad{}", i);
        AddFile(path + ".glb", damaged[i]);
        Resources::Load<SceneObject>(path);
        EXPECT_TRUE(Resources::Load<MeshRenderer>(path)->GetMesh()) << path;
        EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(path + ".glb")));
    }

    errors.clear();
    AddFile("Yard.scene", R"({"objects": [{"template": "Gone"}]})");
    LoadScene("Yard");
    EXPECT_TRUE(SceneObject::Find("Gone")->GetComponent<MeshRenderer>()->GetMesh());
    EXPECT_THAT(errors, testing::ElementsAre(R"(Yard.scene: there is no template or model "Gone")"));
}

TEST_F(ModelTest, NoChangedByteCrashesTheDecoder) {
    const std::string whole = SkinnedFlag();
    for (size_t at = 0; at < whole.size(); ++at) {
        for (const char replacement : {'9', '\xff'}) {
            std::string bytes = whole;
            bytes[at] = replacement;
            try {
                ModelFile::Decode(bytes);
            } catch (const std::runtime_error&) {
            }
        }
    }
}

TEST_F(ModelTest, ARenderersOwnMaterialLeavesTheSharedOneAloneAndGoesWithIt) {
    AddFile("Flag.glb", SkinnedFlag());
    const Ref<SceneObject> flag = Instantiate(Resources::Load<SceneObject>("Flag"));
    const Ref<Renderer> renderer = flag->GetComponentInChildren<Renderer>();
    const Ref<Material> shared = renderer->SharedMaterial();
    const Ref<Material> own = renderer->OwnMaterial();
    own->SetColor(Color::Red());
    EXPECT_EQ(renderer->OwnMaterial(), own);
    EXPECT_EQ(shared->GetColor(), Color::Green());

    const Ref<Renderer> twin = Instantiate(renderer);
    Destroy(flag);
    RunFrames(2);
    EXPECT_FALSE(own);
    EXPECT_EQ(twin->SharedMaterial()->GetColor(), Color::Red());
}

}  // namespace
