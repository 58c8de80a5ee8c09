/*
 * Uses powerups in a running mission and checks what they cost, what they change and when their
 * effect ends, and then what is left when they are switched off. The mission's HUD takes the
 * presses: the first one readies a powerup and the second spends it, with a few frames run
 * afterwards for the effect to start. Effects are read from shared engine state, such as the time
 * scale and the global shader values, so the tests also check that these go back to normal.
 */
#include "GroundTest.h"
#include "engine/assets/Material.h"
#include "engine/input/InputDevice.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/hud/screens/Briefing.h"
#include "game/mission/GameTime.h"
#include "game/mission/powerups/PowerupData.h"

class Powerups : public GroundTest {
protected:
    using Kind = Player::Powerup::Powerups;

    /// Gives the player two, and presses its button twice.
    engine::Ref<Player::Powerup::PowerupData> Use(Kind kind) {
        const auto powerup = Player::Powerup::PowerupData::GetDataFromEnum(kind);
        powerup->SetAmount(2);
        mission->GetHUD()->ActivatePowerup(powerup);
        mission->GetHUD()->ActivatePowerup(powerup);
        // The effect does not have to be there on the press itself, so it gets two frames to
        // start.
        RunFrames(2);
        return powerup;
    }

    /// Whether the screen that is showing names the keys of the powerups among its control hints.
    bool HintsTheirKeys() const {
        // A screen may have no such hint at all, which counts as not showing it. Activity is asked
        // through the hierarchy, so a hint under a hidden parent does not count either.
        const auto hint = mission->GetScreenManager()->GetActiveScreen()->Object().FindDescendant("PowerupKeys");
        return hint && hint->IsActiveInHierarchy();
    }
};

TEST_F(Powerups, PrecisionCostsOneRemovesWindAndDropAndKillsWithAnyHit) {
    // Health times 50 means that a plain body hit would not be enough, and wind and drop would
    // push the bullet aside. The kill below therefore has to come from the powerup.
    Snipe({"LevelController._wind=8", "LevelController._useBallistics=true", "PersonTarget._healthMultiplier=50"});
    // The bystander stands nearer than the target, at 45 against 50, and has to survive the shot.
    const auto target = PlacePerson("Target", 50), shield = PlacePerson("Bystander", 45);
    const auto hiddenMarkers = [] {
        // Looks at root objects only: a marker in waiting has no parent, while one in use hangs on
        // the person it marks.
        return std::ranges::count_if(engine::SceneObject::Roots(), [](const auto& root) {
            return root->Name() == "PrecisionMarker(Clone)" && !root->IsActiveSelf();
        });
    };
    // Presses by hand instead of calling Use, because the markers have to be counted between the
    // two presses.
    const auto precision = Player::Powerup::PowerupData::GetDataFromEnum(Kind::Precision);
    precision->SetAmount(2);
    mission->GetHUD()->ActivatePowerup(precision);
    // Its three markers are made at once, and wait hidden.
    EXPECT_EQ(hiddenMarkers(), 3);
    mission->GetHUD()->ActivatePowerup(precision);
    RunFrames(2);
    // Two presses cost one: the first only readies it.
    EXPECT_EQ(precision->Amount(), 1);

    // Aims at the body, yet the marker is expected on the head.
    AimAt(target->BodyHitCollider());
    EXPECT_TRUE(target->HeadHitCollider()->Object().FindChild("PrecisionMarker(Clone)"));
    Fire();
    EXPECT_FALSE(target->IsAlive());
    EXPECT_TRUE(shield->IsAlive());
    RunFrames(2);
    // The shot uses the effect up.
    EXPECT_FALSE(precision->Executing());
}

TEST_F(Powerups, SlowMotionActsOnlyWhileZoomed) {
    Snipe();
    Use(Kind::SlowMo);
    // The scale is given time to settle at 0.3, whereas leaving the zoom has to bring back 1
    // without a further wait.
    RunSeconds(2);
    EXPECT_NEAR(engine::Time::Scale(), 0.3f, 0.01f);
    Zoom(0);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(Powerups, TheSpotterShowsOnlyTargetsAndOnlyUntilTheEnd) {
    Snipe();
    const auto target = PlacePerson("Target", 70), bystander = PlacePerson("Bystander", 70, 3);
    // Looks at the shared material, the one the renderer draws with, and names its shader so that
    // a swap shows.
    const auto shaderOf = [](Person::Person* person) {
        return person->Object()
            .GetComponentInChildren<engine::SkinnedMeshRenderer>()
            ->SharedMaterial()
            ->GetShader()
            ->AssetName();
    };
    Use(Kind::Spotter);
    EXPECT_NE(shaderOf(bystander), "SeeThrough");
    // Every material below a target, its shadow's too, is drawn through walls.
    ASSERT_TRUE(target->Object().FindDescendant("Blob"));
    // Goes through every renderer and every material slot, since one part left out would stay
    // hidden behind the wall.
    for (const auto& renderer : target->Object().GetComponentsInChildren<engine::Renderer>()) {
        for (const auto& material : renderer->SharedMaterials()) {
            EXPECT_EQ(material->GetShader()->AssetName(), "SeeThrough") << renderer->Object().Name();
        }
    }
    // The fourth component of the global colour decides here: above 0 while the spotter works, and
    // 0 soon after the mission ends.
    EXPECT_GT(engine::Shader::Globals().Find("_SeeThroughColor")->numbers.w, 0);
    mission->Fail({}, false);
    RunFrames(2);
    EXPECT_EQ(engine::Shader::Globals().Find("_SeeThroughColor")->numbers.w, 0);
}

TEST_F(Powerups, TheirDebugKeysSpendNothingOutsideTheSniping) {
    Brief();
    EXPECT_TRUE(HintsTheirKeys());
    const auto precision = Player::Powerup::PowerupData::GetDataFromEnum(Kind::Precision);
    precision->SetAmount(1);
    // Press and release both happen before a frame runs, so even the shortest tap has to be
    // noticed.
    const auto pressF = [this] {
        engine::InputDevice::Current().SetDebugKeys(true);
        engine::InputDevice::Current().PressKey(engine::Key::F);
        engine::InputDevice::Current().ReleaseKey(engine::Key::F);
        RunFrames(2);
    };
    // In the briefing the key must leave the single powerup unspent. Once sniping has begun, one
    // tap is enough to spend it.
    pressF();
    EXPECT_EQ(precision->Amount(), 1);
    mission->OnStartMission();
    pressF();
    EXPECT_EQ(precision->Amount(), 0);
}

TEST_F(Powerups, WithoutThemTheBriefingNamesNoKeysForThem) {
    Brief({"App._usePowerups=false"});
    // Makes sure that the briefing is up, or the missing hint could simply be due to another
    // screen.
    ASSERT_TRUE(Shows<GameScreen::Briefing>());
    EXPECT_FALSE(HintsTheirKeys());
}

TEST_F(Powerups, WithoutThemTheFireButtonHoldsTheBreathAndLeavesNoTrace) {
    Snipe({"App._usePowerups=false"});
    // Both presses are ignored, so the two that were given are still there.
    EXPECT_EQ(Use(Kind::SlowMo)->Amount(), 2);
    const auto eyes = Shooter().GetCameraMovement();

    mission->GetHUD()->OnFireDown();
    RunSeconds(2);
    EXPECT_LT(engine::Time::Scale(), 0.5f);
    EXPECT_GT(eyes->StabilityMultiplier(), 3);
    // Letting go has to restore time, stability and sensitivity at once, with no frames in
    // between.
    mission->GetHUD()->OnFireUp();
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(eyes->StabilityMultiplier(), 1);
    EXPECT_EQ(eyes->SensivityMultiplier(), 1);

    mission->GetHUD()->OnFireDown();
    // Held too long, the breath runs out: aim gets worse than normal, below 1, while time is
    // already back at full speed.
    ASSERT_TRUE(RunUntil([&] { return eyes->StabilityMultiplier() < 1; }, 8));
    EXPECT_EQ(engine::Time::Scale(), 1);
    RunSeconds(3);
    // The button is still down here, so the penalty wears off by itself and does not start another
    // breath.
    EXPECT_EQ(eyes->StabilityMultiplier(), 1);
}
