/*
 * Looks up the authored powerups and their tutorial levels when the mission starts, then lets
 * shortcut keys or ActivatePowerup run them while this component hosts their routines. State
 * changes of the mission stop the running effects and set whether the HUD offers powerups. A
 * routine at the end of the first frame adds a tutorial for powerups that are introduced but not
 * yet taught.
 */
#include "game/mission/powerups/PowerupControl.h"

#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/hud/screens/HUD.h"
#include "game/mission/powerups/PowerupData.h"
#include "game/mission/powerups/PowerupTutorial.h"

namespace Player::Powerup {
namespace {

// Matched to the powerups by index: F runs the first, G the second and H the third. Further
// powerups have no key.
constexpr engine::Key ShortcutKeys[] = {engine::Key::F, engine::Key::G, engine::Key::H};
/// Beyond this special operation of the first region, the player has every powerup, taught or not.
constexpr int LastTeachingOperation = 2;

}  // namespace

REGISTER_TYPE(PowerupControl);

void PowerupControl::Reflect(engine::Type<PowerupControl>& type) {
    type.Field("_powerupIds", &PowerupControl::_powerupIds)
        .Field("_tutorialLevelIds", &PowerupControl::_tutorialLevelIds);
}

void PowerupControl::OnFirstFrame() {
    LevelController& mission = *LevelController::Instance();
    if (!App::UsePowerups() || mission.DisablePowerups()) return engine::Destroy(this);

    UserSelf::Profile& profile = *App::User();
    // An id that finds nothing still takes an entry, because the keys and the tutorial levels rely
    // on the same index.
    for (const std::string& id : _powerupIds)
        _powerupRefs.push_back(profile.Inventory().FindUniqueId(id).As<PowerupData>());
    for (const std::string& id : _tutorialLevelIds)
        _tutorialLevelRefs.push_back(profile.Regions().FindUniqueIdLevel(id));
    mission.StateChanged.Add(this, &PowerupControl::HandleStateChanged);
    // The running flag is kept in the powerup, not here. One that is still set would make Execute
    // and TutorialExecute return at once.
    StopPowerups();
    StartRoutine(CheckTutorials());
}

void PowerupControl::OnFrame() {
    if (!LevelController::Instance()->IsSniping()) return;
    for (size_t i = 0; i < std::min(_powerupRefs.size(), std::size(ShortcutKeys)); ++i) {
        if (_powerupRefs[i] && engine::Input::KeyDown(ShortcutKeys[i])) _powerupRefs[i]->Execute(*this);
    }
}

void PowerupControl::ActivatePowerup(engine::Ref<PowerupData> powerup) {
    _isOnTutorial ? powerup->TutorialExecute(*this) : powerup->Execute(*this);
}

void PowerupControl::StopPowerups() {
    for (const auto& powerup : _powerupRefs) {
        if (powerup) powerup->Stop();
    }
}

void PowerupControl::HandleStateChanged(LevelController::LevelState previous) {
    using State = LevelController::LevelState;
    const LevelController& mission = *LevelController::Instance();
    // A stopped effect still takes one more step and then finishes, at the end of a frame.
    if (mission.State() == State::KillCam || mission.State() == State::Ended) StopPowerups();
    // The first powerup decides for the whole HUD row as the briefing gives way to sniping.
    if (previous == State::Briefing && mission.IsSniping()) mission.GetHUD()->SetEnablePowerups(IsIntroduced(0));
}

// With the furthest special operation at number 3, any index passes. At number 2 the powerup's own
// tutorial level must be completed, and an index without such a level fails.
bool PowerupControl::IsIntroduced(size_t index) const {
    const engine::Ref<LevelData> furthest = App::User()->Regions()[0]->SpecialLevels().Top();
    if (furthest && furthest->Number() > LastTeachingOperation) return true;
    return index < _tutorialLevelRefs.size() && _tutorialLevelRefs[index] && _tutorialLevelRefs[index]->IsCompleted();
}

engine::Routine PowerupControl::CheckTutorials() {
    AWAIT(engine::EndOfFrame());
    engine::SceneObject& controller = LevelController::Instance()->Object();
    // A level that brings its own tutorial keeps it, and no second one is added.
    if (controller.GetComponent<PowerupTutorial>()) co_return;

    std::vector<engine::Ref<PowerupData>> untaught;
    for (size_t i = 0; i < _powerupRefs.size(); ++i) {
        if (_powerupRefs[i] && !_powerupRefs[i]->TutorialDone() && IsIntroduced(i)) untaught.push_back(_powerupRefs[i]);
    }
    if (untaught.empty()) co_return;
    const engine::Ref<PowerupTutorial> tutorial = controller.AddComponent<PowerupTutorial>();
    tutorial->SetPowerupTutorialList(untaught);
    // Without forced use, the tutorial only shows its dialogs and marks these powerups as taught
    // straight away.
    tutorial->SetForceUsePowerup(false);
}

}  // namespace Player::Powerup
