/*
 * Exercises panels, tips, the guarded button and the font effect in a small widget scene. The
 * fixture writes three panel templates and builds two panel roots and a manager with its tip, so a
 * test starts with no panel open. Panel tests open and close panels by name and judge the outcome
 * by which objects can still be found. The tip and button tests let time run between calls, and
 * the font test hands a mesh straight to the effect.
 */
#include "engine/assets/Image.h"
#include "engine/assets/Texture.h"
#include "engine/render/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/canvas/CanvasText.h"
#include "engine/widgets/core/UiMesh.h"
#include "engine/widgets/core/UiRoot.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/tools/UPanelManager.h"
#include "game/tools/display/UButton.h"
#include "game/tools/display/UFontEffect.h"
#include "support/WidgetTest.h"

class ToolsPanelsTest : public WidgetTest {
protected:
    ToolsPanelsTest() {
        MountContent();
        // B, of type 1, is the popup: going back from it uncovers A. A and C are type 0, so going
        // back from C opens A again.
        for (const auto& [name, type] : {std::pair("A", 0), {"B", 1}, {"C", 0}}) {
            AddFile(fmt::format("UIPrefabs/{}.template", name),
                    fmt::format(R"({{"name": "{}", "components": [{{"$type": "UVisualPanel", "panelType": {}}}]}})",
                                name, type));
        }
        Build(R"({"name": "_NormalRoot"}, {"name": "_PopupRoot"},
            {"name": "Tips", "components": [{"$type": "UPanelManager", "TipRoot": ".", "tipsPrefab": "Tip"}], "children": [
                {"name": "Tip", "active": false, "components": [{"$type": "CanvasText"}, {"$type": "TipsPanel", "tips": "."}]}]})");
        // Fetched after Build because the manager is a component of the Tips object made there.
        panels = UPanelManager::Instance();
    }

    // Joins the names in the fixed order A, B, C, whatever the order of opening. A panel that
    // exists but is hidden does not count.
    static std::string Shown() {
        std::string names;
        for (const char* name : {"A", "B", "C"}) names += engine::SceneObject::Find(name) ? name : "";
        return names;
    }

    engine::Ref<UPanelManager> panels;
};

TEST_F(ToolsPanelsTest, BackClosesAPopupButReopensThePanelBeforeAPanel) {
    panels->OpenPanel("A");
    panels->OpenPanel("B");
    PressBack();
    EXPECT_EQ(Shown(), "A");

    // A is hidden by hand before C opens, and still the back key returns to it: the way back does
    // not need A to be visible.
    panels->HidePanel("A");
    panels->OpenPanel("C");
    // A name without a template must leave C in place.
    panels->OpenPanel("Missing");
    EXPECT_EQ(Shown(), "C");
    PressBack();
    EXPECT_EQ(Shown(), "A");

    int special = 0;
    // The special function takes the place of the back step, so the counter reaches 1 and A stays.
    panels->SetPanelSpecialFunction("A", {engine::NoOwner, [&] { ++special; }});
    PressBack();
    EXPECT_EQ(std::pair(Shown(), special), std::pair(std::string("A"), 1));
}

TEST_F(ToolsPanelsTest, DestroyingAllPanelsLetsGoOfWhatOnlyTheyShowed) {
    AddFile("Poster.png", engine::Image(4, 4, engine::PackedColor{0, 255, 0}).EncodePng());
    AddFile("UIPrefabs/D.template", R"({"name": "D", "components": [{"$type": "UVisualPanel", "destoryOnLoad": true}],
        "children": [{"name": "Poster", "components": [{"$type": "TextureWidget"}]}]})");
    panels->OpenPanel("A");
    panels->OpenPanel("D");
    // The reference to the picture ends with the lambda and just a token comes out, so the test
    // itself cannot be what keeps the texture alive.
    const engine::LifeToken poster = [] {
        const engine::Ref<engine::Texture> picture = engine::Resources::Load<engine::Texture>("Poster");
        engine::SceneObject::Find("Poster")->GetComponent<engine::TextureWidget>()->SetMainTexture(picture);
        return picture->Life();
    }();

    panels->DestroyAllPanel();
    RunFrames(2);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(engine::SceneObject::Find("D"));
    EXPECT_TRUE(poster.HasDied());
    panels->OpenPanel("A");
    EXPECT_EQ(Shown(), "A") << "a panel that stays on load is kept, hidden";
}

TEST_F(ToolsPanelsTest, ATipRisesInTwoStepsOfAnEighthOfTheScreenAndGoes) {
    const auto root = engine::SceneObject::Find("Tips")->GetComponentInParent<engine::UiRoot>();
    ASSERT_TRUE(root);
    // Measured in pixels, whatever the interface's scale at that size.
    for (const auto& [width, height] : {std::pair(1080, 1920), {800, 600}, {1920, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        engine::Screen::SetSize(width, height);
        panels->ShowTips("Hello");
        const auto tip = engine::SceneObject::Find("Tip(Clone)");
        // Read again for each size, since it turns the tip's local units into pixels.
        const float pixelsPerUnit = root->PixelsPerUnit();
        RunSeconds(1);
        // At a height of 1920 the tip stands at 480 pixels after one second and at 720 after 2.4,
        // one eighth higher.
        EXPECT_NEAR(tip->LocalPosition().y * pixelsPerUnit, height / 4.0f, pixelsPerUnit);
        RunSeconds(1.4);
        EXPECT_NEAR(tip->LocalPosition().y * pixelsPerUnit, height * 3 / 8.0f, 2 * pixelsPerUnit);
        RunSeconds(0.2);
        // After 2.6 seconds the clone is destroyed, which turns this reference false and leaves
        // the name free for the next size.
        EXPECT_FALSE(tip);
    }
}

TEST_F(ToolsPanelsTest, AGuardedButtonIgnoresAClickSoonAfterAnyOther) {
    const auto plain = Spawn(R"({"name": "P", "components": [{"$type": "CanvasRect"}, {"$type": "UButton"}]})")
                           ->GetComponent<UButton>();
    const auto guarded =
        Spawn(R"({"name": "G", "components": [{"$type": "CanvasRect"}, {"$type": "UButton", "canDoubleClick": true}]})")
            ->GetComponent<UButton>();
    int clicks = 0;
    guarded->Clicked.Add(guarded, [&] { ++clicks; });
    plain->OnPointerClick({});
    // The click on P starts the wait for G too. G's click after 0.2 seconds is dropped and the one
    // after 0.4 counts, so a dropped click does not start the wait anew.
    for (const int expected : {0, 1}) {
        RunSeconds(0.2);
        guarded->OnPointerClick({});
        EXPECT_EQ(clicks, expected);
    }
}

TEST_F(ToolsPanelsTest, TheFontEffectShadesEachLineAndDrawsTheTextLast) {
    const auto label = Spawn(R"({"name": "L", "components": [{"$type": "CanvasText", "text": "a\nb"},
        {"$type": "UFontEffect", "isGradient": true, "isOutLine": true, "isShadow": true, "shadowColor": "#ff0000"}]})");
    engine::UiMesh mesh;
    // The middle quad has no size and holds the place of the line break in the text.
    for (const engine::Rect letter : {engine::Rect{0, 10, 5, 10}, {5, 10, 0, 0}, {0, 0, 5, 8}})
        mesh.AddQuad(letter, {}, engine::Color::Green());
    label->GetComponent<UFontEffect>()->ModifyMesh(mesh.vertices);

    // The text is the last 18 of 180 vertices, so the mesh has grown to ten copies. Vertex 89 ends
    // the fifth, still in the shadow's red.
    ASSERT_EQ(mesh.vertices.size(), 180u);
    EXPECT_EQ(mesh.vertices[89].color, engine::Color::Red());
    // The tops are at 10 + 10 = 20 for the first letter and 0 + 8 = 8 for the second. Both are
    // white, which a single gradient over the two lines could not give.
    for (const engine::UiVertex& vertex : std::span(mesh.vertices).last(18)) {
        EXPECT_EQ(vertex.color,
                  vertex.position.y == 20 || vertex.position.y == 8 ? engine::Color::White() : engine::Color::Black());
    }
}
