// What pictures and meshes keep in memory once the device holds them, and how what they let go of comes back.
#include "engine/assets/Mesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/ContentSource.h"
#include "platform/desktop/OffscreenGl.h"
#include "support/EngineTest.h"
#include "tests/engine/assets/GlbBuilder.h"

namespace {

using namespace engine;

/// Files in memory that count how often each is read.
class CountedContent : public MemoryContent {
public:
    using MemoryContent::MemoryContent;

    // Counts before it delegates, so a read that fails is counted too.
    std::string Read(const std::string& file) const override {
        ++reads[file];
        return MemoryContent::Read(file);
    }

    // Mutable because Read is const. The keys are file names with their extension, such as
    // "Plain.png", not the names that Resources::Load takes.
    mutable std::map<std::string, int> reads;
};

/// Green where the geometry has vertex light, red where it has none.
constexpr const char* LightShowingShader = R"(#include "Flat.glsl"
#ifdef FRAGMENT
void main() {
#ifdef VERTEX_LIGHT
    oColor = vec4(0.0, 1.0, 0.0, 1.0);
#else
    oColor = vec4(1.0, 0.0, 0.0, 1.0);
#endif
}
#endif
)";

/// A wall of two triangles, 4 wide and 4 high around the origin, facing the camera at z = -10, with vertex light;
/// its node carries a mesh collider.
std::string LitWall() {
    // Six corners without an index list; the two triangles repeat the ends of their shared
    // diagonal.
    const std::vector<float> positions{-2, -2, 0, 2, 2, 0, 2, -2, 0, -2, -2, 0, -2, 2, 0, 2, 2, 0};
    std::vector<float> light;
    for (int corner = 0; corner < 6; ++corner) light.insert(light.end(), {0, 1, 0, 1});
    // The order of the Floats calls gives the accessor numbers used in the JSON: positions are 0
    // and light is 1.
    return GlbBuilder().Floats("VEC3", 6, positions).Floats("VEC4", 6, light).Build(R"({"scenes": [{"nodes": [0]}],
            "nodes": [{"name": "Wall", "mesh": 0, "extras": {"components": [{"$type": "MeshCollider"}]}}],
            "materials": [{"name": "Paint", "extras": {"shader": "Shaders/LightShowing"}}],
            "meshes": [{"name": "Wall", "primitives": [{"attributes": {"POSITION": 0, "_LIGHT0": 1}, "material": 0}]}]})");
}

/// Shows the vertex light as it is, and red where there is none.
constexpr const char* LightColourShader = R"(#include "Common.glsl"
VARYING vec4 vLight;
#ifdef VERTEX
void main() {
    vec3 position, normal;
    Place(position, normal);
#ifdef VERTEX_LIGHT
    vLight = aLight;
#else
    vLight = vec4(1.0, 0.0, 0.0, 1.0);
#endif
}
#else
void main() {
    oColor = vec4(vLight.rgb, 1.0);
}
#endif
)";

/// Three walls like the lit one, each its own mesh, at x = -5, 0 and 5: green in the first light variant and blue in
/// the second.
std::string LitStreet() {
    const std::vector<float> positions{-2, -2, 0, 2, 2, 0, 2, -2, 0, -2, -2, 0, -2, 2, 0, 2, 2, 0};
    std::vector<float> green;
    std::vector<float> blue;
    for (int corner = 0; corner < 6; ++corner) {
        green.insert(green.end(), {0, 1, 0, 1});
        blue.insert(blue.end(), {0, 0, 1, 1});
    }
    // The three meshes name the same accessors but remain separate meshes, each of which has to
    // ask for its own data. _LIGHT0 is the green variant and _LIGHT1 the blue.
    return GlbBuilder().Floats("VEC3", 6, positions).Floats("VEC4", 6, green).Floats("VEC4", 6, blue).Build(R"({
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Street", "children": [1, 2, 3]}, {"name": "West", "mesh": 0, "translation": [5, 0, 0]},
                  {"name": "Middle", "mesh": 1}, {"name": "East", "mesh": 2, "translation": [-5, 0, 0]}],
        "materials": [{"name": "Paint", "extras": {"shader": "Shaders/LightColour"}}],
        "meshes": [
            {"name": "West", "primitives": [{"attributes": {"POSITION": 0, "_LIGHT0": 1, "_LIGHT1": 2}, "material": 0}]},
            {"name": "Middle", "primitives": [{"attributes": {"POSITION": 0, "_LIGHT0": 1, "_LIGHT1": 2}, "material": 0}]},
            {"name": "East", "primitives": [{"attributes": {"POSITION": 0, "_LIGHT0": 1, "_LIGHT1": 2}, "material": 0}]}]})");
}

// Compares red, green and blue only. The limit allows about 20 steps of 255 in a single channel:
// 20 / 255 is 0.078 and passes, 21 / 255 is 0.082 and does not.
MATCHER_P(ShowsNearly, color, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.r, arg.g, arg.b);
    return Distance(Vector3(arg.ToVector()), Vector3(color.ToVector())) < 0.08f;
}

// Shares one screen, camera and set of counted files among the tests. They follow a picture or
// mesh from loading through its first drawing to whatever needs its data again, and tell from the
// read counts when a file was opened.
class UploadedData : public EngineTest {
protected:
    UploadedData() {
        MountContent();
        Screen::SetSize(320, 180);
        Resources::Mount(files);
        camera = Spawn(R"({"position": [0, 0, -10], "components": [{"$type": "Camera"}]})")->GetComponent<Camera>();
        // Some tests load other scenes, and the camera has to survive that for the renderer to go
        // on drawing.
        camera->Object().MakePersistent();
    }

    // Reading the screen draws it first, so a call also uploads whatever is in view and lets
    // meshes from files release their data. The pixel is the centre of the 320 x 180 screen.
    Color Middle(GlRenderer& drawing) const { return drawing.ReadScreen().At(160, 90).Unpacked(); }

    // The context comes before the renderer, which needs it when it is made and when it is
    // destroyed.
    platform::OffscreenGl context;
    GlRenderer renderer;
    // The fixture holds its own reference, so the counts can still be read after a test unmounts
    // the content.
    std::shared_ptr<CountedContent> files = std::make_shared<CountedContent>(
        std::map<std::string, std::string>{{"Plain.png", Image(4, 4, PackedColor(0, 255, 0)).EncodePng()},
                                           {"Wall.glb", LitWall()},
                                           {"Street.glb", LitStreet()},
                                           {"Shaders/LightShowing.shader", LightShowingShader},
                                           {"Shaders/LightColour.shader", LightColourShader},
                                           {"Empty.scene", R"({"objects": []})"}});
    Ref<Camera> camera;
};

TEST_F(UploadedData, APictureKeepsNoBytesOfItsFileAndReadsItAgainForItsPixelsOnceTheDeviceHasThem) {
    const Ref<Texture> plain = Resources::Load<Texture>("Plain");
    // Loading takes one read, enough to learn the size; no pixels are kept from it.
    EXPECT_EQ(files->reads["Plain.png"], 1);
    EXPECT_EQ(plain->Width(), 4) << "its size is known without its pixels";

    const Ref<MeshRenderer> quad = Make<MeshRenderer>();
    quad->Object().SetLocalScale(Vector3(4));
    quad->SetMesh(Resources::Load<Mesh>("Shapes/Quad"));
    quad->SetSharedMaterial(Material::Create(Shader::Find("Shaders/Unlit")));
    quad->SharedMaterial()->SetMainTexture(plain);
    EXPECT_THAT(Middle(renderer), ShowsNearly(Color::Green()));
    EXPECT_EQ(files->reads["Plain.png"], 2) << "read once more to be decoded for the device";

    // The content that it came from may go, as a bundle's does; the picture still reads its own file.
    Resources::Unmount(*files);
    EXPECT_THAT(plain->PixelAt(1, 1), ShowsNearly(Color::Green()));
    EXPECT_EQ(files->reads["Plain.png"], 3) << "the device's copy left none in memory";
    EXPECT_THAT(plain->PixelAt(2, 3), ShowsNearly(Color::Green()));
    EXPECT_EQ(files->reads["Plain.png"], 3) << "pixels asked for stay until the device takes them again";
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(UploadedData, AMeshFromAFileLetsItsDataGoOnceDrawnAndReadsItAgainForWhatNeedsIt) {
    const Ref<SceneObject> wall = Instantiate(Resources::Load<SceneObject>("Wall"));
    const Ref<Mesh> mesh = wall->GetComponent<MeshRenderer>()->GetMesh();
    // Bounds and section are noted while the data is at hand, to compare with what the mesh
    // reports after letting it go.
    const Bounds bounds = mesh->GetBounds();
    const Geometry::Section section = mesh->SectionAt(0);
    EXPECT_EQ(mesh->positions.size(), 6u);
    EXPECT_THAT(Middle(renderer), ShowsNearly(Color::Green())) << "drawn with its vertex light";

    EXPECT_TRUE(mesh->IsReleased());
    // The arrays are really emptied, so code that takes sizes from them gets 0; the counts below
    // have to come from what the mesh remembers.
    EXPECT_TRUE(mesh->positions.empty() && mesh->indices.empty() && mesh->light[0].empty());
    EXPECT_EQ(mesh->VertexCount(), 6u);
    EXPECT_EQ(mesh->IndexCount(), 6u);
    EXPECT_TRUE(mesh->HasVertexLight());
    EXPECT_EQ(mesh->SectionAt(0).indexCount, section.indexCount);
    EXPECT_EQ(mesh->GetBounds().center, bounds.center);
    EXPECT_EQ(files->reads["Wall.glb"], 1);
    // The shader shows red without vertex light. Green in this second drawing means that the
    // choice of variant does not depend on the light array, which is empty by now.
    EXPECT_THAT(Middle(renderer), ShowsNearly(Color::Green())) << "and so still, with no light of its own at hand";

    // Its collider's triangles were never asked for before the data went.
    const std::optional<RayHit> hit = Physics::Raycast({{1, 1, -5}, Forward});
    ASSERT_TRUE(hit);
    // The ray starts at z = -5 and the wall stands at z = 0.
    EXPECT_NEAR(hit->distance, 5, 1e-4);
    EXPECT_EQ(files->reads["Wall.glb"], 2);
    Geometry reread;
    // Readable fills the geometry passed in for a released mesh and leaves the mesh's own arrays
    // empty, so the caller's geometry must outlive any use of the result.
    EXPECT_EQ(mesh->Readable(reread).positions.size(), 6u);
    EXPECT_EQ(mesh->Readable(reread).light[0].front(), PackedColor(0, 255, 0));
    EXPECT_TRUE(mesh->IsReleased()) << "a reading is the reader's own";
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(UploadedData, ADeviceKeepsAMeshThatLetItsDataGoThroughSceneLoadsAndAnotherDeviceReadsTheFileAgain) {
    const Ref<SceneObject> wall = Instantiate(Resources::Load<SceneObject>("Wall"));
    // Without this the scene loads below would destroy the wall along with its scene.
    wall->MakePersistent();
    EXPECT_THAT(Middle(renderer), ShowsNearly(Color::Green()));
    // Taken after the first drawing, so it includes the wall's buffers.
    const int drawing = LiveGlObjects();

    // An inactive wall is not drawn, so during the loads nothing but the rule under test keeps its
    // buffers alive.
    wall->SetActive(false);
    for (int load = 0; load < 3; ++load) {
        LoadScene("Empty");
        // Draws after each load, giving the renderer its chance to drop what it no longer uses.
        renderer.ReadScreen();
    }
    EXPECT_EQ(LiveGlObjects(), drawing) << "the mesh's buffers stay, since its data is not at hand";
    wall->SetActive(true);
    EXPECT_THAT(Middle(renderer), ShowsNearly(Color::Green()));
    EXPECT_EQ(files->reads["Wall.glb"], 1);

    // A second renderer has no buffers for the mesh and the mesh has no data to give, so the file
    // is read once more.
    GlRenderer another;
    EXPECT_THAT(Middle(another), ShowsNearly(Color::Green()));
    EXPECT_EQ(files->reads["Wall.glb"], 2);
}

TEST_F(UploadedData, MeshesOfOneFileThatAskForTheirDataTogetherShareOneReadingWhichGoesAfterAFrameWithoutThem) {
    Instantiate(Resources::Load<SceneObject>("Street"));
    // Samples one pixel on each wall. The outer columns lie 78 pixels from the centre at 160,
    // which is where x = 5 at a distance of 10 falls with a vertical field of view of 60 degrees:
    // 90 * 0.5 / tan 30° is about 78.
    const auto walls = [&] {
        const Image screen = renderer.ReadScreen();
        return std::vector{screen.At(82, 90).Unpacked(), screen.At(160, 90).Unpacked(), screen.At(238, 90).Unpacked()};
    };
    EXPECT_THAT(walls(), testing::Each(ShowsNearly(Color::Green())));
    // The rest of the test depends on this: a mesh that still had its data could change its light
    // without reading the file.
    ASSERT_TRUE(Resources::Load<Mesh>("Street#East")->IsReleased());
    EXPECT_EQ(files->reads["Street.glb"], 1);

    // A change of light has each wall read its data again for the other variant.
    RenderSettings::Current().lightVariant = 1;
    EXPECT_THAT(walls(), testing::Each(ShowsNearly(Color::Blue())));
    EXPECT_EQ(files->reads["Street.glb"], 2) << "the three walls took their data from one reading";

    // Frames in which no mesh asks for its data let the shared reading go; without them the next
    // change of light could still be served from it.
    RunFrames(2);
    // Green was on the device once, but switching back still needs the file, which brings the
    // count to 3.
    RenderSettings::Current().lightVariant = 0;
    EXPECT_THAT(walls(), testing::Each(ShowsNearly(Color::Green())));
    EXPECT_EQ(files->reads["Street.glb"], 3) << "the reading was not held once frames had passed without it";
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(UploadedData, StaticPartsWhoseMeshLetItsDataGoAreMergedFromOneReadingOfTheFile) {
    const Ref<SceneObject> wall = Instantiate(Resources::Load<SceneObject>("Wall"));
    // Moved back but still in view, since it has to be drawn for its mesh to release its data.
    wall->SetPosition({0, 0, 20});
    renderer.ReadScreen();
    ASSERT_TRUE(wall->GetComponent<MeshRenderer>()->GetMesh()->IsReleased());
    // Hidden again, so that it adds no draw of its own to the count below.
    wall->SetActive(false);

    // Scaled by half, the walls are 2 wide and meet without overlapping: -0.5 to 1.5 and 1.5 to
    // 3.5. The first covers the middle of the screen.
    for (const float x : {0.5f, 2.5f}) {
        Spawn(fmt::format(R"({{"position": [{}, 0, 0], "scale": [0.5, 1, 1], "components": [{{"$type": "MeshRenderer",
            "mesh": "Wall#Wall", "material": "Wall#Paint", "static": true}}]}})",
                          x));
    }
    EXPECT_THAT(Middle(renderer), ShowsNearly(Color::Green()));
    EXPECT_EQ(renderer.DrawCount(), 1) << "the two parts are one draw";
    // One read for loading and one for merging, although two parts needed the same vertices.
    EXPECT_EQ(files->reads["Wall.glb"], 2);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(UploadedData, GeometryMadeInCodeKeepsItsData) {
    const Ref<MeshRenderer> quad = Make<MeshRenderer>();
    quad->Object().SetLocalScale(Vector3(4));
    // This mesh comes from no file, so data released after the upload could not be read again.
    const Ref<Mesh> made = Mesh::Create("Made", MakeQuad());
    quad->SetMesh(made);
    quad->SetSharedMaterial(Material::Create(Shader::Find("Shaders/Unlit")));
    renderer.ReadScreen();
    EXPECT_FALSE(made->IsReleased());
    EXPECT_EQ(made->positions.size(), 4u);
    EXPECT_FALSE(Resources::Load<Mesh>("Shapes/Quad")->IsReleased()) << "nor does a shape that content names";
}

}  // namespace
