/*
 * Runs the walk-through in two halves. Before the mission starts, the frame loop puts a dialog
 * over the briefing and holds its start button until that dialog closes. From mission start,
 * routines and HUD events take over: TeachLooking gives timed hints up to the zoom button, the
 * first zoom event starts TeachShooting, a shot closes the hints, and the end of the kill camera
 * brings the last dialog. Shooting is disabled at mission start and enabled again by
 * TeachShooting.
 */
#include "game/hud/tutorials/Tutorial.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Button.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/content/levels/LevelData.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/profile/RegionList.h"
#include "game/hud/OptionalWidgets.h"
#include "game/hud/screens/Briefing.h"
#include "game/hud/screens/HUD.h"
#include "game/hud/screens/HUDMessages.h"
#include "game/hud/screens/ScreenManager.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/killcam/KillCam.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/ui/windows/DialogPopup.h"

REGISTER_TYPE(Tutorial);

void Tutorial::Reflect(engine::Type<Tutorial>& type) {
    type.Field("_movementTutorialTime", &Tutorial::_movementTutorialTime)
        .Field("_movementTutorialDuration", &Tutorial::_movementTutorialDuration)
        .Field("_movementTutorialTimeDuration", &Tutorial::_movementTutorialTimeDuration)
        .Field("_identifyTargetTime", &Tutorial::_identifyTargetTime)
        .Field("_zoomTutorialTime", &Tutorial::_zoomTutorialTime)
        .Field("_targetTutorialDuration", &Tutorial::_targetTutorialDuration)
        .Field("_targetArrow", &Tutorial::_targetArrow)
        .Field("_showDialogDelay", &Tutorial::_showDialogDelay);
}

void Tutorial::OnEnable() {
    if (TestController::Switches().beCancleGuide) SetEnabled(false);
}

void Tutorial::OnFirstFrame() {
    MissionTutorial::OnFirstFrame();
    GameScreen::ShowIfSet(_targetArrow, false);
    const auto mission = LevelController::Instance();
    _cameraMovement = mission->GetPlayer()->GetCameraMovement()->Object();
    // The starting point for WaitForCameraMovement: its first pass also counts how far the view
    // has turned between this frame and then.
    _lastForward = _cameraMovement->Forward();
    mission->StateChanged.Add(this, &Tutorial::HandleStateChanged);
}

void Tutorial::HandleStateChanged(LevelController::LevelState) {
    if (LevelController::Instance()->State() == LevelController::LevelState::KillCam) {
        GameScreen::ShowIfSet(_targetArrow, false);
    }
}

void Tutorial::OnFrame() {
    if (!_showStartTutorialDialog) {
        // Tried again in each frame, since the screen manager or the popup may not be found yet.
        TryShowStartDialog();
    } else if (!_dialogPopup->Object().IsActiveSelf()) {
        // Repeats in each frame after the dialog has closed, which sets the same values again.
        UnlockStartButton();
    }
}

void Tutorial::TryShowStartDialog() {
    constexpr int LastLevelWithDialog = 1;
    // With a top level of 2 this returns and leaves the flag unset, so no dialog opens and the
    // start button is not touched.
    if (App::User()->Regions()[0]->NormalLevels().Top()->Number() > LastLevelWithDialog) return;
    if (!_screenManager) _screenManager = engine::FindComponent<GameScreen::ScreenManager>();
    if (_screenManager) _dialogPopup = _screenManager->GetPopup<Menu::DialogPopup>();
    if (!_dialogPopup) return;
    _dialogPopup->SetInfo("BriefStartTutorialPopup", true);
    _dialogPopup->Show();
    _screenManager->GetScreen<GameScreen::Briefing>()->BtnStart()->SetEnabled(false);
    // Set only once the popup is open, because OnFrame then takes an inactive popup to mean that
    // the player has closed it.
    _showStartTutorialDialog = true;
}

void Tutorial::UnlockStartButton() {
    const auto briefing = _screenManager->GetScreen<GameScreen::Briefing>();
    briefing->BtnStart()->SetEnabled(true);
    GameScreen::ShowIfSet(briefing->HintTournamentStartGame(), true);
}

void Tutorial::OnMissionStart() {
    _hud->ZoomChanged.Add(this, &Tutorial::OnToggleZoom);
    _hud->ToggledZoom.Add(this, &Tutorial::OnToggleZoom);
    // The zoom button comes back at the end of TeachLooking, the shoot button in TeachShooting.
    _hud->SetShowZoomButton(false);
    _hud->SetShootButtonEnabled(false);
    StartRoutine(TeachLooking());
}

engine::Routine Tutorial::TeachLooking() {
    AWAIT(engine::Seconds(_movementTutorialTime));
    App::UseTouchControl() ? Hints().ShowMovementTouchTutorial() : Hints().ShowMovementTutorial();
    AWAIT(WaitForCameraMovement());
    Hints().CloseTutorials();

    AWAIT(engine::Seconds(_identifyTargetTime));
    Hints().ShowSeeTargetTutorial();
    GameScreen::ShowIfSet(_targetArrow, true);

    AWAIT(engine::Seconds(_zoomTutorialTime));
    GameScreen::ShowIfSet(_targetArrow, true);
    _hud->SetShowZoomButton(true);
    App::UseZoomSlider() ? Hints().ShowZoomSliderTutorial() : Hints().ShowZoomTutorial();
}

// Adds up the travel from frame to frame, so looking to and fro counts too: 0.05 right, 0.05 back
// and 0.05 right again reach the default 0.15. Without enough movement it ends after 6 seconds by
// default.
engine::Routine Tutorial::WaitForCameraMovement() {
    float seconds = 0;
    do {
        _acumulatedMovement += engine::Distance(_cameraMovement->Forward(), _lastForward);
        _lastForward = _cameraMovement->Forward();
        seconds += engine::Time::Delta();
        AWAIT(engine::EndOfFrame());
    } while (_acumulatedMovement < _movementTutorialDuration && seconds < _movementTutorialTimeDuration);
}

void Tutorial::OnToggleZoom() {
    // Two HUD events lead here, and the exchange lets only the first one start the routine.
    if (!std::exchange(_showedTargetTutorial, true)) StartRoutine(TeachShooting());
    _hud->ZoomChanged.RemoveAll(this);
    _hud->ToggledZoom.RemoveAll(this);
}

engine::Routine Tutorial::TeachShooting() {
    Hints().ShowTargetTutorial();
    // Keeps the player from firing while the target hint is up, 2 seconds by default.
    _hud->SetShootButtonEnabled(false);
    AWAIT(engine::Seconds(_targetTutorialDuration));
    _hud->SetShootButtonEnabled(true);
    App::UseTouchControl() ? Hints().ShowShootTouchTutorial() : Hints().ShowShootTutorial();
}

void Tutorial::OnFired() {
    Hints().CloseTutorials();
}

void Tutorial::OnKillCamEnded() {
    ShowDialogOverWinScreen("DialogIntro", _showDialogDelay);
}
