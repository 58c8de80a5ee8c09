/*
 * Takes a mission from its win or fail event to the saved result and the end screen. OnWinEvent
 * and OnFailEvent note the outcome in _result and _resultParameter, and LevelEnding turns that
 * note into a call of Win or Fail. Win records the result first, then goes through the kill cam, a
 * plain delay or neither to OnKillCamFinished, which ends the level and starts the win screen.
 * Fail records the loss and starts its own delayed screen. Once isWin is set, Win does not run
 * again and Fail returns at once.
 */
#include "engine/core/Text.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/events/special/SpecialLevelData.h"
#include "game/hud/endgame/FinishLevelRewardVideoInteractor.h"
#include "game/hud/endgame/LevelUp.h"
#include "game/hud/endgame/LostMission.h"
#include "game/hud/endgame/NewCityPopup.h"
#include "game/hud/endgame/WinChooser.h"
#include "game/hud/screens/HUD.h"
#include "game/hud/screens/ScreenManager.h"
#include "game/level/events/EventManager.h"
#include "game/mission/GameTime.h"
#include "game/mission/Layers.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/killcam/ColorAdjustEffect.h"
#include "game/mission/killcam/KillCam.h"
#include "game/mission/popups/MissionPopups.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/mission/weapon/Weapon.h"
#include "game/people/Person.h"
#include "game/services/analytics/Analytics.h"
#include "game/store/packs/SniperCertificatePack.h"

namespace {

constexpr std::string_view KillCamResult = "KillCam";
constexpr float VipWinShare = 0.2f;
constexpr float CertificateWinShare = 0.1f;
constexpr float WinScreenDelaySeconds = 2;

// Both shares are added and applied to the same base: 1000 with VIP and a certificate gives 1000 *
// 0.3 = 300, with VIP alone 200, with neither 0.
int VipBonusOn(int softCurrency) {
    const float share =
        (App::HasVIP() ? VipWinShare : 0) + (SniperCertificatePack::CheckCanGetReward() ? CertificateWinShare : 0);
    return engine::RoundToInt(static_cast<float>(softCurrency) * share);
}

void PutOnKillCam(Person::Person& person) {
    person.SetIsOnKillCam(true);
    person.Object().ForEachInTree([](engine::SceneObject& part) { part.SetLayer(Layers::Target); });
    person.TransparentUmbrella();
}

}  // namespace

// Waits at least one frame, and longer while the level is paused. The sniping check comes after
// the wait, so a level that is no longer sniping by then throws no win event.
engine::Routine LevelController::DelayedWinEvent() {
    do {
        AWAIT(engine::NextFrame());
    } while (_state == LevelState::Paused);
    if (!IsSniping()) co_return;
    std::vector<std::string> parameters;
    if (_showKillCamOnEndLevel) parameters.push_back("Killcam");
    EventManager::ThrowEvent(EventManager::EventType::WinMission, nullptr, parameters);
}

// A fail already noted outlasts a later win event. The kill cam marker is set only while
// _resultParameter is empty, so a repeated win event does not enter the KillCam state again.
void LevelController::OnWinEvent(bool withKillCam) {
    if (_result == MissionResultState::Fail) return;
    _result = MissionResultState::Win;
    if (!withKillCam || !_resultParameter.empty()) return;
    _resultParameter = KillCamResult;
    SetState(LevelState::KillCam);
}

void LevelController::OnFailEvent(engine::SceneObject* sender, const std::vector<std::string>& parameters) {
    _result = MissionResultState::Fail;
    SetState(LevelState::Ended);
    // The marker shares this field with the loss message. If it stayed on an event without
    // parameters, Fail would take it for the message; once cleared, Fail falls back to
    // "TargetLost".
    if (_resultParameter == KillCamResult) _resultParameter.clear();
    if (parameters.empty()) return;

    _resultParameter = parameters.front();
    const bool isDeath = _resultParameter == "BombExploded" || _resultParameter == "Killed";
    // The camera turn, the blood and the stopped time belong to tournament deaths. Elsewhere the
    // event just leaves its message for LevelEnding to pass to Fail.
    if (!sender || !isDeath || !App::User()->Regions().SelectedLevel()->IsTournament()) return;
    _player->GetCameraMovement()->LookTo(sender);
    _hud->SetShowBlood(true);
    GameTime::SetTimeScale(0);
}

void LevelController::FailLookingAt(engine::SceneObject* culprit, const std::string& message) {
    _player->GetCameraMovement()->LookTo(culprit);
    _resultParameter = message;
    if (!_lossMessage) Fail(message, false);
    GameTime::SetTimeScale(0);
}

void LevelController::LevelEnding() {
    if (isWin) return;
    // For a win, a filled _resultParameter means that the kill cam is wanted; for a fail, it is
    // the loss message.
    if (_result == MissionResultState::Win) Win(!_resultParameter.empty());
    if (_result == MissionResultState::Fail && !_lossMessage) Fail(_resultParameter, false);
}

void LevelController::Win(bool showKillCam) {
    if (std::exchange(isWin, true)) return;
    LevelData& level = *GetLevelData();
    _missionReward = level.MissionReward();
    _vipWinReward = VipBonusOn(_missionReward.SoftCurrency());
    // Worked out before RecordWin calls level.Win(), because it depends on the level not being
    // completed yet. The win screen and the PP status log use the stored answer.
    _isFirstWin = !level.IsCompleted() && (level.IsProgressLevel() || level.LevelType() == LevelData::Type::PVP);
    level.SetRecentHeadshots(_headshots);
    level.SetRecentHeartshots(_heartshots);
    level.SetVIPWinReward(_vipWinReward);
    FillWinScreen();
    // The VIP share is taken from the mission reward alone: mission 200, headshots 30, heartshots
    // 20 and a VIP share of 0.2 give 200 + 30 + 20 + 40 = 290.
    App::GetFinishLevelRewardVideoInteractor()->SetReward(_missionReward.SoftCurrency() + HeadshotsReward() +
                                                          _vipWinReward + HeartshotsReward());
    RecordTutorialsDone();
    RecordWin(level);

    // Whatever goes wrong with the show, the win is saved.
    engine::Guarded(this, [&] { showKillCam ? ShowKillCam() : OnKillCamFinished(); });
    if (_isFirstWin) Analytics::LogPPStatus(&level);
    App::SaveGame();
    OnWin();
}

std::string LevelController::GetWinMessage() {
    return UpperMissionText("Win");
}

void LevelController::FillWinScreen() {
    _winMission->SetInfo(GetWinMessage(), _missionReward, _isFirstWin, GetLevelData()->Number());
}

void LevelController::RecordTutorialsDone() {
    const engine::Ref<LevelData> current = App::CurrentLevel();
    if (current && current->IsRepetition() && App::User()->Regions().Selected()->SelectedRepetitionIndex() == 0) {
        App::SetBeTutorialRepetitionMissionWeapon(true);
    }
    if (beTutorialDistance) App::SetBeTutorialHelpDisdance(true);
    if (beTutorialWind) App::SetBeTutorialHelpWind(true);
}

void LevelController::RecordWin(LevelData& level) {
    if (App::CurrentLevel()) {
        Analytics::WinLevel(&level);
        if (!level.IsCompleted()) Analytics::CompletedLevel(&level);
    }
    UserSelf::Profile& profile = *App::User();
    // Subscribed just around level.Win(), so that the handler hears the unlocks raised during this
    // win.
    profile.Regions().RegionUnlocked.Add(this, &LevelController::HandleRegionUnlocked);
    level.Win();
    profile.Regions().RegionUnlocked.Remove(this, &LevelController::HandleRegionUnlocked);
    if (level.LevelType() == LevelData::Type::Special)
        profile.SpecialFinished = dynamic_cast<SpecialLevelData*>(&level);
}

void LevelController::HandleRegionUnlocked(engine::Ref<RegionData> region) {
    _unlockedWorld = true;
    _screenManager->GetPopup<NewCityPopup>()->SetInfo(region->Title());
}

void LevelController::HandleXPLevelChanged(int /*oldLevel*/, int level, const RewardsData::Info& rewards) {
    _screenManager->GetPopup<LevelUp>()->SetInfo(level, rewards.HardCurrency());
    _leveledUp = true;
}

void LevelController::OnLevelWillWin() {
    const int earned = GetLevelData()->MissionReward().SoftCurrency() + HeadshotsReward() + HeartshotsReward();
    Analytics::CurrencyVariation("Soft", "RewardEndLevel", earned, App::User()->SoftCurrency());
}

// Each branch leads to OnKillCamFinished: at once if the first hit is missing or has no collider,
// after a delay through FakeKillCam, or through the Finished event of the real kill cam.
void LevelController::ShowKillCam() {
    const std::vector<Player::HitInfo>& hits = _player->LastHits();
    if (hits.empty() || !hits.front().collider) return OnKillCamFinished();

    if (PlayerWeapon()->DisableKillcam() || !_killCamInstance->CanShow()) {
        StartRoutine(FakeKillCam());
    } else {
        _hud->ShowKillCam();
        _killCamInstance->Object().SetActive(true);
        for (const Player::HitInfo& hit : hits) {
            if (hit.person) PutOnKillCam(*hit.person);
        }
        _killCamInstance->Show(*_player->GetWeapon()->Muzzle(), *hits.front().HitObject(), hits.front().localPoint);
        _player->ShowKillCam();
        _killCamInstance->Finished.Add(this, &LevelController::OnKillCamFinished);
    }
    if (App::KillEffectEnabled()) _killPersonInfoList.ShowKIllModel();
}

engine::Routine LevelController::FakeKillCam() {
    _player->ShowFeedbacks(false);
    AWAIT(engine::Seconds(_player->KillDelay()));
    OnKillCamFinished();
}

// Also reached without a real kill cam, when there is no subscription to remove. Tournament levels
// get no win screen from here, and LevelEnded does not wait for the screen routine.
void LevelController::OnKillCamFinished() {
    SetState(LevelState::Ended);
    _killCamInstance->Finished.Remove(this, &LevelController::OnKillCamFinished);
    EventManager::ThrowEvent(EventManager::EventType::KillCamEnded);
    if (!GetLevelData()->IsTournament()) StartRoutine(ShowWinScreen());
    LevelEnded();
}

engine::Routine LevelController::ShowWinScreen() {
    AWAIT(engine::Seconds(WinScreenDelaySeconds));
    _screenManager->ShowScreen<GameScreen::WinChooser>();
    if (_killCamInstance->colorCamera) _killCamInstance->colorCamera->brightness = 1;
    if (!_popups->HasEndLevelPopups()) AWAIT(engine::NextFrame());
    AWAIT(_popups->ShowEndLevelPopups());
}

// With isCheat set, level.Fail() is skipped, but analytics, OnFail and the fail screen still
// follow.
void LevelController::Fail(std::string failMessage, bool isCheat) {
    if (isWin || _lossMessage) return;
    _lossMessage = failMessage.empty() ? "TargetLost" : failMessage;
    _player->SetShowWeapon(false);
    // Must look at the state before SetState replaces it.
    if (_state == LevelState::KillCam) _player->ShowFeedbacks(false);
    SetState(LevelState::Ended);
    _lostTip = GetLostTip();
    _result = MissionResultState::Fail;
    LevelData& level = *GetLevelData();
    level.SetRecentHeadshots(_headshots);
    level.SetRecentHeartshots(_heartshots);

    // Replaces the mission's own tip. Ballistics with wind 3 picks the combined tip, ballistics
    // with wind 0 the distance tip, and wind 3 without ballistics the wind tip.
    if (ShowWindDistanceTip && !App::DisableBallistics() && (_useBallistics || _wind != 0)) {
        _lostTip = engine::Localization::Get(!_useBallistics ? "WindTip"
                                             : _wind != 0    ? "DistanceWindTip"
                                                             : "DistanceTip");
    }
    FillLostScreen();
    if (!isCheat) level.Fail();
    if (App::CurrentLevel()) Analytics::LoseLevel(&level, *_lossMessage);
    OnFail();
    if (!level.IsTournament()) StartRoutine(ShowFailScreen());
}

std::string LevelController::GetLostTip() {
    // Needs at least two recent fails, counted before level.Fail() runs for the present loss.
    const bool failedRepeatedly = GetLevelData()->NumberOfRecentFails() > 1;
    return MissionText(failedRepeatedly && ExistsMissionText("LostTip2") ? "LostTip2" : "LostTip");
}

void LevelController::FillLostScreen() {
    // The loss message is a localization key, while the tip is finished text. A loss must have
    // been set first, since value() throws on an empty optional.
    _lostMission->SetInfo(engine::text::ToUpper(engine::Localization::Get(_lossMessage.value())), _lostTip);
}

engine::Routine LevelController::ShowFailScreen() {
    // Real seconds, because FailLookingAt sets the time scale to 0 once this routine has started.
    // If a restart is flagged during the wait, both the screen and LevelEnded are skipped.
    AWAIT(engine::RealSeconds(_failDelayTime));
    if (App::beRestartGame) co_return;
    _screenManager->ShowScreen<GameScreen::LostMission>();
    LevelEnded();
    // Also the interstitial and the upgrade button, except on a daily mission.
    _popups->ShowLossOffers();
}
