#include "game/hud/tutorials/MissionTutorial.h"

#include "engine/input/InputDevice.h"
#include "game/hud/endgame/WinChooser.h"
#include "game/hud/screens/HUD.h"
#include "game/hud/screens/HUDMessages.h"
#include "game/hud/screens/ScreenManager.h"
#include "game/ui/windows/DialogPopup.h"

void MissionTutorial::OnFirstFrame() {
    EventManager::Subscribe({this, &MissionTutorial::HandleNotifEvent});
}

void MissionTutorial::HandleNotifEvent(const EventManager::Event& event) {
    if (event.eventType == EventManager::EventType::MissionStart) {
        _screenManager = engine::FindComponent<GameScreen::ScreenManager>();
        _hud = _screenManager->GetScreen<GameScreen::HUD>();
        OnMissionStart();
    } else if (_hud && event.eventType == EventManager::EventType::Fired) {
        OnFired();
    } else if (_hud && event.eventType == EventManager::EventType::KillCamEnded) {
        OnKillCamEnded();
    }
}

HUDMessages& MissionTutorial::Hints() const {
    return *_hud->Messages();
}

void MissionTutorial::ShowDialogOverWinScreen(const std::string& key, float delay) {
    _screenManager->GetScreen<GameScreen::WinChooser>()->SetLockButtons(true);
    CallLater(delay, {this, [this, key] { ShowDialog(key); }});
}

void MissionTutorial::ShowDialog(const std::string& key) {
    StartRoutine(ShowDialogWhenUncovered(key));
}

engine::Routine MissionTutorial::ShowDialogWhenUncovered(std::string key) {
    // A phone stops the game under the publisher's card, which here plays on beneath it: a dialog opened then would
    // be covered, and the player would first see it already waiting once the card is gone.
    AWAIT(engine::Until([] { return !engine::InputDevice::Current().IsGameCovered(); }));
    _screenManager->GetPopup<Menu::DialogPopup>()->SetInfo(key, true);
    _screenManager->ShowPopup<Menu::DialogPopup>();
    _screenManager->GetScreen<GameScreen::WinChooser>()->SetLockButtons(false);
}
