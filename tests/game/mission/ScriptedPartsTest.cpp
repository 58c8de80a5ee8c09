/*
 * Three mission pieces run here under the GroundTest fixture: a kill made by script, a dialog
 * opened by a message, and a scope lens that draws its own picture. Each test sets its scene,
 * triggers the piece, lets simulated time pass and then reads the outcome from the components. The
 * lens test mounts content and spawns its own object tree, while the other two begin with Snipe.
 */
#include "GroundTest.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "game/mission/killcam/KillerOfPerson.h"
#include "game/mission/sight/ScopeRender.h"
#include "game/ui/windows/DialogPopup.h"

using ScriptedParts = GroundTest;

TEST_F(ScriptedParts, AScriptedKillIsABodyHitFromTheKillerAndNeedsAPerson) {
    Snipe();
    const auto victim = PlacePerson("Bystander", 30);
    const auto killer = Make<KillerOfPerson>("Killer");
    killer->Object().SetPosition({8, 0, 30});
    killer->KillTarget(victim->Object());
    EXPECT_FALSE(victim->IsAlive());
    RunSeconds(1);
    const engine::Animator& animator = *victim->Object().GetComponentInChildren<engine::Animator>();
    EXPECT_GE(animator.GetInt("DeadType"), 1);
    EXPECT_EQ(animator.GetInt("HeadType"), 0);
    // The killer's own object has no person on it, so the call must throw instead of passing
    // quietly.
    EXPECT_THROW(killer->KillTarget(killer->Object()), std::invalid_argument);
}

TEST_F(ScriptedParts, AScriptedDialogComesAfterItsDelayAndHoldsTheGameWhileItIsOpen) {
    Snipe();
    const auto dialog = mission->GetScreenManager()->GetPopup<Menu::DialogPopup>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(mission->Object().SendMessage("DisplayDialog", std::string("DialogWeapon")));
    // Still closed after 1.5 s and open at 1.7 s, so the delay must end between the two.
    RunSeconds(1.5);
    EXPECT_FALSE(dialog->Object().IsActiveSelf());
    RunSeconds(0.2);
    ASSERT_TRUE(dialog->Object().IsActiveSelf());
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames();
        EXPECT_EQ(engine::Time::Scale(), 0);
    }
    // The popups have a least view time, so OnClose is repeated on each poll until the dialog is
    // gone.
    ASSERT_TRUE(RunUntil(
        [&] {
            dialog->OnClose();
            return !dialog->Object().IsActiveSelf();
        },
        10));
    RunFrames();
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(ScriptedParts, ALensPictureRestsAtItsOffsetAndSlidesWithTheView) {
    MountContent();
    const auto lens = Spawn(R"({"name": "Scope", "children": [{"name": "Objective"}, {"name": "Ocular", "components": [
        {"$type": "MeshRenderer", "mesh": "Shapes/Disc", "material": {"$type": "Material", "shader": "Shaders/Unlit"}},
        {"$type": "ScopeRender", "_viewTarget": "../Objective", "_fov": 9, "_imageScale": [0.8, 0.8],
         "_offsetSpeed": 2, "_startingOffset": [0.1, 0.1]}]}]})");
    const auto ocular = lens->FindDescendant("Ocular");
    engine::Material& glass = *ocular->GetComponent<engine::Renderer>()->OwnMaterial();
    // The whole scope is turned before its first picture, and this must not count as sliding: the
    // offset still rests at 0.1.
    lens->SetRotation(engine::FromEuler(0, 30, 0));
    ocular->GetComponent<ScopeRender>()->RenderScope();
    EXPECT_TRUE(glass.GetTexture());
    RunFrames();
    EXPECT_NEAR(glass.GetTextureOffset().x, 0.1f, 1e-5f);
    EXPECT_NEAR(glass.GetTextureOffset().y, 0.1f, 1e-5f);

    // Only the view target turns now, about the vertical axis, so x has to grow while y stays put.
    lens->FindDescendant("Objective")->SetLocalEulerAngles({0, 5, 0});
    RunFrames();
    EXPECT_GT(glass.GetTextureOffset().x, 0.1f);
    EXPECT_NEAR(glass.GetTextureOffset().y, 0.1f, 1e-3f);
}
