/*
 * Ties the level controller to its screens: it fills them with mission texts and answers their
 * buttons. ConnectEvents looks the screens up and subscribes to them, so it has to run before the
 * methods that use the stored screen references. The button handlers then either start a level
 * through App::PlayLevel or leave for a menu, and may stop early for energy, a rating request or a
 * video offer. DiconnectEvents undoes the links that ConnectRig made between the HUD and the
 * player's parts.
 */
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/arena/match/PVPBriefing.h"
#include "game/arena/match/PVPSettle.h"
#include "game/content/profile/Profile.h"
#include "game/delivery/audio/AudioManager.h"
#include "game/events/daily/DailyMission.h"
#include "game/events/tournament/TournamentManager.h"
#include "game/hud/endgame/FinishLevelRewardVideoInteractor.h"
#include "game/hud/endgame/LostMission.h"
#include "game/hud/endgame/WinChooser.h"
#include "game/hud/screens/Briefing.h"
#include "game/hud/screens/HUD.h"
#include "game/hud/screens/Paused.h"
#include "game/hud/screens/ScreenManager.h"
#include "game/mission/GameTime.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/aim/CharacterFocus.h"
#include "game/mission/popups/MissionPopups.h"
#include "game/mission/powerups/PowerupControl.h"
#include "game/mission/powerups/PowerupData.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/services/rating/AppRater.h"
#include "game/store/popups/NotEnoughEnergy.h"
#include "game/ui/bars/TopBarUI.h"
#include "game/ui/windows/DialogPopup.h"
#include "game/ui/windows/PanelControl.h"
#include "game/ui/windows/WindowManager.h"

namespace {

constexpr float DialogDelaySeconds = 1.6f;

// The focus is optional, while the shooter and its camera are required. Each subscription made
// here needs its counterpart in DiconnectEvents.
void ConnectRig(GameScreen::HUD& hud, Player::CharacterShooter& shooter, Player::CharacterFocus* focus) {
    if (focus) {
        hud.FiredUp.Add(focus, &Player::CharacterFocus::FocusEnd);
        hud.FiredDown.Add(focus, &Player::CharacterFocus::FocusStart);
    }
    hud.FiredUp.Add(&shooter, &Player::CharacterShooter::ShootUp);
    hud.FiredDown.Add(&shooter, &Player::CharacterShooter::ShootDown);
    // The powerup control is looked up at each press, so it may be absent now and appear later.
    // The shooter is named as the owner, which lets RemoveAll(_player) find this lambda.
    hud.ActivatePowerup.Add(&shooter, [&shooter](Player::Powerup::PowerupData* powerup) {
        if (const auto control = shooter.GetPowerupControl()) control->ActivatePowerup(powerup);
    });
    shooter.CurrentAmmoChanged.Add(&hud, &GameScreen::HUD::SetAmmoInfo);

    const engine::Ref<Player::CameraMovement> camera = shooter.GetCameraMovement();
    hud.ToggledZoom.Add(camera, &Player::CameraMovement::IncreaseZoomLevel);
    hud.Recalibrate.Add(camera, &Player::CameraMovement::CalibrateAndReset);
    hud.AimBegin.Add(camera, &Player::CameraMovement::AimBegin);
    hud.AimEnd.Add(camera, &Player::CameraMovement::AimEnd);
}

void ShowNotEnoughEnergy() {
    // Shows the first matching popup and stops; if the window manager holds none, nothing is
    // shown.
    for (const auto& popup : engine::FindComponent<Menu::WindowManager>()->PopupWindows()) {
        if (const auto refill = popup.As<Menu::NotEnoughEnergy>()) return refill->Show(false, 0);
    }
}

void LeaveForMenus(App::MenusScreen screen) {
    AudioManager::Instance()->StopBGM();
    App::GotoMenus(screen);
}

}  // namespace

// The player must be set before this runs, because ConnectRig dereferences it. The focus may still
// be null.
void LevelController::ConnectEvents() {
    _screenManager = engine::FindComponent<GameScreen::ScreenManager>();
    _hud = _screenManager->GetScreen<GameScreen::HUD>();
    _briefing = _screenManager->GetScreen<GameScreen::Briefing>();
    _paused = _screenManager->GetScreen<GameScreen::Paused>();
    _winMission = _screenManager->GetScreen<GameScreen::WinChooser>();
    _lostMission = _screenManager->GetScreen<GameScreen::LostMission>();

    ConnectRig(*_hud, *_player, _focus);
    _hud->Paused.Add(this, &LevelController::OnPause);
    _briefing->StartMission.Add(this, &LevelController::OnStartMission);
    _paused->Resume.Add(this, &LevelController::OnResume);
    _paused->Retry.Add(this, &LevelController::OnRetry);
    _paused->Menu.Add(this, &LevelController::OnQuit);
    _winMission->Next.Add(this, &LevelController::OnNext);
    _winMission->Retry.Add(this, &LevelController::OnRetry);
    _lostMission->Retry.Add(this, &LevelController::OnRetry);
    _lostMission->Menu.Add(this, &LevelController::OnQuit);
    _lostMission->Upgrade.Add(this, &LevelController::OnGoUpgrades);

    const engine::Ref<PanelControl> panels = PanelControl::Instance();
    // The arena panels may be absent. Where they exist, they use the same start and quit handlers
    // as the ordinary screens.
    if (panels->_pvpBriefing) panels->_pvpBriefing->StartMission.Add(this, &LevelController::OnStartMission);
    if (panels->_pvpSettle) panels->_pvpSettle->Menu.Add(this, &LevelController::OnQuit);
}

// The controller's own subscriptions end with it; these are between others, who may outlive it.
void LevelController::DiconnectEvents() {
    // Without a HUD or a player there are no links between them to undo, and the calls below would
    // dereference null.
    if (!_hud || !_player) return;
    for (engine::Event<>* button : {&_hud->FiredUp, &_hud->FiredDown}) {
        button->RemoveAll(_focus);
        button->RemoveAll(_player);
    }
    _hud->ActivatePowerup.RemoveAll(_player);
    _player->CurrentAmmoChanged.RemoveAll(_hud);

    const engine::Ref<Player::CameraMovement> camera = _player->GetCameraMovement();
    _hud->ToggledZoom.RemoveAll(camera);
    _hud->Recalibrate.RemoveAll(camera);
    _hud->AimBegin.RemoveAll(camera);
    _hud->AimEnd.RemoveAll(camera);
}

engine::Ref<OlympicLights> LevelController::GetOlympicLights() const {
    return _hud->GetOlympicLights();
}

void LevelController::ShowBriefing() {
    TopBarUI::SetViewState(TopBarUI::CurrentTopBarViewState::Default);
    _briefing->SetInfo(UpperMissionText("Title"), UpperMissionText("Brief"), MissionText("BriefFull"));
    _screenManager->ShowScreen<GameScreen::Briefing>();
}

void LevelController::ShowPause() {
    _paused->SetInfo(UpperMissionText("Brief"), MissionText("BriefFull"));
    _screenManager->ShowScreen<GameScreen::Paused>();
}

void LevelController::ShowClipSize() {
    if (const engine::Ref<WeaponData> weapon = PlayerWeapon()) _hud->SetClipSize(weapon->UpgradedParams().ClipSize());
}

// Arena and progress levels show an objective; on other types the HUD is left as it is. The target
// description is inserted into the localized pattern.
void LevelController::ShowObjective() {
    const LevelData& level = *GetLevelData();
    const bool isArena = level.LevelType() == LevelData::Type::PVP;
    if (!isArena && !level.IsProgressLevel()) return;
    _hud->ShowObjective(engine::Localization::Format(isArena ? "TimeLeftHud" : "PrimaryObjectiveHUDTitle",
                                                     UpperMissionText("TargetDesc")));
}

void LevelController::BlockInput(bool block) {
    _hud->SetBlockInput(block);
}

void LevelController::BlockZoom(bool block) {
    _hud->SetBlockZoom(block);
}

void LevelController::BlockAim(bool block) {
    _hud->SetBlockAim(block);
}

void LevelController::BlockShoot(bool block) {
    _hud->SetBlockShoot(block);
}

engine::Routine LevelController::DisplayDialog(std::string textKey) {
    AWAIT(engine::RealSeconds(DialogDelaySeconds));
    const engine::Ref<Menu::DialogPopup> dialog = _screenManager->GetPopup<Menu::DialogPopup>();
    dialog->SetInfo(textKey, true);
    dialog->Show();
    // The scale is written again on every frame, so that a change made elsewhere does not restart
    // time behind the open dialog. On closing it becomes 1, whatever it was before, so a slowed or
    // stopped scale is not restored.
    while (dialog->Object().IsActiveSelf()) {
        engine::Time::SetScale(0);
        AWAIT(engine::NextFrame());
    }
    engine::Time::SetScale(1);
}

// Fills the active screen again from the current mission data. The briefing and the pause are also
// shown anew, while the two end screens just get their contents replaced. Without an active screen
// nothing happens.
void LevelController::ResetCurrentHUD() {
    const engine::Ref<GameScreen::Screen> screen = _screenManager->GetActiveScreen();
    if (!screen) return;
    if (screen->GetComponent<GameScreen::Briefing>()) ShowBriefing();
    if (screen->GetComponent<GameScreen::Paused>()) ShowPause();
    if (screen->GetComponent<GameScreen::LostMission>()) FillLostScreen();
    if (screen->GetComponent<GameScreen::WinChooser>()) FillWinScreen();
}

// The checks run from the daily limit through energy to the rating request, and the first one that
// objects ends the retry. Energy is compared here, not spent: with a cost of 5, a balance of 5
// passes and 4 does not.
void LevelController::OnRetry() {
    const engine::Ref<LevelData> selected = App::User()->Regions().SelectedLevel();
    // A won daily mission would pay and lend again the same day.
    if (GetLevelData()->IsDaily() && !App::GetDailyMission()->CanPlayDailyMission()) return;
    // A tournament level spends tournament energy: short of it, the retry is refused without the energy popup.
    if (selected->IsTournament()) {
        if (App::GetTournamentManager()->TournamentEnergy() < selected->EnergyCost()) return;
    } else if (App::User()->Energy() < selected->EnergyCost()) {
        return ShowNotEnoughEnergy();
    }
    // Asked after a win only. A true answer uses up this press, and the level is not started.
    if (_result == MissionResultState::Win && AppRater::AskForRating(GetLevelData()->Number())) return;
    // A retry from the pause has to set time running again first. The flag makes a ShowFailScreen
    // that is still waiting give up instead of opening its screen over the restart.
    if (_state == LevelState::Paused) {
        GameTime::Resume();
        App::beRestartGame = true;
    }
    App::PlayLevel(GetLevelData());
}

void LevelController::OnQuit() {
    LeaveForMenus(GetLevelData()->LevelType() == LevelData::Type::PVP ? App::MenusScreen::PVP : App::MenusScreen::Hub);
}

void LevelController::OnNext() {
    const auto videoOffer = App::GetFinishLevelRewardVideoInteractor();
    // The rating request comes first; if it returns true, the video offer is not tried.
    // OnNextPressed is therefore reached only by a press that neither of them held back.
    if (AppRater::AskForRating(GetLevelData()->Number()) || videoOffer->TryShowPopup()) return;
    videoOffer->OnNextPressed();
    TopBarUI::SetViewState(TopBarUI::CurrentTopBarViewState::Default);
    // While the tutorial blocks the menus, the player goes straight to the top normal level of the
    // first region instead of the hub.
    if (!App::User()->TutorialBlockMenuAccess()) return LeaveForMenus(App::MenusScreen::Hub);
    App::PlayLevel(App::User()->Regions()[0]->NormalLevels().Top());
}

void LevelController::OnGoUpgrades() {
    _popups->OnDialogClose();
    LeaveForMenus(App::MenusScreen::MissionUpgrades);
}
