/*
 * Sets up a mission and gives tests the means to place people, aim, fire and read the screen.
 * Brief prepares settings, profile and level and then loads the scene; Snipe also starts the
 * mission and zooms in. The aiming, firing and screen helpers go through `mission`, so one of the
 * two must have run first.
 */
#pragma once

#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/scene/FieldOverrides.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/hud/endgame/LostMission.h"
#include "game/hud/endgame/WinChooser.h"
#include "game/hud/screens/HUD.h"
#include "game/hud/screens/ScreenManager.h"
#include "game/level/events/EventManager.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/powerups/PowerupData.h"
#include "game/mission/sight/SightControl.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/people/Person.h"
#include "support/EngineTest.h"

/// The real game and its screens on the fixture "Ground", with a weapon that neither sways nor scatters.
class GroundTest : public EngineTest {
protected:
    using State = LevelController::LevelState;
    using BusEvent = EventManager::EventType;

    static constexpr const char *Rifle = "5b1e07c4", *AssaultRifle = "08f7c3e6", *Shotgun = "2e8c5a97",
                                *Pistol = "8d6e20fa", *Launcher = "62a3f48d", *Crossbow = "cb9507a2";

    /// `overrides` are as for `--set`.
    void Brief(std::initializer_list<std::string_view> overrides = {}, const std::string& weaponId = Rifle) {
        MountContent();
        MountFixtures();
        engine::FieldOverrides::Add("TestController.beUnlockAllLevel=true");
        engine::FieldOverrides::Add("Player.CameraMovement._instabilitySpeed=0");
        engine::FieldOverrides::Add("Player.CharacterMovement._movementAmplitude=0");
        engine::FieldOverrides::Add("WeaponData._spreadCurve=[]");
        for (const std::string_view assignment : overrides) engine::FieldOverrides::Add(assignment);
        // The app is created in an empty scene, so the profile, weapon and level can be settled
        // before the mission's scene loads and reads them.
        LoadScene("EmptyScene");
        App::Create();
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return App::KillEffectEnabled(); }));

        auto& story = App::User()->Regions()[0]->NormalLevels();
        // The levels at 0, 1 and 2 are marked completed, and the mission is played on index 3, the
        // fourth of the region.
        for (int tutorial = 0; tutorial < 3; ++tutorial) story[tutorial]->SetIsCompleted(true);
        level = story[3];
        for (const char* powerup : {"Precision", "Spotter", "SlowMo"})
            App::User()->Inventory().FindUniqueId(powerup).As<Player::Powerup::PowerupData>()->SetTutorialDone(true);
        weapon = App::User()->GetWeaponData(weaponId);
        weapon->SetAmount(1);
        App::User()->SetSelectedWeapon(weapon);
        // The profile's selection, the app and the controller's static Data are all given the same
        // level, so that they agree when the scene loads.
        App::User()->Regions().SetSelectedLevel(level);
        App::SetCurrentLevel(level);
        LevelController::Data = level;
        // `level` and `weapon` are already set here, so the hook may change them; `mission` is not
        // yet that of the coming scene.
        if (beforeMission) beforeMission();
        LoadScene("Ground");
        mission = LevelController::Instance();
        // With awaitWeapon false the HUD alone ends the wait. A test whose player gets no weapon
        // must clear it before Brief, or the wait fails.
        ASSERT_TRUE(
            RunUntil([this] { return mission->GetHUD() && (mission->GetPlayer()->GetWeapon() || !awaitWeapon); }));
        RunFrames(3);
    }

    void Snipe(std::initializer_list<std::string_view> overrides = {}, const std::string& weaponId = Rifle) {
        Brief(overrides, weaponId);
        mission->OnStartMission();
        Zoom(1);
    }

    /// To a position of the slider.
    void Zoom(float slider) {
        mission->GetHUD()->ChangeZoomValue(slider);
        RunSeconds(1);
    }

    engine::Ref<engine::SceneObject> Place(const std::string& what, engine::Vector3 position) {
        // The thing keeps the rotation its original was made with. Half a second runs before the
        // return, so things placed one after another arrive that far apart in time.
        const auto original = engine::Resources::Load<engine::SceneObject>("Ground/" + what);
        const auto placed = engine::Instantiate(original, position, original->LocalRotation());
        RunSeconds(0.5);
        return placed;
    }
    // `distance` runs along z and `aside` along x: a distance of 80 and an aside of 30 give the
    // position (30, 0, 80).
    engine::Ref<Person::Person> PlacePerson(const std::string& who, float distance, float aside = 0) {
        return Place(who, {aside, 0, distance})->GetComponent<Person::Person>();
    }

    Player::CharacterShooter& Shooter() const { return *mission->GetPlayer(); }
    // Turns the shooter's whole object, then runs frames so that the new direction is in force
    // before a shot.
    void AimAt(engine::Vector3 point) {
        Shooter().Object().LookAt(point);
        RunFrames();
    }
    // Takes the centre of the bounds as they are now; a target that moves afterwards is not
    // followed.
    void AimAt(const engine::Collider* collider) { AimAt(collider->GetBounds().center); }
    // Press and release come with no time between them, and none is run afterwards: the caller
    // must run the game on to see what the shot does.
    void Fire() {
        mission->GetHUD()->OnFireDown();
        mission->GetHUD()->OnFireUp();
    }

    template <class Screen>
    bool Shows() const {
        return mission->GetScreenManager()->GetActiveScreen()->GetComponent<Screen>();
    }
    /// Whether a label of the screen that is showing has that text, in any letter case.
    bool ScreenSays(const std::string& key) const {
        // Both sides are put in capitals and compared whole, so "Retry" matches a label "RETRY"
        // but not "RETRY NOW".
        const std::string wanted = engine::text::ToUpper(engine::Localization::Get(key));
        const auto labels =
            mission->GetScreenManager()->GetActiveScreen()->Object().GetComponentsInChildren<engine::TextFace>();
        return std::ranges::any_of(labels,
                                   [&](const auto& label) { return engine::text::ToUpper(label->Text()) == wanted; });
    }

    /// Runs once the level is chosen, before its scene loads.
    std::function<void()> beforeMission;
    /// Whether the briefing waits for the player's weapon to be in the hands.
    bool awaitWeapon = true;
    // Brief sets all three anew each time, so a test that restarts the world and briefs again must
    // not keep using the old ones.
    engine::Ref<LevelController> mission;
    engine::Ref<LevelData> level;
    engine::Ref<WeaponData> weapon;
};
