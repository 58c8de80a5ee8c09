#pragma once

#include "engine/scene/Component.h"
#include "game/content/rewards/RewardsData.h"
#include "game/mission/LevelFog.h"
#include "game/mission/LevelRegistries.h"
#include "game/mission/killcam/KillList.h"

namespace engine {
class AudioSource;
}
namespace GameScreen {
class Briefing;
class HUD;
class LostMission;
class Paused;
class ScreenManager;
class WinChooser;
}  // namespace GameScreen
namespace Player {
class CharacterFocus;
class CharacterShooter;
}  // namespace Player
class KillCam;
class LevelData;
class MissionPopups;
class OlympicLights;
class RegionData;
class SimpleGameObjectPool;
class WeaponData;

/// Runs the one mission of a level scene, from the briefing to the win or loss. Everything else in the mission reaches
/// it through `Instance`. Its operations are defined by subject in the LevelController*.cpp files.
class LevelController : public engine::Component, public LevelRegistries, public LevelFog {
public:
    NESTED_ENUM(LevelState, Briefing, Sniping, KillCam, Ended, Paused);
    NESTED_ENUM(MissionResultState, None, Win, Fail);

    static void Reflect(engine::Type<LevelController>& type);
    LevelController();
    ~LevelController() override;

    static engine::Ref<LevelController> Instance() { return _instance; }
    /// The level to play, set before the scene loads.
    static inline engine::Ref<LevelData> Data;
    /// `Data`, or else the application's selected level.
    static engine::Ref<LevelData> GetLevelData();

    /// Both are cleared when the controller is destroyed.
    static inline engine::Event<> OnWin, OnFail;
    /// Carries the state that was left.
    engine::Event<LevelState> StateChanged;
    engine::Event<> LevelLoaded, LevelEnded;
    engine::Event<> HeadshotScored, HeartshotScored;
    /// The target, and how many are left.
    engine::Event<Target, int> TargetEliminated, TargetRemoved;

    // The course of the mission.
    LevelState State() const { return _state; }
    void SetState(LevelState state);
    bool IsSniping() const { return _state == LevelState::Sniping; }
    MissionResultState MissionResult() const { return _result; }
    /// The mission ends on the second per-frame step that sees a result.
    void SetMissionResult(MissionResultState result) { _result = result; }
    /// Seconds spent sniping.
    float Timer() const { return _timer; }
    virtual void OnStartMission();
    virtual void OnPause();
    virtual void OnResume();
    /// Both count once in a mission, and no loss follows a win.
    virtual void Win(bool showKillCam);
    /// The message is a text key; empty means that the target was lost. A cheat is not recorded as a failure.
    virtual void Fail(std::string failMessage, bool isCheat);
    int VIPWinReward() const { return _vipWinReward; }
    void SetVIPWinReward(int softCurrency) { _vipWinReward = softCurrency; }
    bool LeveledUp() const { return _leveledUp; }
    bool UnlockedWorld() const { return _unlockedWorld; }

    // Screens and texts.
    engine::Ref<GameScreen::HUD> GetHUD() const { return _hud; }
    engine::Ref<GameScreen::ScreenManager> GetScreenManager() const { return _screenManager; }
    /// The HUD's lamp row for a shooting contest.
    engine::Ref<OlympicLights> GetOlympicLights() const;
    virtual std::string MissionText(const std::string& key);
    std::string UpperMissionText(const std::string& key);
    bool ExistsMissionText(const std::string& key) const;
    virtual void ShowBriefing();
    virtual void ShowPause();
    void BlockInput(bool block);
    void BlockZoom(bool block);
    void BlockAim(bool block);
    void BlockShoot(bool block);
    engine::Routine DisplayDialog(std::string textKey);
    /// Fills the screen that is showing again.
    void ResetCurrentHUD();
    void OnRetry();
    void OnQuit();
    void OnNext();
    void OnGoUpgrades();

    // The player.
    engine::Ref<Player::CharacterShooter> GetPlayer() const { return _player; }
    engine::Ref<KillCam> GetKillCam() const { return _killCamInstance; }
    /// The object of the camera that the player looks through now.
    engine::Ref<engine::SceneObject> CurrentCamera() const;
    engine::Ref<WeaponData> PlayerWeapon();
    engine::Ref<WeaponData> DailyMissionWeapon();
    engine::Ref<WeaponData> RepetitionMissionWeapon() const;
    engine::Ref<WeaponData> WeaponOverride() const;
    /// Chooses the kill camera again, unless it is too late for that.
    void CheckKillCam();

    // What is in the scene, beside the lists of `LevelRegistries`.
    /// Both take the target off the list and announce how many are left.
    virtual void OnTargetEliminated(Target target);
    virtual void OnTargetRemoved(Target target);
    engine::Ref<SimpleGameObjectPool> WallFxPool();
    engine::Ref<SimpleGameObjectPool> KillHitPool();
    bool DisableWallBlood() const { return _disableWallBlood; }

    // Scoring. A kill is counted at the end of the next frame.
    void ComputeHeadshot();
    void ComputeHeartshot();
    int Headshots() const { return _headshots; }
    /// Those made in this frame and the last, which `HeadshotScored` is still to announce.
    int UncountedHeadshots() const { return _uncountedHeadshots; }
    int Heartshots() const { return _heartshots; }
    int HeadshotsReward() const;
    int HeartshotsReward() const;
    bool ShouldShowHeadshotTutorial() const;
    void WantedEliminated(const std::string& name);

    // Wind, bullet drop and what helps with them.
    bool UseBallistics() const;
    void SetUseBallistics(bool use);
    float Wind() const;
    void SetWind(float wind);
    float WindScale() const { return _windScale; }
    bool DisableWind() const { return _disableWind; }
    void SetDisableWind(bool disable) { _disableWind = disable; }
    /// Feet on the read-out for one world unit.
    float DistanceScale() const { return _distanceScale; }
    void SetDistanceScale(float scale) { _distanceScale = scale; }
    bool HighlightWindDistance() const { return _highlightWindDistance; }
    bool ShowAimHelper() const { return _showAimHelper; }
    bool DisablePowerups() const { return _disablePowerups; }
    bool HideWeaponAttachments() const { return _hideWeaponAttachments; }
    engine::Ref<LevelData> DistanceTutorialLevel() const;
    engine::Ref<LevelData> WindTutorialLevel() const;
    bool BeTutorialDistance() const { return beTutorialDistance; }
    void SetBeTutorialDistance(bool runs) { beTutorialDistance = runs; }
    bool BeTutorialWind() const { return beTutorialWind; }
    void SetBeTutorialWind(bool runs) { beTutorialWind = runs; }
    /// The last miss would have hit without wind and drop.
    bool ShowWindDistanceTip = false;
    /// Any hit kills.
    bool HitKillEnabled = false;

    // Deaths.
    KillList& GetKillList() { return _killPersonInfoList; }
    void AddToKillList(const Player::HitInfo& hitInfo) { _killPersonInfoList.Add(hitInfo); }
    void ShowHeadShotAnim(int headType, engine::Animator* target);
    void ShowHeartShotAnim(int deadType, engine::Animator* target);
    void ShowBodyShotAnim(int deadType, engine::Animator* target);
    void SetKillAnimtorSpeed(float speed, const Person::Person* person) { _killPersonInfoList.SetSpeed(speed, person); }
    void StartDissolve() { _killPersonInfoList.StartDissolve(); }
    /// Once in a mission, dissolves the person killed last from a point local to `target`.
    void StartKillModelChange(engine::SceneObject* target, engine::Vector3 hitPoint);
    engine::Ref<Person::Person> lastHitPerson;

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    /// Loads the screens, wires them and shows the briefing.
    engine::Routine Init();
    virtual void ConnectEvents();
    virtual void DiconnectEvents();
    virtual std::string GetWinMessage();
    virtual std::string GetLostTip();

    /// The prefix of the mission's text keys.
    std::string lvCode;
    float _missionTime = 0;
    float _timer = 0;
    bool isWin = false;
    engine::Ref<Player::CharacterShooter> _player;
    engine::Ref<GameScreen::ScreenManager> _screenManager;
    engine::Ref<GameScreen::HUD> _hud;
    engine::Ref<GameScreen::Briefing> _briefing;
    engine::Ref<GameScreen::Paused> _paused;
    engine::Ref<GameScreen::WinChooser> _winMission;
    engine::Ref<GameScreen::LostMission> _lostMission;

private:
    struct PausedSound {
        engine::Ref<engine::AudioSource> source;
        float time;
    };

    void ReportMissionEntry();
    void CreateKillCam();
    void AddWeatherAndLight();
    void ListenToBusAndProfile();
    void ShowClipSize();
    void ShowObjective();
    void OpenStartPopups();
    engine::Routine SkipLevel();
    void PauseAudioSources();
    void ResumeAudioSources();

    void OnWinEvent(bool withKillCam);
    void OnFailEvent(engine::SceneObject* sender, const std::vector<std::string>& parameters);
    void FailLookingAt(engine::SceneObject* culprit, const std::string& message);
    void LevelEnding();
    engine::Routine DelayedWinEvent();
    void FillWinScreen();
    void RecordWin(LevelData& level);
    void RecordTutorialsDone();
    void HandleRegionUnlocked(engine::Ref<RegionData> region);
    void HandleXPLevelChanged(int /*oldLevel*/, int level, const RewardsData::Info& rewards);
    void OnLevelWillWin();
    void ShowKillCam();
    engine::Routine FakeKillCam();
    void OnKillCamFinished();
    engine::Routine ShowWinScreen();
    void FillLostScreen();
    engine::Routine ShowFailScreen();

    engine::Routine CountKillLater(KillType zone);
    void PlayDeath(KillType zone, int variant, engine::Animator* target);
    engine::Routine StartNormalKillTimeScaleChange();
    engine::Ref<SimpleGameObjectPool> AddPool(int capacity);

    static inline engine::Ref<LevelController> _instance;

    // Authored.
    bool _ignoreLayerCollision = false;
    bool _hideWeaponAttachments = false;
    bool _overrideAlways = false;
    bool _overrideIsUpgraded = false;
    std::string _distanceTutorialLevelId;
    std::string _windTutorialLevelId;
    bool _useBallistics = false;
    float _distanceScale = 0.1f;
    float _windScale = 0.1f;
    float _wind = 0;
    bool _winOnTargetCountZero = true;
    bool _highlightWindDistance = false;
    bool _showAimHelper = false;
    engine::Ref<engine::SceneObject> _killCam;
    float _failDelayTime = 0;
    bool _disableWallBlood = false;
    bool _showKillCamOnEndLevel = true;
    bool _disablePowerups = false;

    LevelState _state = LevelState::Briefing;
    LevelState _stateBeforePause = LevelState::Sniping;
    MissionResultState _result = MissionResultState::None;
    /// "KillCam" for a win that shows it; the message key of a loss.
    std::string _resultParameter;
    int _endingCounter = 0;
    /// Set once the loss has run.
    std::optional<std::string> _lossMessage;
    bool _isFirstWin = false;
    RewardsData::Info _missionReward;
    std::string _lostTip;
    bool _isLevelBanned = false;
    bool _leveledUp = false;
    bool _unlockedWorld = false;
    int _vipWinReward = 0;
    int _headshots = 0;
    int _uncountedHeadshots = 0;
    int _heartshots = 0;
    bool _disableWind = false;
    bool beTutorialDistance = false;
    bool beTutorialWind = false;
    bool isShowKillModelChange = false;
    /// The override weapon that was lent fully upgraded, if one was: the first, whatever the mission names later.
    engine::Ref<WeaponData> _upgraded;

    engine::Ref<Player::CharacterFocus> _focus;
    engine::Ref<KillCam> _killCamInstance;
    engine::Ref<WeaponData> _dailyMissionWeapon;
    std::unique_ptr<MissionPopups> _popups;
    std::vector<PausedSound> _pausedSounds;
    KillList _killPersonInfoList;
    engine::Ref<SimpleGameObjectPool> _wallFxPool;
    engine::Ref<SimpleGameObjectPool> _killHitPool;
};
