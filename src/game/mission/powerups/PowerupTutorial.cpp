/*
 * Teaches powerups at the start of a mission. The MissionStart event starts Teach, which freezes
 * time, shows one dialog after another and then either waits for a free use of the level's powerup
 * or marks the whole list as taught. The list can come from outside, and OnFirstFrame adds the
 * level's own powerup to it. Time scale, tip and input block are put back at the end.
 */
#include "game/mission/powerups/PowerupTutorial.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/profile/Inventory.h"
#include "game/content/profile/Profile.h"
#include "game/hud/screens/HUD.h"
#include "game/hud/screens/ScreenManager.h"
#include "game/mission/powerups/PowerupControl.h"
#include "game/mission/powerups/PowerupData.h"
#include "game/ui/windows/DialogPopup.h"

namespace Player::Powerup {

REGISTER_TYPE(PowerupTutorial);

void PowerupTutorial::Reflect(engine::Type<PowerupTutorial>& type) {
    type.Field("_powerupDataId", &PowerupTutorial::_powerupDataId)
        .Field("_showIntroTutorial", &PowerupTutorial::_showIntroTutorial)
        .Field("_forceUsePowerup", &PowerupTutorial::_forceUsePowerup);
}

engine::Ref<PowerupData> PowerupTutorial::GetPowerupData() {
    // The lookup is kept once it succeeds; while it finds nothing, each call tries again.
    if (!_powerupRef) _powerupRef = App::User()->Inventory().FindUniqueId(_powerupDataId).As<PowerupData>();
    return _powerupRef;
}

void PowerupTutorial::OnFirstFrame() {
    const auto taught = GetPowerupData();
    // This returns before subscribing, so a tutorial that is not needed never freezes the mission.
    if ((taught && taught->TutorialDone()) || !App::UsePowerups()) {
        engine::Destroy(this);
        return;
    }
    if (taught) _powerupTutorialList.push_back(taught);
    EventManager::Subscribe({this, &PowerupTutorial::HandleNotifEvent});
}

void PowerupTutorial::HandleNotifEvent(const EventManager::Event& event) {
    if (event.eventType == EventManager::EventType::MissionStart) {
        _screenManager = engine::FindComponent<GameScreen::ScreenManager>();
        StartRoutine(Teach());
    } else if (event.eventType == EventManager::EventType::WinMission) {
        // After a forced use only a win marks the powerup as taught, so a lost mission leaves it
        // to be taught again.
        MarkAllDone();
    }
}

engine::Routine PowerupTutorial::Teach() {
    const auto hud = _screenManager->GetScreen<GameScreen::HUD>();
    // The scale is read before the freeze so that the mission resumes at its former speed,
    // whatever that was.
    const float timeScale = engine::Time::Scale();
    engine::Time::SetScale(0);
    AWAIT(ShowDialogs());
    hud->SetEnablePowerups(true);
    if (_forceUsePowerup && GetPowerupData()) {
        AWAIT(ForceUse(hud));
    } else {
        MarkAllDone();
    }
    engine::Time::SetScale(timeScale);
    hud->ShowPowerupTip(nullptr);
    hud->SetBlockInput(false);
}

engine::Routine PowerupTutorial::ShowDialogs() {
    const auto dialog = _screenManager->GetPopup<Menu::DialogPopup>();
    if (_showIntroTutorial) {
        dialog->SetInfo("PowerupsIntro", true);
        _screenManager->ShowPopup<Menu::DialogPopup>();
        while (dialog->Object().IsActiveSelf()) AWAIT(engine::EndOfFrame());
    }
    for (const auto& powerup : _powerupTutorialList) {
        // The list may hold powerups that were taught earlier; they get no dialog.
        if (powerup->TutorialDone()) continue;
        dialog->SetInfo(powerup->TutorialKey(), true);
        dialog->Show();
        while (dialog->Object().IsActiveSelf()) AWAIT(engine::EndOfFrame());
    }
}

engine::Routine PowerupTutorial::ForceUse(engine::Ref<GameScreen::HUD> hud) {
    const auto taught = GetPowerupData();
    const auto control = engine::FindComponent<PowerupControl>();
    hud->ShowPowerupTip(taught);
    // This flag sends ActivatePowerup down the free path, and the extra of 1 lets a player with
    // none in stock see a count of 1.
    control->SetIsOnTutorial(true);
    hud->SetPowerupExtra(taught, 1);
    // The wait ends when the powerup's routine sets its running flag. The block and the freeze are
    // set again each frame, so a change made elsewhere in between does not last.
    while (!taught->Executing()) {
        hud->SetBlockInput(true);
        engine::Time::SetScale(0);
        AWAIT(engine::EndOfFrame());
    }
    hud->SetPowerupExtra(taught, 0);
    control->SetIsOnTutorial(false);
}

void PowerupTutorial::MarkAllDone() {
    for (const auto& powerup : _powerupTutorialList) powerup->SetTutorialDone(true);
}

}  // namespace Player::Powerup
