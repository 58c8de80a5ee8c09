/*
 * Exercises small scene helpers against mounted content: a screen fade, components that place or
 * scale an object from a camera or another transform, scrolling materials, material variants and
 * pictures looked up by name. Most tests build a scene from JSON, let the engine run some frames
 * or seconds, then read transforms, materials or logs. The components act while the engine runs,
 * so a result read before that step would still be the authored value. Expected numbers follow
 * from the JSON, the screen size and the elapsed time.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/widgets/canvas/CanvasRawImage.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/delivery/ScreenOverlay.h"
#include "game/delivery/sprites/ImageUtil.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;

class SceneUtilitiesTest : public EngineTest {
protected:
    SceneUtilitiesTest() { MountContent(); }
};

TEST_F(SceneUtilitiesTest, TheOverlayFadesInRealTimeAndBlocksTouchesWhileDark) {
    MountFixtures();
    const auto overlay = engine::Instantiate(engine::Resources::Load<engine::SceneObject>("Delivery/Overlay"))
                             ->GetComponentInChildren<Framework::ScreenOverlay>();
    const auto blocker = overlay->Object().FindChild("Blocker");
    const auto veil = overlay->Object().GetComponentInChildren<engine::TextureWidget>();
    // With scaled time stopped, the fades below can finish only if they run on real time.
    engine::Time::SetScale(0);

    overlay->FadeFromBlack();
    RunSeconds(0.4);
    EXPECT_FALSE(overlay->IsFading());
    EXPECT_FALSE(veil->IsEnabled());

    // The input blocker comes on at once, before anything darkens. The samples fit 0.5 being a
    // delay: alpha is still 0 at 0.45 s, about half at 0.65 s, and the fade is done by 0.85 s.
    const engine::RoutineHandle fade = overlay->FadeToBlack(0.5f);
    EXPECT_TRUE(blocker->IsActiveSelf());
    RunSeconds(0.45);
    EXPECT_EQ(overlay->GetColor().a, 0);
    RunSeconds(0.2);
    EXPECT_NEAR(overlay->GetColor().a, 0.5, 0.2);
    RunSeconds(0.2);
    EXPECT_TRUE(fade.IsDone());
    EXPECT_EQ(overlay->GetColor(), engine::Color::Black());
    EXPECT_TRUE(veil->IsEnabled() && blocker->IsActiveSelf());
}

TEST_F(SceneUtilitiesTest, PlacementComponentsFollowTheirSources) {
    // Gives an aspect of 2, which the expected positions and scales below depend on.
    engine::Screen::SetSize(1000, 500);
    const auto root = Spawn(R"({"children": [
        {"name": "Flat", "position": [100, 0, -5], "components": [{"$type": "Camera", "orthographic": true, "orthographicSize": 10}]},
        {"name": "Eye", "tag": "MainCamera", "components": [{"$type": "Camera", "fieldOfView": 90}]},
        {"name": "Source", "position": [10, 5, 10]},
        {"name": "Pin", "components": [{"$type": "Framework.CameraScreenAnchor", "_source": "Source", "_depth": 2}]},
        {"name": "Lift", "position": [1, 1, 1], "components": [{"$type": "Framework.FollowTransform", "_source": "Source", "_positionMask": {"Y": true}}]},
        {"name": "Wide", "components": [{"$type": "FixedHorizontalScale", "_referenceCamera": "Eye", "_size": 2, "aspectRange": [1.5, 1.8]}]},
        {"name": "Mark", "position": [0, 0, 10], "components": [{"$type": "MeshRenderer"}, {"$type": "FixedScreenSize", "_size": 0.01}]}]})");
    RunFrames(2);
    // Drawing is triggered by hand for the camera tagged MainCamera, so that Mark is scaled for
    // Eye and not for the orthographic Flat.
    root->FindChild("Mark")->GetComponent<engine::Renderer>()->WillDraw(*engine::Camera::Main());

    // Eye sees Source at depth 10, where a 90 degree view is 10 high and 20 wide each way from the
    // centre, so it sits halfway to the right and top edges. The same place in Flat's view is 100
    // + 0.5 * 20 = 110 and 0.5 * 10 = 5. The depth of 2 ends up as the world z, not as an offset
    // from Flat's -5.
    EXPECT_LT(engine::Distance(root->FindChild("Pin")->Position(), Vector3(110, 5, 2)), 1e-3);
    // The mask names Y alone, so x and z keep their authored 1 while y takes Source's 5.
    EXPECT_EQ(root->FindChild("Lift")->Position(), Vector3(1, 5, 1));
    // 4 is the size 2 times the aspect 2. Holding the aspect to the upper end of aspectRange would
    // have given 3.6.
    EXPECT_EQ(root->FindChild("Wide")->LocalScale(), Vector3(4));
    EXPECT_FLOAT_EQ(root->FindChild("Mark")->LocalScale().x, 9);
}

TEST_F(SceneUtilitiesTest, AScrollingParentMovesTwiceAsFastAsItsChildrenAndSparesTheSharedMaterial) {
    AddFile("Belt.asset", R"({"$type": "Material", "shader": "Shaders/Unlit"})");
    const auto belt = Spawn(R"({"components": [{"$type": "MeshRenderer", "material": "Belt"},
            {"$type": "UVAnimator", "_direction": [1, 0], "_speed": 0.5, "_affectChilds": true}, {"$type": "WaterAnim", "_speed": 0.8}],
        "children": [{"components": [{"$type": "MeshRenderer", "material": "Belt"}]}]})");
    RunSeconds(2);
    const auto renderers = belt->GetComponentsInChildren<engine::Renderer>();
    // Speed 0.5 over 2 s gives the child an offset of 1, and the parent covers double that. The
    // parent's own renderer comes first in the list.
    EXPECT_NEAR(renderers[0]->SharedMaterial()->GetTextureOffset().x, 2, 0.06);
    EXPECT_NEAR(renderers[1]->SharedMaterial()->GetTextureOffset().x, 1, 0.03);
    // Both renderers name the same asset, so an offset written to it would move everything else
    // that uses Belt. It must stay at 0.
    EXPECT_EQ(engine::Resources::Load<engine::Material>("Belt")->GetTextureOffset().x, 0);
    // 0.8 * 2 s is 1.6, and the shader global holds the 0.6 left after dropping the whole turn.
    EXPECT_NEAR(engine::Shader::Globals().Find("_TimeInput")->numbers.x, 0.6, 0.06);
}

TEST_F(SceneUtilitiesTest, AMaterialGivesWayOnlyToItsOwnVariants) {
    for (const std::string name : {"Brick", "Brick_A", "Glass", "Tile"})
        AddFile(name + ".asset", R"({"$type": "Material"})");
    const auto wall = Spawn(R"({"components": [{"$type": "MeshRenderer", "materials": ["Brick", "Tile"]},
        {"$type": "RandomMaterialChooser", "_materialList": ["Glass", "Brick_A"]}], "children": [{"components": [{"$type": "MeshRenderer"}]}]})");
    // The child declares no materials, so finding the list here shows that the chooser also passes
    // its result down. Brick gives way to Brick_A, Glass is passed over because its name does not
    // extend Brick, and Tile stays in its slot for want of a variant.
    const auto materials = wall->Child(0).GetComponent<engine::Renderer>()->SharedMaterials();
    EXPECT_EQ(materials.at(0)->AssetName() + " " + materials.at(1)->AssetName(), "Brick_A Tile");
}

TEST_F(SceneUtilitiesTest, PicturesAreSetByNameFromTheAtlasMaps) {
    const auto image = Make<engine::CanvasRawImage>();
    ImageUtil::SetSprite(*image, "Coin");
    EXPECT_TRUE(image->MainTexture());
    // Names are case sensitive, and a miss clears the picture set before instead of leaving it on
    // show.
    ImageUtil::SetSprite(*image, "coin");
    EXPECT_FALSE(image->MainTexture());
    EXPECT_TRUE(Logged("没有找到:coin"));
    EXPECT_THAT(ImageUtil::GetSpriteWithPrefix("Coi"), testing::Contains("Coin"));
    EXPECT_FALSE(ImageUtil::GetSpritesAt("Elsewhere"));
}

}  // namespace
