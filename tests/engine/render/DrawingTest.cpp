/*
 * Draws small scenes into an off-screen GL context and judges the renderer by its pixels, its draw
 * and triangle counts, the number of live GL objects and the errors logged. A typical test puts a
 * camera and shapes in the scene, calls Draw, which keeps the frame in picture, and asks SeenAt
 * for the colour where a camera projects a world point. A change to the scene therefore shows in
 * those colours after another Draw. Object counts are compared with a baseline taken earlier in
 * the same test. A few tests call the draw ordering, the vertex upload or the picture decoding
 * directly.
 */
#include <set>

#include "engine/render/Camera.h"
#include "engine/render/ImmediatePass.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/effects/ImageEffect.h"
#include "engine/render/effects/RadialBlurEffect.h"
#include "engine/render/gl/GlGeometry.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/GlPainter.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/widgets/core/Atlases.h"
#include "platform/desktop/OffscreenGl.h"
#include "support/EngineTest.h"
#include "tests/engine/assets/GlbBuilder.h"

namespace {

using namespace engine;

MATCHER_P(Shows, color, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.r, arg.g, arg.b);
    // The tolerance is a distance over red, green and blue together, so rounding and slight
    // blending pass. One channel that is off by 20 of 255 (0.078) still matches, and one that is
    // off by 21 (0.082) does not.
    return Distance(Vector3(arg.ToVector()), Vector3(color.ToVector())) < 0.08f;
}

constexpr Color Magenta{1, 0, 1};
/// A quad's layout on the device, and the buffers of its indices and of its three attributes.
constexpr int QuadObjects = 5;

/// Counts its runs; it says whether it would change the picture as it is told to.
struct CountingEffect : ImageEffect {
    // Naming the base is what lets the camera's effects include this one, and the registration
    // below lets a test's JSON ask for it by "$type".
    static void Reflect(Type<CountingEffect>& type) { type.Base<ImageEffect>(); }
    // Draws nothing of its own: the tests need to know whether the renderer called it, not what it
    // painted.
    void Apply(EffectCanvas&) override { ++runs; }
    bool ChangesPicture() const override { return changes; }

    int runs = 0;
    bool changes = false;
};
REGISTER_TYPE(CountingEffect);

class DrawingTest : public EngineTest {
protected:
    // The members below are built before this body runs, so the context and the renderer already
    // exist when the screen gets its size. Pixel positions written out in the tests, such as {160,
    // 135}, count on these 320 by 180 pixels.
    DrawingTest() {
        MountContent();
        Screen::SetSize(320, 180);
    }

    // The text in fields is pasted into the JSON right after the camera's type, so it has to begin
    // with a comma. It may also close the camera's braces and open another component, as in `},
    // {"$type": "CountingEffect"`; the brace added here then closes that last one.
    Ref<Camera> AddCamera(const std::string& fields = "") {
        return Spawn(R"({"position": [0, 0, -10], "components": [{"$type": "Camera")" + fields + "}]}")
            ->GetComponent<Camera>();
    }

    // Gives the shape a new material on each call, so a test can recolour one shape or change its
    // queue, texture or shader without touching another. Tests that want other geometry add a
    // "Quad" and then replace its mesh.
    Ref<MeshRenderer> AddShape(const std::string& shape, Vector3 position, Vector3 scale, const std::string& shader,
                               Color color) {
        const Ref<MeshRenderer> added = Make<MeshRenderer>();
        added->Object().SetLocalPose(position, {}, scale);
        added->SetMesh(Resources::Load<Mesh>("Shapes/" + shape));
        added->SetSharedMaterial(Material::Create(Shader::Find(shader)));
        added->SharedMaterial()->SetColor(color);
        return added;
    }

    /// A green picture read from a file, on a quad around the origin.
    Ref<Texture> ShowGreenFile() {
        // The picture goes through a file, not straight from memory, because tests using this
        // unload it or edit it, and both depend on there being a file to read again.
        AddFile("Plain.png", Image(4, 4, PackedColor(0, 255, 0)).EncodePng());
        const Ref<Texture> plain = Resources::Load<Texture>("Plain");
        AddShape("Quad", {0, 0, 0}, Vector3(4), "Shaders/Unlit", Color::White())
            ->SharedMaterial()
            ->SetMainTexture(plain);
        return plain;
    }

    void Draw() { picture = renderer.ReadScreen(); }
    // Drops the fraction of the point, so it reads the pixel that contains it. Rows count from the
    // bottom of the screen, as the camera's screen points do. The point has to lie on the screen.
    Color PixelAt(Vector2 point) const {
        return picture.At(static_cast<int>(point.x), static_cast<int>(point.y)).Unpacked();
    }
    // Looks at where the point projects, whatever is drawn there: if something nearer covers the
    // point, the colour is that of the nearer thing. The size of the screen must not change
    // between Draw and this call.
    Color SeenAt(const Camera& camera, Vector3 world) const { return PixelAt(camera.WorldToScreenPoint(world)); }

    // Members are built in this order and destroyed in reverse, so the context is there before the
    // renderer is made and is still there while the renderer goes. Swapping the two lines would
    // break both ends.
    platform::OffscreenGl context;
    GlRenderer renderer;
    Image picture;
};

TEST_F(DrawingTest, TheFixtureSceneIsDrawnAsAuthored) {
    AddFile("Flag.glb", SkinnedFlag());
    MountFixtures();
    LoadScene("Showcase");
    // The flag's animation and the particles need time to pass before they have anything to show,
    // so the scene runs before it is drawn.
    RunSeconds(1.2);
    SceneObject::Find("Top")->SetLocalPosition({2, 2, 0});
    Draw();
    picture.SavePng(testing::TempDir() + "Showcase.png");
    const Camera& main = *Camera::Main();

    // Light and shadow are judged by comparing two points of the same picture, with a margin of
    // 0.15, so the test does not depend on the exact brightness the lights give.
    EXPECT_GT(SeenAt(main, {-3, 2, 0}).r, SeenAt(main, {-3, 1, -1}).r + 0.15f) << "the block's top is sunlit";
    EXPECT_LT(SeenAt(main, {-3, 0, -2}).g, SeenAt(main, {0, 0, -2}).g - 0.15f) << "and it casts a shadow";
    // Looser than Shows, because the flag is shaded by the scene's light and its green has no one
    // exact value.
    const auto isGreen = [](Color color) { return color.g > 0.3f && color.r < 0.15f; };
    EXPECT_TRUE(isGreen(SeenAt(main, {1.8f, 1.8f, 0})));
    EXPECT_FALSE(isGreen(SeenAt(main, {0, 1.8f, 0}))) << "the flag has leant away";
    EXPECT_THAT(SeenAt(main, {4, 3, 0}), Shows(Color::Blue())) << "particles";

    const Camera& inset = *SceneObject::Find("Inset")->GetComponent<Camera>();
    EXPECT_THAT(PixelAt(inset.PixelRect().Center()), Shows(Color::White()));
    // One pixel in from the corner, so that the point falls inside the inset's own rectangle and
    // not on its border with the main view.
    EXPECT_THAT(PixelAt(inset.PixelRect().Min() + 1.0f), Shows(Color::Black()));
    EXPECT_GT(SeenAt(inset, {0.6f, 50, 0}).r, 0.04f) << "the glow reaches past the lamp's edge";
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(DrawingTest, EveryShaderCompiles) {
    AddCamera();
    // Fog and a shadow area are switched on before the frame, so that the shaders are drawn with
    // both in play and not only in their plainest form.
    RenderSettings::Current().fog.enabled = true;
    RenderSettings::Current().shadowArea = Bounds{{}, Vector3(5)};
    for (const Ref<Shader>& shader : Resources::LoadAll<Shader>("Shaders")) {
        const Ref<MeshRenderer> shape = AddShape("Quad", {}, Vector3(1), "Shaders/Unlit", Color::White());
        // The quad starts with a shader known to work and is then switched, so one loop serves for
        // whatever shaders the folder holds. Each quad has its own material, and one frame draws
        // them all; a shader that fails leaves its message in errors.
        shape->SharedMaterial()->SetShader(shader);
        shape->SharedMaterial()->SetFloat("_Threshold", 0.5f);
        shape->SharedMaterial()->SetMainTexture(Texture::StandIn("Any"));
    }
    Draw();
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(DrawingTest, WhatIsMissingOrDamagedShowsInMagentaAndIsLoggedOnce) {
    AddFile("Broken.shader", "not a shader");
    AddFile("Torn.png", "not a picture");
    const Ref<Camera> camera = AddCamera();
    AddShape("Cube", {-3, 0, 0}, Vector3(1), "Broken", Color::White());
    AddShape("Cube", {0, 0, 0}, Vector3(1), "Absent", Color::White());
    AddShape("Quad", {3, 0, 0}, Vector3(4), "Shaders/Unlit", Color::White())
        ->SharedMaterial()
        ->SetMainTexture(Resources::Load<Texture>("Torn"));
    Spawn(R"({"position": [0, 3, 0], "components": [{"$type": "MeshRenderer", "mesh": "Gone#Mesh"}]})");
    Spawn(R"({"position": [0, -3, 0], "template": "Lost"})");
    // The same frame is drawn twice on purpose: the list below allows exactly one message for each
    // of the five faults, so an error logged again on the second frame would fail the test.
    Draw();
    Draw();

    // One point for each thing added above, in the same order: the broken shader, the absent
    // shader, the torn picture, the missing mesh and the missing template. The last two show that
    // something is drawn even where there is no geometry to load.
    for (const Vector3& point :
         {Vector3(-3, 0, 0), Vector3(0, 0, 0), Vector3(3.5f, 0.5f, 0), Vector3(0, 3, 0), Vector3(0, -3, 0)}) {
        EXPECT_THAT(SeenAt(*camera, point), Shows(Magenta));
    }
    using testing::HasSubstr;
    EXPECT_THAT(errors, testing::UnorderedElementsAre(HasSubstr("Broken"), HasSubstr("Absent"), HasSubstr("Torn"),
                                                      HasSubstr("Gone"), HasSubstr("Lost")));
}

TEST_F(DrawingTest, AScopeTellsTwoCentimetresApartAt600Units) {
    // The camera stands at z -10, so the quads are 600 and 600.02 units away. One step of a 24-bit
    // depth buffer at that distance is about 600 * 600 / (near * 2^24): 0.21 units with a near
    // plane at 0.1, but 0.002 with one at 10. The near plane has to move out with the zoom for the
    // two to be told apart.
    const Ref<Camera> camera = AddCamera(R"(, "fieldOfView": 3.3, "nearFollowsZoom": true)");
    AddShape("Quad", {0, 0, 590}, Vector3(9), "Shaders/Unlit", Color::Green());
    // Farther away but added later, so it could paint over the green one if both came to the same
    // depth.
    AddShape("Quad", {0, 0, 590.02f}, Vector3(9), "Shaders/Unlit", Color::Red());
    Draw();
    EXPECT_THAT(SeenAt(*camera, {0, 0, 590}), Shows(Color::Green()));
}

TEST_F(DrawingTest, BlendedDrawsGoBySortingOrderThenByDistance) {
    const Ref<Camera> camera = AddCamera();
    AddShape("Quad", {0, 0, 0}, Vector3(2), "Shaders/UnlitTransparent", Color::Green());
    const Ref<MeshRenderer> far = AddShape("Quad", {0, 0, 1}, Vector3(2), "Shaders/UnlitTransparent", Color::Red());
    Draw();
    // With equal sorting orders the farther quad is painted first and the nearer one covers it.
    // Both colours are fully opaque, so the one painted last is the one seen.
    EXPECT_THAT(SeenAt(*camera, {}), Shows(Color::Green()));
    // A higher order is painted later whatever the distance. The red quad can show through from
    // behind only because the blended green one leaves no depth that would reject it.
    far->SetSortingOrder(1);
    Draw();
    EXPECT_THAT(SeenAt(*camera, {}), Shows(Color::Red()));
}

TEST_F(DrawingTest, TheSeeThroughShaderMarksOnlyWhatIsHidden) {
    const Ref<Camera> camera = AddCamera();
    // Stands in front of the left half of the cube: it spans x -2 to 0 at z -2, while the cube's
    // near face spans -1 to 1 at z -1. The first point checked below is behind it and the second
    // is in the open.
    AddShape("Quad", {-1, 0, -2}, Vector3(2), "Shaders/Unlit", Color::Gray());
    AddShape("Cube", {}, Vector3(2), "Shaders/SeeThrough", Color::Green());
    // Set for all shaders, not on the cube's material, so the shader has to take the mark's colour
    // from the globals.
    Shader::Globals().SetColor("_SeeThroughColor", Color::Red());
    Draw();
    EXPECT_GT(SeenAt(*camera, {-0.5f, 0, -1}).r, 0.7f);
    EXPECT_LT(SeenAt(*camera, {0.5f, 0, -1}).r, 0.1f);
}

TEST_F(DrawingTest, ADissolveOpensAHoleOntoTheInside) {
    const Ref<Camera> camera = AddCamera();
    // The cube is 4 wide, so its near face lies at z -2, and the start point below is the middle
    // of that face. The hole grows from there.
    Material& material = *AddShape("Cube", {}, Vector3(4), "Shaders/Dissolve", Color::White())->SharedMaterial();
    material.SetColor("_BackColor", Color::Blue());
    material.SetVector("_StartPoint", {0, 0, -2, 0});
    Draw();
    // Kept from before the threshold is raised, so that the last check can ask for the untouched
    // colour without naming it.
    const Color whole = SeenAt(*camera, {0, 0, -2});
    material.SetFloat("_Threshold", 1);
    Draw();
    // Through the hole the eye meets the inner side of the cube, which is painted in the back
    // colour. The second point, 1.7 units from the start and still on the face, has to look as it
    // did before.
    EXPECT_THAT(SeenAt(*camera, {0, 0, -2}), Shows(Color::Blue()));
    EXPECT_THAT(SeenAt(*camera, {1.7f, 0, -2}), Shows(whole));
}

TEST_F(DrawingTest, StaticSceneryIsMergedAndFollowsItsParts) {
    const Ref<Camera> camera = AddCamera();
    AddFile("Red.asset", R"({"$type": "Material", "shader": "Shaders/Unlit", "values": {"_Color": "#FF0000"}})");
    std::vector<Ref<SceneObject>> crates;
    for (const int x : {1, 3, 5, 400}) {
        // Doubled braces are how fmt writes a single one; the lone pair takes the x position. All
        // four crates name the same material file, which is what allows them to be merged.
        crates.push_back(Spawn(fmt::format(R"({{"position": [{}, 0, 1], "components": [
            {{"$type": "MeshRenderer", "mesh": "Shapes/Cube", "material": "Red", "static": true}}]}})",
                                           x)));
    }
    Draw();
    // Three crates of 12 triangles make 36 in a single draw. The fourth, at x 400, is static too
    // and has the same material, but lies out of view and must not be counted.
    EXPECT_EQ(renderer.DrawCount(), 1);
    EXPECT_EQ(renderer.TriangleCount(), 36);

    crates[0]->SetActive(false);
    // OwnMaterial gives this crate a material apart from the shared one, so the colour must not
    // spread to the crate at x 5, which is still expected to be red. Both changes come after the
    // merge, so the merged geometry has to let go of these two crates.
    crates[1]->GetComponent<Renderer>()->OwnMaterial()->SetColor(Color::Green());
    Draw();
    EXPECT_THAT(SeenAt(*camera, {1, 0, 1}), Shows(Color::Black()));
    EXPECT_THAT(SeenAt(*camera, {3, 0, 1}), Shows(Color::Green()));
    EXPECT_THAT(SeenAt(*camera, {5, 0, 1}), Shows(Color::Red()));
}

TEST_F(DrawingTest, TheSunsShadowFollowsWhatTheSceneryGainsAndLoses) {
    const Ref<Camera> camera = AddCamera();
    Lighting& lighting = RenderSettings::Current();
    lighting.shadowArea = Bounds{{}, Vector3(12)};
    // The vector points towards the sun, so light travels along (-1, 0, 1). From a crate at x 1
    // and z 0 it reaches the wall at z 2 two units further along, at x -1; the crate added later
    // at x 4 shades x 2.
    lighting.sunDirection = {1, 0, -1};
    AddFile("Wall.asset", R"({"$type": "Material", "shader": "Shaders/Lit"})");
    const auto addStatic = [&](Vector3 place, float size, const char* shape) {
        return Spawn(fmt::format(R"({{"position": [{}, {}, {}], "scale": [{}, {}, {}], "components": [
            {{"$type": "MeshRenderer", "mesh": "Shapes/{}", "material": "Wall", "static": true}}]}})",
                                 place.x, place.y, place.z, size, size, size, shape));
    };
    addStatic({0, 0, 2}, 12, "Quad");
    // The sun from behind on the left puts each crate's shadow two units to its left on the wall.
    const Ref<SceneObject> left = addStatic({1, 0, 0}, 1, "Cube");
    // Its own shadow would fall at x -7 on the plane of the wall, past the wall's edge at -6. It
    // can therefore be switched off and on without changing the picture.
    const Ref<SceneObject> unseen = addStatic({0, 5, -5}, 1, "Cube");
    // Compares with a spot at x -3.5 that no crate shades, because the lit wall's own brightness
    // is of no interest here.
    const auto shaded = [&](float x) { return SeenAt(*camera, {x, 0, 2}).r < SeenAt(*camera, {-3.5f, 0, 2}).r - 0.1f; };
    Draw();
    EXPECT_TRUE(shaded(-1));
    EXPECT_FALSE(shaded(2));

    addStatic({4, 0, 0}, 1, "Cube");
    Draw();
    // A copy, since the next Draw replaces picture.
    const Image grown = picture;
    EXPECT_TRUE(shaded(-1)) << "what was there keeps its shadow";
    EXPECT_TRUE(shaded(2)) << "and what came casts one";

    // Taking something away, and back, has the sun draw the whole again.
    unseen->SetActive(false);
    unseen->SetActive(true);
    Draw();
    // The comparison is exact to the bit, so adding a caster to the existing shadow and drawing
    // the shadow from nothing have to give the same depths.
    EXPECT_EQ(picture.pixels, grown.pixels) << "drawn whole, the shadow is what the added parts made of it";

    left->SetActive(false);
    Draw();
    EXPECT_FALSE(shaded(-1));
    EXPECT_TRUE(shaded(2));
}

/// Boxes turned every way, coloured by the way each face points, placed in world space: all in one mesh, or one
/// mesh each. A large mesh's draw leaves out what the camera sees from behind; small ones are drawn whole.
std::vector<Geometry> Crates(bool inOne) {
    // Starts with one empty mesh, which takes everything when inOne is set. Otherwise each cube
    // appends a mesh of its own, and this first one stays empty and is erased at the end.
    std::vector<Geometry> meshes(1);
    const Vector3 turns[] = {{0, 0, 0}, {0, 30, 0}, {20, 0, 10}};
    // Lays the boxes out 4 across, 3 up and 3 deep, 3 units apart. Box 7, for example, has x 3 * 3
    // - 4.5 = 4.5, y 1 * 3 - 3 = 0 and z 0 * 3 - 3 = -3, and takes the second turn.
    for (int i = 0; i < 36; ++i) {
        const Vector3 place(static_cast<float>(i % 4) * 3 - 4.5f, static_cast<float>(i / 4 % 3) * 3 - 3,
                            static_cast<float>(i / 12) * 3 - 3);
        const Matrix4 pose = ComposeMatrix(place, FromEuler(turns[i % 3]), Vector3(1.2f, 0.8f, 1));
        Geometry cube = MakeCube();
        if (!inOne) meshes.emplace_back();
        Geometry& into = meshes.back();
        // The cube's indices count from 0, so they have to be shifted by the corners already in
        // the mesh. In the merged mesh the second cube would otherwise draw the first one again.
        const auto first = static_cast<uint32_t>(into.positions.size());
        for (size_t corner = 0; corner < cube.positions.size(); ++corner) {
            into.positions.push_back(pose * Vector4(cube.positions[corner], 1));
            // Brings a normal's range of -1 to 1 into 0.1 to 0.9: an upward face becomes (0.5,
            // 0.9, 0.5). Faces that point different ways differ in colour, so one wrongly left out
            // changes pixels. The normal is taken before the turn, which is enough for that.
            const Vector3 shade = cube.normals[corner] * 0.4f + 0.5f;
            into.colors.push_back(PackedColor(Color{shade.x, shade.y, shade.z}));
        }
        for (const uint32_t index : cube.indices) into.indices.push_back(first + index);
    }
    if (!inOne) meshes.erase(meshes.begin());
    for (Geometry& mesh : meshes) mesh.MarkChanged();
    return meshes;
}

TEST_F(DrawingTest, WhatALargeMeshTurnsAwayIsLeftOutWithoutChangingThePicture) {
    const Ref<Camera> camera = AddCamera();
    const Ref<Material> material = Material::Create(Shader::Find("Shaders/Unlit"));
    // Draws one form of the crates and clears it away again, so that the next call starts from an
    // empty scene. It returns the pixels with the triangles drawn. The count is read after the
    // shapes are destroyed, which is fine because it belongs to the last Draw.
    const auto show = [&](bool inOne, Vector3 scale) {
        std::vector<Ref<MeshRenderer>> shown;
        for (Geometry& geometry : Crates(inOne)) {
            shown.push_back(Make<MeshRenderer>());
            shown.back()->Object().SetLocalScale(scale);
            shown.back()->SetMesh(Mesh::Create("Crates", std::move(geometry)));
            shown.back()->SetSharedMaterial(material);
        }
        Draw();
        // The loop's own renderer hides the fixture's inside this line; the one asked for
        // TriangleCount below is the fixture's again.
        for (const Ref<MeshRenderer>& renderer : shown) Destroy(&renderer->Object());
        RunFrames();
        return std::pair(picture.pixels, renderer.TriangleCount());
    };
    // Outside, above, below, among the boxes, and looking at a mirror image of them.
    for (const auto& [eye, scale] :
         {std::pair(Vector3(0, 0, -20), Vector3(1)), std::pair(Vector3(14, 12, 9), Vector3(1)),
          std::pair(Vector3(-3, -16, 2), Vector3(1)), std::pair(Vector3(0.2f, 0.4f, 1.5f), Vector3(1)),
          std::pair(Vector3(6, 5, -14), Vector3(-1, 1, 1))}) {
        // The last of the cases mirrors the boxes with a scale of -1 on x, which reverses the
        // winding of their triangles. What counts as turned away has to be reversed with it, or
        // the near faces would vanish.
        camera->Object().SetPosition(eye);
        camera->Object().LookAt(Vector3(0.5f, 0, 1));
        const auto [whole, drawnWhole] = show(false, scale);
        // All the boxes together have 36 * 12 = 432 triangles. The bound below is 324 of them,
        // while at most 216 can face the eye, so triangles may be left out in groups that are not
        // cut exactly at the silhouette.
        const auto [spared, drawnSpared] = show(true, scale);
        size_t differing = 0;
        for (size_t at = 0; at < whole.size(); ++at) differing += whole[at] != spared.at(at);
        EXPECT_EQ(differing, 0u) << "pixels differ from " << eye.x << ", " << eye.y << ", " << eye.z;
        // A box shows at most three of its six faces.
        EXPECT_LT(drawnSpared, 36 * 12 * 3 / 4) << "from " << eye.x << ", " << eye.y << ", " << eye.z;
        EXPECT_GT(drawnWhole, 0);
    }
}

/// A rectangle across x and y made of many small squares that face a camera looking along z.
Geometry Tiles(Vector3 corner, Vector2 size, int across, int up) {
    // Makes across * up squares of four corners and two triangles each. The corners are not
    // shared, so 160 by 80 squares have 51200 corners and 25600 triangles.
    Geometry tiles;
    const Vector2 step = size / Vector2(static_cast<float>(across), static_cast<float>(up));
    for (int row = 0; row < up; ++row) {
        for (int column = 0; column < across; ++column) {
            const Vector3 low =
                corner + Vector3(step * Vector2(static_cast<float>(column), static_cast<float>(row)), 0);
            // The order of the corners sets the winding and so the side the square shows: from low
            // up, across and down is clockwise for an eye looking along z.
            for (const Vector2& offset : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
                tiles.positions.push_back(low + Vector3(step * offset, 0));
            tiles.CloseQuad();
        }
    }
    // Done once all corners exist, as the colours need one entry per position. A caller that wants
    // other colours assigns the whole list again.
    tiles.colors.assign(tiles.positions.size(), PackedColor(255, 255, 255));
    tiles.MarkChanged();
    return tiles;
}

TEST_F(DrawingTest, TheLaterOpaqueQueuesGoAheadOfTheFarthestDrawsOfTheFirstWhenEnoughTrianglesLieOnEitherSide) {
    const auto inQueue = [](int queue) {
        const Ref<Material> material = Material::Create(Shader::Find("Shaders/Unlit"));
        material->SetQueue(queue);
        return material;
    };
    // The cases expect draws in queues 2100 and 2200 to move ahead of far scenery, while those at
    // 2500 and the blended ones keep their place at the end.
    const Ref<Material> scenery = inQueue(2000), ground = inQueue(2100), beyond = inQueue(2200), sky = inQueue(2500);
    const Ref<Material> glass = Material::Create(Shader::Find("Shaders/UnlitTransparent"));
    // Seen through no projection, this covers the whole screen.
    const Geometry screen = Tiles({-1, -1, 0.5f}, {2, 2}, 1, 1);
    const auto draw = [](const Ref<Material>& material, uint32_t triangles, const Geometry* geometry = nullptr) {
        // A section counts indices, hence three for each triangle. Items other than those given
        // the screen's tiles have no geometry, and the ordering has to cope with a null one.
        return DrawItem{.geometry = geometry, .section = {0, triangles * 3}, .material = material.Get()};
    };
    struct Case {
        std::vector<DrawItem> sorted;
        std::vector<size_t> painted;
    };
    // Draws in one queue are listed from near to far. In the first case the scenery has 40000
    // triangles: the last two draws, 16000 together, go after draws 5 and 6, and 24000 remain
    // before them. In the second, draw 3 covers the screen, so draw 4 with its 8000 is the only
    // one to go after.
    const std::vector<Case> cases{
        // Two draws of 8000 triangles follow the ground and what lies beyond, and three lie before them.
        {{draw(scenery, 8000), draw(scenery, 8000), draw(scenery, 8000), draw(scenery, 8000), draw(scenery, 8000),
          draw(ground, 2), draw(beyond, 500), draw(sky, 12), draw(glass, 2)},
         {0, 1, 2, 5, 6, 3, 4, 7, 8}},
        // The farthest draw covers too much, so only one of the two goes after them.
        {{draw(scenery, 8000), draw(scenery, 8000), draw(scenery, 8000), draw(scenery, 8000, &screen),
          draw(scenery, 8000), draw(ground, 2), draw(sky, 12)},
         {0, 1, 2, 3, 5, 4, 6}},
        // Too much of the screen covered before half of them are found.
        {{draw(scenery, 8000), draw(scenery, 8000), draw(scenery, 8000), draw(scenery, 8000),
          draw(scenery, 8000, &screen), draw(ground, 2), draw(sky, 12)},
         {0, 1, 2, 3, 4, 5, 6}},
        // Too few triangles before them: as sorted.
        {{draw(scenery, 8000), draw(scenery, 8000), draw(scenery, 8000), draw(ground, 2), draw(sky, 12)},
         {0, 1, 2, 3, 4}},
        // Nothing in a later queue but the sky's.
        {{draw(scenery, 20000), draw(scenery, 20000), draw(sky, 12), draw(glass, 2)}, {0, 1, 2, 3}},
        // Only blended draws.
        {{draw(glass, 20000), draw(glass, 20000)}, {0, 1}},
    };
    for (const Case& tried : cases) {
        std::vector<const DrawItem*> sorted;
        for (const DrawItem& item : tried.sorted) sorted.push_back(&item);
        std::vector<size_t> painted;
        // The identity matrix leaves positions as they are, so tiles from -1 to 1 fill the view
        // exactly. The result holds pointers into the case's own list, and subtracting the start
        // of that list turns each back into its index.
        for (const DrawItem* item : InHandOverOrder(sorted, Matrix4(1), 16000, 0.1f))
            painted.push_back(static_cast<size_t>(item - tried.sorted.data()));
        EXPECT_EQ(painted, tried.painted);
    }
}

TEST_F(DrawingTest, AGroundPaintedAheadOfTheFarthestSceneryLeavesThePictureAsDrawnInTheQueuesOrder) {
    const Ref<Camera> camera = AddCamera();
    camera->Object().SetPosition({0, 3, -10});
    camera->Object().LookAt({0, 0, 20});
    // Near and far, each of more triangles than the rasteriser is handed at once, the far one small on the screen, and
    // a floor that runs under both.
    const auto wall = [&](Vector3 corner, Vector2 size, Color color) {
        const Ref<MeshRenderer> shown = Make<MeshRenderer>();
        shown->SetMesh(Mesh::Create("Tiles", Tiles(corner, size, 160, 80)));
        shown->SetSharedMaterial(Material::Create(Shader::Find("Shaders/Unlit")));
        shown->SharedMaterial()->SetColor(color);
    };
    // Clear of the floor, so that no pixel ties in depth.
    wall({-3, -0.9f, 0}, {4, 2}, Color::Red());
    // Farther from the eye and partly behind the red wall, so it is the draw that the floor may
    // overtake.
    wall({-3, -0.5f, 30}, {6, 2}, Color::Blue());
    const Ref<MeshRenderer> floor = AddShape("Quad", {0, -1, 15}, Vector3(60), "Shaders/Unlit", Color::Green());
    // The quad is made upright; the turn lays it flat with its face up. Centred at z 15 and 60
    // wide, it reaches from z -15 to 45.
    floor->Object().SetLocalRotation(FromEuler({90, 0, 0}));

    // In the last opaque queue the floor is painted after both walls, which gives the picture to
    // compare with. The second queue, just after the ordinary one, is where it may be painted
    // ahead of the far wall.
    floor->SharedMaterial()->SetQueue(RenderQueue::LastOpaque);
    Draw();
    const Image inQueueOrder = picture;
    floor->SharedMaterial()->SetQueue(RenderQueue::Opaque + 100);
    Draw();
    // The walls have 25600 triangles each and the floor 2, so 51202 in all. The check makes sure
    // that both walls were really drawn, since the reordering depends on their size.
    EXPECT_GT(renderer.TriangleCount(), 50000);
    EXPECT_THAT(SeenAt(*camera, {4, -1, 10}), Shows(Color::Green()));
    EXPECT_THAT(SeenAt(*camera, {2, 1, 30}), Shows(Color::Blue()));
    EXPECT_THAT(SeenAt(*camera, {-1, 0, 0}), Shows(Color::Red()));
    size_t differing = 0;
    // Reading the older picture with at() makes a difference in size fail loudly instead of
    // reading past the end.
    for (size_t at = 0; at < picture.pixels.size(); ++at) differing += picture.pixels[at] != inQueueOrder.pixels.at(at);
    EXPECT_EQ(differing, 0u);
}

/// A square of four corners facing the camera, after `lead` vertices that nothing draws.
Geometry SquareAfter(size_t lead, Vector2 uv) {
    // The four real corners come last, so the quad's indices start at lead. With 70000 vertices
    // ahead they run from 70000 to 70003, past the 65535 that two bytes can hold.
    Geometry square;
    square.positions.assign(lead, Vector3(0, 0, -100));
    for (const Vector3& corner : {Vector3(-2, -2, 0), Vector3(-2, 2, 0), Vector3(2, 2, 0), Vector3(2, -2, 0)}) {
        square.positions.push_back(corner);
    }
    // All corners have the same coordinate, so the whole square shows one spot of the texture and
    // it does not matter which pixel is read.
    square.uvs.assign(square.positions.size(), uv);
    square.CloseQuad();
    square.MarkChanged();
    return square;
}

TEST_F(DrawingTest, MeshesKeepOnTheDeviceWhatTheirCoordinatesAndIndicesSay) {
    const Ref<Camera> camera = AddCamera();
    // Columns of red and green, read between two of them: a coordinate that lost its last bits would move the blend.
    Image columns(1024, 1);
    for (int x = 0; x < columns.width; ++x)
        columns.At(x, 0) = x % 2 == 0 ? PackedColor(255, 0, 0) : PackedColor(0, 255, 0);
    const Ref<Texture> striped = Texture::Create(columns, Texture::Sampling::Flat);
    // Red, green, blue and white, repeated: scenery's tiled coordinates run far past 1.
    Image four(4, 1);
    four.At(0, 0) = PackedColor(255, 0, 0);
    four.At(1, 0) = PackedColor(0, 255, 0);
    four.At(2, 0) = PackedColor(0, 0, 255);
    four.At(3, 0) = PackedColor(255, 255, 255);
    const Ref<Texture> tiled = Texture::Create(four, Texture::Sampling::Repeat);

    // The texture is held by reference, to the two made above, which outlive the cases.
    struct Case {
        const char* what;
        size_t lead;
        Vector2 uv;
        const Ref<Texture>& texture;
        Color seen;
    };
    // Texel centres lie at halves, so 600.8 is 0.3 of the way from column 600, red, to column 601,
    // green: 0.7 red and 0.3 green. Kept in a 16-bit float the coordinate would round to 601.0 and
    // blend evenly. The tiled one is 9.375; its fraction times four texels is 1.5, the middle of
    // the green one.
    const Case cases[] = {
        {"a coordinate between two texels", 0, {600.8f / 1024, 0.5f}, striped, Color{0.7f, 0.3f, 0}},
        {"a tiled coordinate", 0, {9.375f, 0.5f}, tiled, Color::Green()},
        {"corners numbered past what two bytes hold", 70000, {600.8f / 1024, 0.5f}, striped, Color{0.7f, 0.3f, 0}},
    };
    for (const Case& test : cases) {
        const Ref<MeshRenderer> shape = AddShape("Quad", {}, Vector3(1), "Shaders/Unlit", Color::White());
        shape->SetMesh(Mesh::Create("Square", SquareAfter(test.lead, test.uv)));
        shape->SharedMaterial()->SetMainTexture(test.texture);
        Draw();
        EXPECT_THAT(SeenAt(*camera, {0, 0, 0}), Shows(test.seen)) << test.what;
        // The next square lies in the same plane, so this one has to be gone before it is drawn.
        Destroy(&shape->Object());
        RunFrames();
    }
}

TEST_F(DrawingTest, VertexLightFollowsTheScenesVariantOrFallsBackOnTheFirst) {
    const Ref<Camera> camera = AddCamera();
    // With the sun black, the colour seen comes from the light stored in the vertices.
    RenderSettings::Current().sunColor = Color::Black();
    Geometry square = SquareAfter(0, {});
    square.colors.assign(4, PackedColor(255, 255, 255));
    // Variants 0 and 2 get light, and variant 1 is left empty to bring out the fallback. A stored
    // 128 is expected to show as full red or blue, so half of the byte's range counts as full
    // light.
    square.light[0].assign(4, PackedColor(128, 0, 0));
    square.light[2].assign(4, PackedColor(0, 0, 128));
    square.MarkChanged();
    const Ref<MeshRenderer> shape = AddShape("Quad", {}, Vector3(1), "Shaders/Lit", Color::White());
    shape->SetMesh(Mesh::Create("Lit", std::move(square)));
    // Variant 1 comes right after 2, so red there proves that the fallback is the first variant
    // and not the one used last. Going back to 2 afterwards shows that the fallback did not stick.
    for (const auto& [variant, seen] : {std::pair(0, Color::Red()), std::pair(2, Color::Blue()),
                                        std::pair(1, Color::Red()), std::pair(2, Color::Blue())}) {
        RenderSettings::Current().lightVariant = variant;
        Draw();
        EXPECT_THAT(SeenAt(*camera, {0, 0, 0}), Shows(seen)) << "variant " << variant;
    }
}

TEST_F(DrawingTest, ARendererHearsOfEachCameraAndOfLeavingTheView) {
    AddCamera();
    // A mask is a set of layer bits, and 2 holds just the bit of layer 1, so this camera does not
    // see the shape.
    AddCamera(R"(, "cullingMask": 2)");
    const Ref<MeshRenderer> shape = AddShape("Cube", {}, Vector3(1), "Shaders/Unlit", Color::White());
    std::string heard;
    shape->WillDraw.Add(NoOwner, [&](Camera&) { heard += "d"; });
    shape->VisibilityChanged.Add(NoOwner, [&](bool visible) { heard += visible ? "+" : "-"; });
    Draw();
    Draw();
    shape->Object().SetPosition({0, 0, -50});
    Draw();
    // Three frames bring three d's, so the second camera adds none. The + and the - come once
    // each, when the shape enters the view and when it leaves, and not on the frame in between.
    EXPECT_EQ(heard, "d+dd-");
}

TEST_F(DrawingTest, ATextureDrawnOnceKeepsItsPicture) {
    const Ref<Camera> camera = AddCamera();
    const Ref<MeshRenderer> subject = AddShape("Cube", {0, 3, 0}, Vector3(4), "Shaders/Unlit", Color::Green());
    const Ref<Texture> photo = Texture::CreateRenderTarget(16, 16);
    camera->SetTargetTexture(photo);
    camera->Render();
    // Sends the camera back to the screen; left on the texture, the Draw below would paint over
    // the photo, now without its subject.
    camera->SetTargetTexture(nullptr);
    Destroy(subject);
    RunFrames();

    ImmediatePass::Drawing().Add(camera, [&](ImmediatePass& pass) { pass.DrawTexture({0, 0, 320, 180}, photo); });
    Draw();
    // The photo is stretched from 16 by 16 to 320 by 180, so screen point (160, 135) reads its
    // column 8 and row 12, and y 45 reads row 4. The subject stood above the middle, so the upper
    // point is green and the lower one black.
    EXPECT_THAT(photo->ReadBack().At(8, 12).Unpacked(), Shows(Color::Green()));
    EXPECT_THAT(PixelAt({160, 135}), Shows(Color::Green()));
    EXPECT_THAT(PixelAt({160, 45}), Shows(Color::Black()));
}

TEST_F(DrawingTest, AnUnloadedPictureIsReadAgainWhenNextDrawn) {
    const Ref<Camera> camera = AddCamera();
    const Ref<Texture> plain = ShowGreenFile();
    Draw();

    // The rest of the test says something only if the picture has really gone, so a failure here
    // stops it.
    ASSERT_TRUE(plain->Unload());
    EXPECT_TRUE(plain->IsUnloaded());
    // The size has to stay known while the pixels are away, since callers may ask for it without
    // drawing.
    EXPECT_EQ(plain->Width(), 4);
    EXPECT_FALSE(plain->IsRenderTarget());
    Draw();
    EXPECT_FALSE(plain->IsUnloaded());
    EXPECT_THAT(SeenAt(*camera, {0, 0, 0}), Shows(Color::Green()));
    // Reading the file again fills the same texture; a second one under the same name would leave
    // the quad's material with a stale one.
    EXPECT_EQ(Resources::Load<Texture>("Plain"), plain);

    // What exists only in memory has nowhere to come back from.
    EXPECT_FALSE(Texture::Create(Image(2, 2))->Unload());
    EXPECT_FALSE(Texture::CreateRenderTarget(2, 2)->Unload());
}

TEST_F(DrawingTest, WhatTheFirstFrameAfterASceneLoadDoesNotDrawLeavesTheDeviceAndComesBackWhenDrawn) {
    AddFile("Plain.png", Image(4, 4, PackedColor(0, 255, 0)).EncodePng());
    AddFile("Empty.scene", R"({"objects": []})");
    const Ref<Camera> camera = AddCamera();
    // Persistent objects stay through the loads below, so a change in the object count comes from
    // what was drawn and not from objects being destroyed.
    camera->Object().MakePersistent();
    const Ref<MeshRenderer> shape = AddShape("Quad", {0, 0, 0}, Vector3(4), "Shaders/Unlit", Color::White());
    shape->Object().MakePersistent();
    shape->SharedMaterial()->SetMainTexture(Resources::Load<Texture>("Plain"));
    const Ref<MeshRenderer> still = AddShape("Cube", {0, 3, 0}, Vector3(1), "Shaders/Unlit", Color::Red());
    still->Object().MakePersistent();
    Draw();
    // The baseline, with the quad, its picture and the cube all on the device.
    const int drawing = LiveGlObjects();
    EXPECT_THAT(SeenAt(*camera, {0, 0, 0}), Shows(Color::Green()));

    shape->Object().SetActive(false);
    Draw();
    Draw();
    EXPECT_EQ(LiveGlObjects(), drawing) << "between loads, what is hidden stays";
    LoadScene("Empty");
    Draw();
    // The quad accounts for five objects and its picture for one. The frame drawn right after a
    // load decides: what it does not use is released, though the hidden shape and its material
    // still exist.
    EXPECT_EQ(LiveGlObjects(), drawing - QuadObjects - 1)
        << "the quad's buffers and layout, and the picture, have gone";
    EXPECT_THAT(SeenAt(*camera, {0, 3, 0}), Shows(Color::Red())) << "what is still drawn stays";

    shape->Object().SetActive(true);
    Draw();
    EXPECT_EQ(LiveGlObjects(), drawing);
    EXPECT_THAT(SeenAt(*camera, {0, 0, 0}), Shows(Color::Green()));
}

TEST_F(DrawingTest, AnAtlasStaysOnTheDeviceThroughAChainOfLoadsWhoseFirstFrameDoesNotDrawIt) {
    AddFile("Plain.png", Image(4, 4, PackedColor(0, 255, 0)).EncodePng());
    AddFile("Atlases/Dots.atlas", R"({"texture": "Plain", "sprites": {"GreenDot": {"rect": [0, 0, 4, 4]}}})");
    const std::string showingPlain = R"({"objects": [{"name": "Shown", "components": [
        {"$type": "MeshRenderer", "mesh": "Shapes/Quad",
         "material": {"$type": "Material", "shader": "Shaders/Unlit", "values": {"_MainTex": "Plain"}}}]}]})";
    AddFile("Menus.scene", showingPlain);
    AddFile("Screens.scene", showingPlain);
    AddFile("Scenery.scene", R"({"objects": []})");
    // Asking for the sprite loads the atlas, which makes Plain known as an atlas's texture. That
    // is what sets it apart from the same picture in the test before, which goes at the first
    // load.
    const Ref<Texture> atlas = Atlases::TextureOf(*Atlases::Find("GreenDot"));
    const Ref<Camera> camera = AddCamera();
    camera->Object().MakePersistent();
    LoadScene("Menus");
    Draw();
    Draw();
    // Includes the quad's five objects and the atlas's one, so the checks below tell which of the
    // two has left: five fewer means that the atlas stayed.
    const int menus = LiveGlObjects();
    EXPECT_THAT(SeenAt(*camera, {0, 0, 0}), Shows(Color::Green()));

    // A mission: its scenery replaces the menus, and its screens come a frame later.
    LoadScene("Scenery");
    Draw();
    EXPECT_EQ(LiveGlObjects(), menus - QuadObjects) << "the quad goes, and the atlas stays";
    LoadScene("Screens", Scenes::Mode::Additive);
    Draw();
    EXPECT_EQ(LiveGlObjects(), menus) << "the screens draw it again without taking it again";
    EXPECT_THAT(SeenAt(*camera, {0, 0, 0}), Shows(Color::Green()));

    // Had the device kept the old copy and taken a new one, the count would be one higher than
    // before.
    atlas->Unload();
    Draw();
    EXPECT_EQ(LiveGlObjects(), menus) << "the device lets an unloaded one go, and takes it again when drawn";
    EXPECT_THAT(SeenAt(*camera, {0, 0, 0}), Shows(Color::Green()));
}

TEST_F(DrawingTest, ALoadedSceneHasItsInactivePicturesOnTheDeviceBeforeTheyAreDrawn) {
    AddFile("Plain.png", Image(4, 4, PackedColor(0, 255, 0)).EncodePng());
    AddFile("Empty.scene", R"({"objects": []})");
    AddFile("Hidden.scene", R"({"objects": [{"name": "Hidden", "active": false, "components": [
        {"$type": "MeshRenderer", "mesh": "Shapes/Quad",
         "material": {"$type": "Material", "shader": "Shaders/Unlit", "values": {"_MainTex": "Plain"}}}]}]})");
    const Ref<Camera> camera = AddCamera();
    camera->Object().MakePersistent();
    Draw();
    const int empty = LiveGlObjects();

    LoadScene("Hidden");
    Draw();
    // One object more is the picture alone. The quad's geometry is not taken ahead, which is why
    // it is added when the object is shown.
    EXPECT_EQ(LiveGlObjects(), empty + 1) << "the picture of what is hidden is uploaded";
    // The persistent camera is a root as well, so the newly loaded object is looked for at the
    // end, and the name is checked before it is used.
    const Ref<SceneObject> hidden = SceneObject::Roots().back();
    ASSERT_EQ(hidden->Name(), "Hidden");

    hidden->SetActive(true);
    Draw();
    EXPECT_EQ(LiveGlObjects(), empty + 1 + QuadObjects) << "showing it adds only the quad's buffers and layout";
    EXPECT_THAT(SeenAt(*camera, {0, 0, 0}), Shows(Color::Green()));

    LoadScene("Empty");
    Draw();
    // The count is compared after a second load and frame, so the test asks that the picture be
    // gone by then and not sooner.
    LoadScene("Empty");
    Draw();
    EXPECT_EQ(LiveGlObjects(), empty);
}

TEST_F(DrawingTest, TheNextFrameTakesTheRequestedPicturesOfATemplateWhichLeaveWithTheirPeriod) {
    AddFile("Plain.png", Image(4, 4, PackedColor(0, 255, 0)).EncodePng());
    AddFile("Empty.scene", R"({"objects": []})");
    AddFile("Shape.template", R"({"components": [{"$type": "MeshRenderer", "mesh": "Shapes/Quad",
        "material": {"$type": "Material", "shader": "Shaders/Unlit", "values": {"_MainTex": "Plain"}}}]})");
    const Ref<Camera> camera = AddCamera();
    camera->Object().MakePersistent();
    Draw();
    const int empty = LiveGlObjects();

    const Ref<SceneObject> shape = Resources::Load<SceneObject>("Shape");
    // Asked for twice before a frame, to show that the second request does not take the picture
    // again. The argument is a template that is in no scene, so nothing of it is drawn.
    Renderer::PreparePictures(*shape);
    Renderer::PreparePictures(*shape);
    EXPECT_EQ(LiveGlObjects(), empty) << "nothing is taken before a frame is drawn";
    Draw();
    EXPECT_EQ(LiveGlObjects(), empty + 1) << "the picture is taken once";

    const Ref<SceneObject> shown = Instantiate(shape);
    // Keeps the copy out of reach of the scene loads, so that it is the Destroy below that removes
    // it.
    shown->MakePersistent();
    Draw();
    EXPECT_EQ(LiveGlObjects(), empty + 1 + QuadObjects) << "showing it adds only the quad's buffers and layout";
    EXPECT_THAT(SeenAt(*camera, {0, 0, 0}), Shows(Color::Green()));

    Destroy(shown);
    for (int load = 0; load < 2; ++load) {
        LoadScene("Empty");
        Draw();
    }
    EXPECT_EQ(LiveGlObjects(), empty) << "what was prepared and then not drawn goes as the rest does";
}

TEST_F(DrawingTest, APreparedEffectHasItsPicturesBeforeItIsFirstSeenAndLeavesTheFrameAlone) {
    // The text closes the camera and adds a second component that starts disabled, so the first
    // frame is drawn without the blur.
    const Ref<Camera> camera = AddCamera(R"(}, {"$type": "RadialBlurEffect", "strength": 3, "$enabled": false)");
    AddShape("Cube", {0, 2, 0}, Vector3(3), "Shaders/Unlit", Color::Green());
    const Ref<RadialBlurEffect> effect = camera->Object().GetComponent<RadialBlurEffect>();
    Draw();
    const Image plain = picture;
    const int drawing = LiveGlObjects();

    // Asks for one run of the disabled effect in the next frame. The ordinary drawing then has to
    // cover what it painted, while the pictures it made stay for later.
    GraphicsDevice::Prepare(*effect);
    Draw();
    EXPECT_TRUE(picture.pixels == plain.pixels) << "what the effect drew is drawn over";
    EXPECT_GT(LiveGlObjects(), drawing) << "its pictures are made";
    // Taken after the preparation, so that a picture made only when the effect is switched on
    // would show as a higher count.
    const int prepared = LiveGlObjects();
    Draw();
    EXPECT_TRUE(picture.pixels == plain.pixels) << "it runs once";

    effect->SetEnabled(true);
    Draw();
    EXPECT_EQ(LiveGlObjects(), prepared) << "showing it makes no new pictures";
    EXPECT_FALSE(picture.pixels == plain.pixels) << "and it streaks the picture";

    // An effect that is gone before the next frame is let be.
    effect->SetEnabled(false);
    // The request is still waiting when the effect is destroyed, so the next frame must not use
    // it.
    GraphicsDevice::Prepare(*effect);
    Destroy(effect);
    Draw();
    EXPECT_TRUE(picture.pixels == plain.pixels);
}

TEST_F(DrawingTest, PreparedDrawsReadyATemplateInEveryFormOfItsShadersAndLeaveTheFrameAlone) {
    AddFile("Plain.png", Image(4, 4, PackedColor(0, 255, 0)).EncodePng());
    AddFile("Shape.template", R"({"components": [{"$type": "MeshRenderer", "mesh": "Shapes/Cube",
        "material": {"$type": "Material", "shader": "Shaders/Dissolve", "values": {"_MainTex": "Plain"}}}],
        "children": [{"name": "Sparks", "components": [{"$type": "ParticleSystem", "sheet": [4, 4], "frames": [6, 7],
            "material": "Effect/Materials/Light"}]}]})");
    const Ref<Camera> camera = AddCamera();
    // The blue quad fills the middle of the view, so anything the preparation left on the screen
    // would show against it. Its program is already live and so is part of the baseline.
    AddShape("Quad", {0, 0, 0}, Vector3(6), "Shaders/Unlit", Color::Blue());
    Draw();
    const Image plain = picture;
    const int objects = LiveGlObjects();
    const int programs = GlProgram::Live;

    const Ref<SceneObject> shape = Resources::Load<SceneObject>("Shape");
    GraphicsDevice::PrepareDraws(*shape);
    GraphicsDevice::PrepareDraws(*shape);
    EXPECT_EQ(LiveGlObjects(), objects) << "nothing is done before a frame is drawn";
    Draw();
    EXPECT_TRUE(picture.pixels == plain.pixels) << "nothing of it shows";
    // Two programs belong to the dissolve shader, with a threshold of zero and above it, and one
    // to the sparks in the child object. A template's children therefore have to be prepared too.
    EXPECT_EQ(GlProgram::Live, programs + 3) << "the dissolve at rest and open, and the sparks";
    EXPECT_GT(LiveGlObjects(), objects) << "its picture and geometry are taken";
    const int prepared = LiveGlObjects();
    Draw();
    EXPECT_EQ(LiveGlObjects(), prepared) << "once";

    const Ref<SceneObject> shown = Instantiate(shape);
    shown->SetPosition({0, 0, -4});
    Draw();
    EXPECT_FALSE(picture.pixels == plain.pixels) << "it shows once drawn";
    // Raising the threshold switches to the other form of the shader. Without the preparation it
    // would be compiled on this frame.
    shown->GetComponent<MeshRenderer>()->SharedMaterial()->SetFloat("_Threshold", 0.3f);
    Draw();
    EXPECT_EQ(GlProgram::Live, programs + 3) << "showing it, dissolving or not, compiles nothing";
    EXPECT_EQ(LiveGlObjects(), prepared) << "nor takes its picture or geometry again";
}

TEST_F(DrawingTest, LargeMeshesFirstDrawnTogetherEachShowTheirOwnGeometry) {
    // Each large enough that a few of them fill a share of what is packed at once, so that the later ones are packed
    // in a share of their own; each of its own colour and place, and blended or sorted by facing.
    const Ref<Camera> camera = AddCamera();
    const Color colors[] = {Color::Red(), Color::Green(), Color::Blue(), Color::White(), Color{1, 1, 0}};
    for (int i = 0; i < 5; ++i) {
        // The middles lie 1.6 apart, from -3.2 to 3.2, and the squares are 1.2 wide, so a gap of
        // 0.4 keeps one mesh from covering another. The place is in the vertices and the objects
        // stay at the origin, so geometry given to the wrong mesh shows in the wrong place.
        const float x = static_cast<float>(i) * 1.6f - 3.2f;
        // One with more corners than two bytes can number.
        Geometry tiles = Tiles({x - 0.6f, -0.6f, 0}, Vector2(1.2f), 100, i == 3 ? 170 : 90);
        tiles.colors.assign(tiles.positions.size(), PackedColor(colors[i]));
        const char* shader = i % 2 == 0 ? "Shaders/Unlit" : "Shaders/UnlitTransparent";
        AddShape("Quad", {}, Vector3(1), shader, Color::White())->SetMesh(Mesh::Create("Tiles", std::move(tiles)));
    }
    Draw();
    for (int i = 0; i < 5; ++i) {
        EXPECT_THAT(SeenAt(*camera, {static_cast<float>(i) * 1.6f - 3.2f, 0, 0}), Shows(colors[i])) << "mesh " << i;
    }
}

TEST_F(DrawingTest, EachAttributeIsReadFromTheStartOfABufferOfItsOwnWhateverTheNumberOfVertices) {
    // Laid one after another in one buffer, attributes would start at offsets that follow the number of vertices, and
    // a software rasteriser compiles its reading of vertices anew for each such layout: a particle system would pay
    // for that on the frames that first show each number of particles.
    for (const int quads : {1, 7, 60}) {
        Geometry geometry;
        for (int quad = 0; quad < quads; ++quad) {
            for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
                geometry.positions.emplace_back(corner, quad);
                geometry.uvs.push_back(corner / 4.0f);
                geometry.colors.emplace_back(Color::White());
            }
            geometry.CloseQuad();
        }
        GlGeometry copy;
        copy.Upload(geometry, false);
        std::set<GLint> buffers;
        // These are the three attributes that the geometry fills. The queries read the vertex
        // layout that is bound, so they count on Upload leaving its own bound.
        for (const GLuint location : {0u, 2u, 3u}) {
            GLint enabled = 0, buffer = 0;
            void* offset = nullptr;
            glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
            glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &buffer);
            glGetVertexAttribPointerv(location, GL_VERTEX_ATTRIB_ARRAY_POINTER, &offset);
            EXPECT_TRUE(enabled) << location;
            // A null offset means that reading starts at the beginning of the buffer bound for
            // that attribute. Together with three different buffers, this leaves nothing that
            // depends on the number of vertices.
            EXPECT_EQ(offset, nullptr) << location << " of " << quads << " quads";
            buffers.insert(buffer);
        }
        EXPECT_EQ(buffers.size(), 3u) << quads << " quads";
    }
}

TEST_F(DrawingTest, APictureFromAFileIsReadAndEditedAfterTheDeviceHasIt) {
    const Ref<Camera> camera = AddCamera();
    const Ref<Texture> plain = ShowGreenFile();
    Draw();
    EXPECT_THAT(plain->PixelAt(1, 1), Shows(Color::Green()));

    // Editing starts from pixels already on the device, so the texture has to have them in memory
    // again and send them once more when next drawn.
    for (PackedColor& pixel : plain->EditPixels().pixels) pixel = PackedColor(0, 0, 255);
    Draw();
    Draw();
    EXPECT_THAT(SeenAt(*camera, {0, 0, 0}), Shows(Color::Blue()));
    EXPECT_THAT(plain->PixelAt(2, 2), Shows(Color::Blue())) << "the edits outlive the upload";
    // Unloading would lose the edits, as reading the file again would bring back green.
    EXPECT_FALSE(plain->Unload()) << "and are in memory alone";
}

TEST_F(DrawingTest, APictureDrawsItsOwnColoursWhateverChannelsTheDeviceKeepsOfIt) {
    // Has to agree with the camera's background colour, since the expected colours are blended
    // over it.
    const Color behind{0, 0, 0.6f};
    const Ref<Camera> camera = AddCamera(R"(, "clearMode": "Color", "backgroundColor": [0, 0, 0.6, 1])");
    struct Case {
        const char* what;
        PackedColor left, right;
    };
    // Blended by their coverage over a colour: white glyphs, grey shading with and without coverage, and colours.
    const Case cases[] = {
        {"white with coverage", {255, 255, 255, 64}, {255, 255, 255, 255}},
        {"grey with coverage", {200, 200, 200, 128}, {40, 40, 40, 255}},
        {"opaque grey", {90, 90, 90, 255}, {250, 250, 250, 255}},
        {"colours", {200, 60, 20, 255}, {10, 120, 240, 128}},
    };
    for (const Case& test : cases) {
        Image pixels(2, 1);
        pixels.At(0, 0) = test.left;
        pixels.At(1, 0) = test.right;
        const Ref<MeshRenderer> shape = AddShape("Quad", {}, Vector3(8), "Shaders/UnlitTransparent", Color::White());
        shape->SharedMaterial()->SetMainTexture(Texture::Create(pixels, Texture::Sampling::Flat));
        Draw();
        // Each half of the square shows its own pixel, as it is, away from where the two blend.
        for (const auto& [x, pixel] : {std::pair(-3.5f, test.left), std::pair(3.5f, test.right)}) {
            const Color color = pixel.Unpacked();
            // Ordinary blending by coverage. White with a coverage of 64 has an alpha of 0.25, so
            // its red is 0.25 and its blue 0.25 + 0.6 * 0.75 = 0.70.
            const auto over = [&](float value, float background) {
                return value * color.a + background * (1 - color.a);
            };
            EXPECT_THAT(SeenAt(*camera, {x, 0, 0}),
                        Shows(Color{over(color.r, behind.r), over(color.g, behind.g), over(color.b, behind.b)}))
                << test.what;
        }
        Destroy(&shape->Object());
        RunFrames();
    }
}

TEST_F(DrawingTest, APictureDamagedPastItsHeaderIsMagentaWithAnError) {
    std::string bytes = Image(64, 64, PackedColor(0, 255, 0)).EncodePng();
    // A PNG has 8 bytes of signature and 25 of header chunk, so 40 bytes keep the size readable
    // and cut off the pixels.
    bytes.resize(40);
    AddFile("Cut.png", bytes);
    const Ref<Texture> cut = Resources::Load<Texture>("Cut");
    ASSERT_TRUE(cut);
    // The width comes from the header, and the damage comes out when a pixel is asked for.
    EXPECT_EQ(cut->Width(), 64);
    EXPECT_THAT(cut->PixelAt(3, 3), Shows(Magenta));
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("Cut.png is damaged")));
    errors.clear();
}

TEST_F(DrawingTest, PicturesDecodedTogetherHoldWhatEachDecodedAloneWould) {
    // Sizes and pixels of their own, so that one picture's result given to another shows.
    std::vector<Image> images;
    std::vector<Ref<Texture>> files;
    for (int i = 0; i < 6; ++i) {
        Image image(3 + i, 2 + i);
        for (int y = 0; y < image.height; ++y) {
            // With i up to 5, x up to 7 and y up to 6, the channels reach 200, 140 and 180 and
            // stay within a byte.
            for (int x = 0; x < image.width; ++x) image.At(x, y) = PackedColor(40 * i, 20 * x, 30 * y);
        }
        const std::string name = fmt::format("Picture{}", i);
        AddFile(name + ".png", image.EncodePng());
        files.push_back(Resources::Load<Texture>(name));
        images.push_back(std::move(image));
    }
    std::string cutBytes = Image(64, 64, PackedColor(0, 255, 0)).EncodePng();
    cutBytes.resize(40);
    AddFile("Cut.png", cutBytes);
    const Ref<Texture> cut = Resources::Load<Texture>("Cut");
    const Ref<Texture> made = Texture::Create(Image(2, 2, PackedColor(0, 0, 255)));

    // Mixed in with the files are a null, a picture made in memory and the damaged one twice, all
    // of which the call has to take without decoding anything wrongly or twice.
    std::vector<const Texture*> asked{nullptr, cut.Get(), made.Get(), cut.Get()};
    for (const Ref<Texture>& file : files) asked.push_back(file.Get());
    Texture::DecodeAhead(asked);
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("Cut.png is damaged"))) << "once, though asked twice";
    // Emptied so that the last check sees only what reading the pixels adds. A picture decoded
    // again at that point would log its damage again.
    errors.clear();
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_TRUE(files[i]->Pixels().pixels == images[i].pixels) << files[i]->AssetName();
    }
    EXPECT_THAT(cut->PixelAt(3, 3), Shows(Magenta));
    EXPECT_THAT(made->PixelAt(1, 1), Shows(Color::Blue()));
    EXPECT_TRUE(errors.empty()) << "nothing is decoded a second time";
}

TEST_F(DrawingTest, PicturesFirstDrawnInOneFrameShowAsTheirFilesDo) {
    const Ref<Camera> camera = AddCamera();
    const PackedColor colors[] = {PackedColor(0, 255, 0), PackedColor(0, 0, 255), PackedColor(255, 0, 0)};
    for (int i = 0; i < 3; ++i) {
        const std::string name = fmt::format("Plain{}", i);
        AddFile(name + ".png", Image(4, 4, colors[i]).EncodePng());
        AddShape("Quad", {static_cast<float>(i - 1) * 3, 0, 0}, Vector3(2), "Shaders/Unlit", Color::White())
            ->SharedMaterial()
            ->SetMainTexture(Resources::Load<Texture>(name));
    }
    Draw();
    for (int i = 0; i < 3; ++i) {
        EXPECT_THAT(SeenAt(*camera, {static_cast<float>(i - 1) * 3, 0, 0}), Shows(colors[i].Unpacked()));
    }
}

TEST_F(DrawingTest, AnOverlayThatClearsDepthHidesTheWorldWhateverLiesNearerAndLeavesTheRestAsDrawn) {
    constexpr int OverlayLayer = 8;
    const Ref<Camera> world = AddCamera(R"(, "cullingMask": 255)");
    // Layer 8 is bit 256, while the world's mask of 255 covers layers 0 to 7, so neither camera
    // draws what belongs to the other. The depth of 1 places this camera after the world's.
    const Ref<Camera> overlay = AddCamera(R"(, "depth": 1, "clearMode": "Depth", "cullingMask": 256)");
    // Nearer to the eye than anything the overlay draws, and behind it a plane that shows where the overlay is not.
    AddShape("Quad", {0, 0, -9}, Vector3(0.5f), "Shaders/Unlit", Color::Red());
    AddShape("Quad", {0, 0, 5}, Vector3(40), "Shaders/Unlit", Color::Blue());
    const Ref<MeshRenderer> held = AddShape("Quad", {0, 0, 0}, Vector3(4), "Shaders/Unlit", Color::Green());
    held->Object().SetLayer(OverlayLayer);
    const Ref<MeshRenderer> glass =
        AddShape("Quad", {3, 0, 0}, Vector3(2), "Shaders/UnlitTransparent", Color(1, 1, 1, 0.5f));
    glass->Object().SetLayer(OverlayLayer);
    glass->SetEnabled(false);

    // Drawn only opaque, the overlay goes first; with a blended draw, after the world as authored.
    for (const bool blended : {false, true}) {
        glass->SetEnabled(blended);
        Draw();
        // The red quad is nearer to the eye on this line, so green here means that the overlay
        // ignored the world's depth.
        EXPECT_THAT(SeenAt(*world, {0, 0, -9}), Shows(Color::Green()));
        EXPECT_THAT(SeenAt(*world, {1.5f, 1.5f, 0}), Shows(Color::Green()));
        EXPECT_THAT(SeenAt(*world, {-5, 3, 5}), Shows(Color::Blue()));
        // This point lies beside the green quad and inside the glass. Half-transparent white over
        // blue gives (0.5, 0.5, 1), which needs the world to be there already when the glass is
        // blended; without the glass, the blue plane shows.
        EXPECT_THAT(SeenAt(*overlay, {3.8f, 0, 0}), Shows(blended ? Color(0.5f, 0.5f, 1) : Color::Blue()));
    }
    // A second frame draws the same, the stencil cleared with the depth.
    glass->SetEnabled(false);
    Draw();
    const Image first = picture;
    Draw();
    EXPECT_EQ(picture.pixels, first.pixels);
}

TEST_F(DrawingTest, AnEffectThatWouldLeaveThePictureAsItIsIsNotRun) {
    const Ref<Camera> camera = AddCamera(R"(}, {"$type": "CountingEffect")");
    AddShape("Cube", {0, 2, 0}, Vector3(3), "Shaders/Unlit", Color::Green());
    const Ref<CountingEffect> effect = camera->Object().GetComponent<CountingEffect>();
    // The effect comes enabled, so it is switched off first to get a picture without it.
    effect->SetEnabled(false);
    Draw();
    const Image plain = picture;

    effect->SetEnabled(true);
    Draw();
    // The renderer has to ask ChangesPicture on each frame: the same effect is skipped here and
    // run once the answer changes.
    EXPECT_EQ(effect->runs, 0);
    EXPECT_TRUE(picture.pixels == plain.pixels);
    effect->changes = true;
    Draw();
    EXPECT_EQ(effect->runs, 1);
}

TEST_F(DrawingTest, EffectsAndViewportsSurviveMultisamplingAndResizing) {
    // A second renderer in the fixture's context. Its frames are put into picture by hand, so that
    // SeenAt reads them.
    GlRenderer sampled(GlRenderer::Antialiasing::Always);
    const Ref<Camera> camera =
        AddCamera(R"(, "viewport": [0.25, 0, 0.5, 1]}, {"$type": "BlurEffect"}, {"$type": "RadialBlurEffect")");
    AddShape("Cube", {0, 2, 0}, Vector3(3), "Shaders/Unlit", Color::Green());
    // The second size is 802 by 401, where the viewport begins at 200.5 pixels, so the effects'
    // pictures have to be made anew and cope with a size that does not halve evenly.
    for (const int height : {180, 401}) {
        Screen::SetSize(height * 2, height);
        picture = sampled.ReadScreen();
        EXPECT_THAT(SeenAt(*camera, {0, 2, -1.5f}), Shows(Color::Green()));
        EXPECT_THAT(SeenAt(*camera, {0, -2, 0}), Shows(Color::Black()));
    }
}

}  // namespace
