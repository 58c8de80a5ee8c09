/*
 * Carries a mission from waking through briefing, sniping and pauses up to the point where its
 * ending is triggered. OnWake finds the player's rig and prepares the scene, Init loads the UI
 * scene, connects the listeners and shows the briefing, and OnStartMission begins the sniping.
 * From then on OnFrame counts the time and watches _result, while pausing and resuming move the
 * state aside and back. OnDestroy undoes what would outlast the scene, such as the time scale and
 * the static events.
 */
#include "game/mission/LevelController.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/arena/match/PVPLevelController.h"
#include "game/content/profile/Profile.h"
#include "game/delivery/audio/AudioManager.h"
#include "game/delivery/audio/Music.h"
#include "game/hud/endgame/FinishLevelRewardVideoInteractor.h"
#include "game/hud/screens/HUD.h"
#include "game/hud/screens/ScreenManager.h"
#include "game/level/events/EventManager.h"
#include "game/mission/GameTime.h"
#include "game/mission/Layers.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/aim/CharacterFocus.h"
#include "game/mission/popups/MissionPopups.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/offers/ADControl.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/bars/TopBarUI.h"

namespace {

constexpr int MissionFrameRate = 40;
constexpr float MusicFadeSeconds = 0.5f;
constexpr float BannedLevelSeconds = 2;

}  // namespace

REGISTER_TYPE(LevelController);

void LevelController::Reflect(engine::Type<LevelController>& type) {
    using Self = LevelController;
    // After the event bus, and before the rig and the people, which look for it as they wake.
    type.Order(-50);
    type.Field("_ignoreLayerCollision", &Self::_ignoreLayerCollision)
        .Field("_hideWeaponAttachments", &Self::_hideWeaponAttachments)
        .Field("_overrideAlways", &Self::_overrideAlways)
        .Field("_overrideIsUpgraded", &Self::_overrideIsUpgraded)
        .Field("_distanceTutorialLevelId", &Self::_distanceTutorialLevelId)
        .Field("_windTutorialLevelId", &Self::_windTutorialLevelId)
        .Field("_useBallistics", &Self::_useBallistics)
        .Field("_distanceScale", &Self::_distanceScale)
        .Field("_windScale", &Self::_windScale)
        .Field("_wind", &Self::_wind)
        .Field("_missionTime", &Self::_missionTime)
        .Field("_winOnTargetCountZero", &Self::_winOnTargetCountZero)
        .Field("_highlightWindDistance", &Self::_highlightWindDistance)
        .Field("_showAimHelper", &Self::_showAimHelper)
        .Field("_killCam", &Self::_killCam)
        .Field("_failDelayTime", &Self::_failDelayTime)
        .Field("_disableWallBlood", &Self::_disableWallBlood)
        .Field("_showKillCamOnEndLevel", &Self::_showKillCamOnEndLevel)
        .Field("_disablePowerups", &Self::_disablePowerups)
        .Field("_fog", &Self::_fog)
        .Field("_fogMode", &Self::_fogMode)
        .Field("_fogStartDistance", &Self::_fogStartDistance)
        .Field("_fogEndDistance", &Self::_fogEndDistance);
    type.Method("BlockInput", &Self::BlockInput)
        .Method("BlockZoom", &Self::BlockZoom)
        .Method("BlockAim", &Self::BlockAim)
        .Method("BlockShoot", &Self::BlockShoot)
        .Method("DisplayDialog", &Self::DisplayDialog)
        .Method("ResetCurrentHUD", &Self::ResetCurrentHUD)
        .Method("IsLastTarget", &Self::IsLastTarget);
}

LevelController::LevelController() : _popups(std::make_unique<MissionPopups>(*this)) {}

// Defined here because the header only forward-declares MissionPopups, and unique_ptr needs the
// complete type to delete it.
LevelController::~LevelController() = default;

engine::Ref<LevelData> LevelController::GetLevelData() {
    return Data ? Data : App::selectLevelData;
}

void LevelController::SetState(LevelState state) {
    // Setting the current state again raises nothing. The new state is stored before the event
    // runs, so a listener receives the old one as its argument and reads the new one from State().
    if (state != _state) StateChanged(std::exchange(_state, state));
}

void LevelController::OnWake() {
    engine::Time::SetTargetFrameRate(MissionFrameRate);
    App::beRestartGame = false;
    _instance = this;
    // The tagged rig must already be in the scene, since both components are taken from it at
    // once.
    const engine::Ref<engine::SceneObject> rig = engine::SceneObject::FindWithTag("Player");
    _player = rig->GetComponent<Player::CharacterShooter>();
    _focus = rig->GetComponent<Player::CharacterFocus>();

    // For a level scene that was started directly.
    App::Create();
    CreateKillCam();
    if (_ignoreLayerCollision) engine::Physics::IgnoreLayerCollision(Layers::Walkers, Layers::Walkers);
    AudioManager::Instance()->PlayBGM("环境音-无人", 1);
    ReportMissionEntry();
    AddWeatherAndLight();
    ApplySettings();
    if (const engine::Ref<WeaponData> selected = App::User()->SelectedWeapon()) selected->SetTry();
}

void LevelController::OnFirstFrame() {
    StartRoutine(Init());
}

engine::Routine LevelController::Init() {
    // The UI scene is loaded alongside the level and given one frame before anything is wired to
    // it.
    AWAIT(App::LoadSceneAdditiveAsync(TestController::Switches().ChangeUIDirection ? "GameUIChange" : "GameUI"));
    AWAIT(engine::NextFrame());
    // GameTime's values are static, so a mission left while paused would otherwise make the next
    // one start frozen.
    GameTime::Resume();
    GameTime::SetTimeScale(1);

    ListenToBusAndProfile();
    ConnectEvents();
    // Must precede the briefing, because the mission's text keys are built from this prefix.
    lvCode = GetLevelData()->MissionCode();
    if (const auto arena = PVPLevelController::Instance()) arena->ShowPlayerHealth();
    ShowBriefing();
    ShowClipSize();
    _isLevelBanned = App::IsLevelBanned(GetLevelData());
    LevelLoaded();
    OpenStartPopups();
    if (App::CurrentLevel()) Analytics::StartLevel(App::CurrentLevel());
}

void LevelController::ListenToBusAndProfile() {
    EventManager::Instance()->NotifEvent.Add(this, [this](const EventManager::Event& event) {
        using Type = EventManager::EventType;
        // Once the mission is won, later events are ignored, so an innocent killed after the win
        // cannot turn it into a loss.
        if (isWin) return;
        switch (event.eventType) {
            // The content of the parameters does not matter here: one or more asks for the kill
            // camera.
            case Type::WinMission: return OnWinEvent(!event.parameters.empty());
            case Type::FailMission: return OnFailEvent(event.sender, event.parameters);
            case Type::HighlightKiller: return FailLookingAt(event.sender, "InnocentKilled");
            case Type::Killed: _hud->SetShowBlood(true); return FailLookingAt(event.sender, "Killed");
            default: return;
        }
    });

    UserSelf::Profile& profile = *App::User();
    profile.SelectedWeaponChanged.Add(this, [this](auto, engine::Ref<WeaponData> selected) {
        if (selected) ShowClipSize();
    });
    profile.XPLevelChanged.Add(this, &LevelController::HandleXPLevelChanged);
    profile.Regions().RegionLevelWillWin.Add(this, [this](auto...) { OnLevelWillWin(); });
}

void LevelController::OpenStartPopups() {
    const engine::Ref<LevelData> level = App::CurrentLevel();
    if (!level) return;
    if (level->IsDaily()) _popups->DailyMissionInit();
    // Of a region's repetition missions, only the one at index 0 opens this popup.
    if (level->IsRepetition() && App::User()->Regions().Selected()->SelectedRepetitionIndex() == 0)
        _popups->RepetitionMissionInit();
}

std::string LevelController::MissionText(const std::string& key) {
    // The key is appended without a separator: a code of "M1" and a key of "Tip" look up "M1Tip".
    return engine::Localization::Get(lvCode + key);
}

std::string LevelController::UpperMissionText(const std::string& key) {
    return engine::text::ToUpper(MissionText(key));
}

bool LevelController::ExistsMissionText(const std::string& key) const {
    return engine::Localization::Exists(lvCode + key);
}

void LevelController::OnStartMission() {
    // Comes before the MissionStart event, so its listeners already find IsSniping() true.
    SetState(LevelState::Sniping);
    _screenManager->ShowScreen<GameScreen::HUD>();
    EventManager::ThrowEvent(EventManager::EventType::MissionStart);
    // Done here and again on resuming, since the device may be held at another angle after a
    // break.
    _player->GetCameraMovement()->CalibrateAccelerometer();
    App::GetFinishLevelRewardVideoInteractor()->OnStartedMission();
    Framework::Music::Stop(MusicFadeSeconds);
    ShowObjective();
    if (App::AudioEnabled()) AudioManager::Instance()->PlayAudio("任务开始", false, 1);
    _popups->DismissStartPopup();
    // A banned level still starts, but is won without the kill camera after BannedLevelSeconds.
    if (_isLevelBanned) StartRoutine(SkipLevel());

    ADControl& ads = *ADControl::instance();
    ++ads.enterGameTimes;
    ads.SetEnterGameTimesDaily(ads.EnterGameTimesDaily() + 1);
    ads.startLevelTimes = engine::Time::RealNow();
}

engine::Routine LevelController::SkipLevel() {
    AWAIT(engine::Seconds(BannedLevelSeconds));
    // The mission may have been won during the wait, in which case there is nothing left to do.
    if (!isWin) Win(false);
}

void LevelController::OnFrame() {
    if (IsSniping()) {
        _timer += engine::Time::Delta();
        // A _missionTime of 0 means no limit. With 60, the mission fails on the first frame at
        // which the sniping time reaches 60 seconds; the briefing, the kill camera and pauses add
        // nothing to it.
        if (_missionTime != 0 && _timer >= _missionTime) Fail({}, false);
    }
    // Written again every frame, so that other code changing the engine's scale cannot keep a
    // paused mission moving.
    if (_state == LevelState::Paused) engine::Time::SetScale(0);

    // The frame in between lets the last kill be counted, and lets a loss overtake the win.
    constexpr int EndingStep = 2;
    // The counter becomes 1 on the first frame that sees a result and 2 on the next, which runs
    // LevelEnding. It then stays at 2, so the ending is not started again.
    if (_result != MissionResultState::None && _endingCounter < EndingStep && ++_endingCounter == EndingStep)
        LevelEnding();
}

void LevelController::OnPause() {
    if (_state == LevelState::KillCam) return;
    PauseAudioSources();
    // A second pause must not overwrite the remembered state with Paused, or resuming could not
    // leave the pause.
    if (_state != LevelState::Paused) _stateBeforePause = _state;
    SetState(LevelState::Paused);
    ShowPause();
    GameTime::Pause();
}

void LevelController::OnResume() {
    if (_state == LevelState::Paused) SetState(_stateBeforePause);
    ResumeAudioSources();
    _screenManager->ShowScreen<GameScreen::HUD>();
    _player->GetCameraMovement()->CalibrateAccelerometer();
    GameTime::Resume();
}

void LevelController::OnApplicationPause(bool paused) {
    // Leaving the application while sniping pauses through the HUD; PVP levels and a game that is
    // already paused are left alone.
    if (paused && IsSniping() && !GameTime::Paused() && GetLevelData()->LevelType() != LevelData::Type::PVP)
        _hud->OnPause();
}

void LevelController::PauseAudioSources() {
    for (const auto& source : engine::FindComponents<engine::AudioSource>()) {
        if (!source->IsPlaying()) continue;
        // The position is noted before Stop, which loses it. Appending keeps the sounds of an
        // earlier pause, which no longer play and would not be found again.
        _pausedSounds.push_back({source, source->Time()});
        source->Stop();
    }
}

void LevelController::ResumeAudioSources() {
    // Emptying the list while taking it means that a second resume restarts nothing.
    for (const auto& [source, time] : std::exchange(_pausedSounds, {})) {
        // An effect's source counts as idle once it is stopped, and may have been cleared away.
        if (!source || !source->Clip()) continue;
        source->Play();
        // Set after Play, since a stopped source starts again from the beginning.
        source->SetTime(time);
    }
}

void LevelController::OnDisable() {
    // The override weapon was upgraded only on loan, so its parts are reset here, provided that
    // the application still exists.
    if (_upgraded && App::IsValid()) _upgraded->ResetParts();
}

void LevelController::OnDestroy() {
    // The mission may end while paused or slowed, and the engine's scale would carry over into the
    // next scene.
    engine::Time::SetScale(1);
    _instance = nullptr;
    TopBarUI::SetLocked(false);
    DiconnectEvents();
    // Both events are static, so listeners left in them would still be called in the next mission.
    OnWin.Clear();
    OnFail.Clear();
    // The ignored layer pair is a global physics setting, so it is switched back for scenes that
    // want walkers to collide.
    if (_ignoreLayerCollision) engine::Physics::IgnoreLayerCollision(Layers::Walkers, Layers::Walkers, false);
}
