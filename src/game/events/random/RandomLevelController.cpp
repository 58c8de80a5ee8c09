/*
 * Runs a mission whose content is drawn from a seed: it creates the generator on waking, then
 * places people, takes the photo and initialises the level behind the loading screen. The
 * generator is shared with briefings, attachments and the photo through Seeded(), and lives from
 * OnWake to OnDestroy. Texts come from the briefing component when there is one and from the base
 * class otherwise. Where a photo hand is set, start and resume wait for it to leave, and one flag
 * guards both against repeated requests.
 */
#include "game/events/random/RandomLevelController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/events/daily/DailyMissionData.h"
#include "game/events/generated/RepetitionLevelData.h"
#include "game/events/random/MissionBriefing.h"
#include "game/events/random/PhotoShooter.h"
#include "game/events/random/SpotManager.h"
#include "game/hud/endgame/LostMission.h"
#include "game/hud/screens/Briefing.h"
#include "game/hud/screens/HUD.h"
#include "game/hud/screens/Paused.h"
#include "game/hud/screens/ScreenManager.h"
#include "game/level/events/spawners/TimedSpawner.h"
#include "game/mission/GameTime.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/store/buy/BuyPanel.h"
#include "game/ui/bars/TopBarUI.h"

namespace RandomMission {

namespace {

// Below this furthest level of the first region, bullets fly straight.
constexpr int kFirstLevelWithDrop = 6;
// Time the photo hand gets to leave the view before the mission starts or resumes.
constexpr float kHandSeconds = 0.5f;
// Caps what one frame adds to the slowdown, so a long hitch cannot skip through it.
constexpr float kMaxEndPauseStep = 0.02f;
constexpr float kEndPauseSpeed = 0.5f;

}  // namespace

REGISTER_TYPE(RandomLevelController);

void RandomLevelController::Reflect(engine::Type<RandomLevelController>& type) {
    type.Base<LevelController>()
        .Order(-10)
        .Field("_useWindChance", &RandomLevelController::_useWindChance)
        .Field("_minWindValue", &RandomLevelController::_minWindValue)
        .Field("_maxWindValue", &RandomLevelController::_maxWindValue)
        .Field("_playerSpotManager", &RandomLevelController::_playerSpotManager)
        .Field("_targetSpotManager", &RandomLevelController::_targetSpotManager)
        .Field("_vipSpotManager", &RandomLevelController::_vipSpotManager)
        .Field("_personSpotManager", &RandomLevelController::_personSpotManager)
        .Field("_photoShooter", &RandomLevelController::_photoShooter)
        .Field("_photoHand", &RandomLevelController::_photoHand)
        .Field("_skipData", &RandomLevelController::_skipData)
        .Field("_maxTargetPaths", &RandomLevelController::_maxTargetPaths)
        .Field("_pauseAfterEnd", &RandomLevelController::_pauseAfterEnd)
        .Field("_endPauseDelay", &RandomLevelController::_endPauseDelay)
        .Field("_hideWeaponDuringMenus", &RandomLevelController::_hideWeaponDuringMenus)
        .Field("_addInnocents", &RandomLevelController::_addInnocents)
        .Field("_innocentPrefab", &RandomLevelController::_innocentPrefab)
        .Field("_isProtect", &RandomLevelController::_isProtect)
        .Field("_timedSpawner", &RandomLevelController::_timedSpawner);
    // CallLater finds StartMissionDelayed by this string, so the name here and the one in
    // OnStartMission must stay the same.
    type.Method("SelectWind", &RandomLevelController::SelectWind)
        .Method("OnSkip", &RandomLevelController::OnSkip)
        .Method("StartMissionDelayed", &RandomLevelController::StartMissionDelayed);
}

RandomLevelController::~RandomLevelController() = default;

engine::Ref<RandomLevelController> RandomLevelController::Instance() {
    return LevelController::Instance().As<RandomLevelController>();
}

// A reference into the running mission's generator; do not keep it past OnDestroy, which destroys
// the generator.
Framework::IRandom& RandomLevelController::Seeded() {
    if (!_random) throw std::logic_error("a generated mission's content is drawn outside one");
    return *_random;
}

// The seed decides the whole draw sequence, so levels of the other types, which get 0, start from
// the same sequence each time. A level whose class does not fit its type makes the cast throw
// std::bad_cast.
int RandomLevelController::LevelSeed(LevelData& level) {
    switch (level.LevelType()) {
        case LevelData::Type::Repetition:
        case LevelData::Type::TimeEvent: return dynamic_cast<RepetitionLevelData&>(level).RepetitionSeed();
        case LevelData::Type::Daily: return dynamic_cast<DailyMissionData&>(level).RepetitionSeed();
        default: return 0;
    }
}

void RandomLevelController::OnWake() {
    LevelData& level = *GetLevelData();
    // Made before anything else here, because components such as RandomAttachment draw from it in
    // their own OnWake.
    _random = std::make_unique<Framework::RandomGenerator>(LevelSeed(level));
    _missionBriefing = GetComponent<MissionBriefing>();
    const engine::Ref<LevelData> top = App::User()->Regions()[0]->NormalLevels().Top();
    const engine::Ref<LevelData> distanceTutorial = DistanceTutorialLevel();
    // With level 5 as the furthest, bullets fly straight; with level 6 they do so only while an
    // existing distance tutorial is uncompleted. An empty level list skips the first test.
    if ((top && top->Number() < kFirstLevelWithDrop) || (distanceTutorial && !distanceTutorial->IsCompleted())) {
        SetUseBallistics(false);
    }
    LevelController::OnWake();
}

void RandomLevelController::OnFirstFrame() {
    // Stays on until the end of Generate, so the half-built scene is not presented as ready.
    App::SetExtraLoading(true);
    StartRoutine(Generate());
    if (_pauseAfterEnd) LevelEnded.Add(this, &RandomLevelController::OnLevelEnded);
}

void RandomLevelController::OnDestroy() {
    _random.reset();
    LevelController::OnDestroy();
}

// The chance is drawn in every case, the strength only when wind is used, so a windless mission
// takes one number less from the sequence. The lower bound is negated: a minimum of 2 and a
// maximum of 5 give wind between -2 and 5.
void RandomLevelController::SelectWind() {
    const float chance = _random->Range(0.0f, 1.0f);
    const engine::Ref<LevelData> windTutorial = WindTutorialLevel();
    const bool taught = windTutorial && windTutorial->IsCompleted();
    SetWind(chance < _useWindChance && taught ? _random->Range(-_minWindValue, _maxWindValue) : 0);
}

// The steps draw from one sequence, so changing their order changes what a given seed produces.
// The innocents are placed while the player's spots still exist, as DestroySpots follows.
engine::Routine RandomLevelController::Generate() {
    SelectWind();
    if (_playerSpotManager) {
        _playerSpotManager->PlaceSpots();
        const auto players = _playerSpotManager.As<PlayerSpotManager>();
        if (_innocentPrefab && players) players->PlaceInnocents(_addInnocents, _innocentPrefab);
        _playerSpotManager->DestroySpots();
    }
    if (_vipSpotManager) _vipSpotManager->PlaceSpots();
    if (_targetSpotManager) _targetSpotManager->PlaceSpots();
    // Taken after the targets are placed, since it reads the target list, and before the other
    // persons are, so they cannot appear in the picture.
    if (_photoShooter) AWAIT(_photoShooter->TakePhoto());
    if (_personSpotManager) {
        _personSpotManager->PlaceSpots();
        _personSpotManager->DestroySpots();
    }
    AWAIT(Init());
    if (_photoHand) {
        _photoHand->Object().SetActive(true);
        // Unscaled time keeps the hand moving even when the game's time scale is 0.
        _photoHand->SetUnscaledTime(true);
        _photoHand->SetTrigger("Show");
    }
    App::SetExtraLoading(false);
}

void RandomLevelController::ShowBriefing() {
    if (_missionBriefing) {
        _briefing->SetInfo(UpperMissionText("Title"), _missionBriefing->GetBriefingShort(),
                           _missionBriefing->GetBriefingFull());
        _screenManager->ShowScreen<GameScreen::Briefing>();
    } else {
        LevelController::ShowBriefing();
    }
    if (GetLevelData()->IsTournament()) TopBarUI::SetViewState(TopBarUI::CurrentTopBarViewState::Tournament);
}

void RandomLevelController::ShowPause() {
    if (!_missionBriefing) return LevelController::ShowPause();
    _paused->SetInfo(_missionBriefing->GetBriefingShort(), _missionBriefing->GetBriefingFull());
    _screenManager->ShowScreen<GameScreen::Paused>();
}

std::string RandomLevelController::GetWinMessage() {
    return _missionBriefing ? _missionBriefing->GetWinMessage() : LevelController::GetWinMessage();
}

// The number of recent fails picks the wording: 0 and 1 give the usual first tip, 2 and more the
// second.
std::string RandomLevelController::GetLostTip() {
    return _missionBriefing ? _missionBriefing->GetLostTipMessage(GetLevelData()->NumberOfRecentFails())
                            : LevelController::GetLostTip();
}

void RandomLevelController::OnStartMission() {
    if (!_photoHand) return LevelController::OnStartMission();
    // Ignores further requests while the hand is leaving; otherwise each would schedule another
    // start.
    if (_starting) return;
    _starting = true;
    _photoHand->SetTrigger("Hide");
    CallLater(kHandSeconds, "StartMissionDelayed");
}

// The base class starts the mission only now, after the hand has had its time. Without a photo
// shooter the HUD gets a null material.
void RandomLevelController::StartMissionDelayed() {
    LevelController::OnStartMission();
    _starting = false;
    _photoHand->Object().SetActive(false);
    _hud->ShowPhoto(_photoShooter ? _photoShooter->PhotoMaterial().Get() : nullptr, _isProtect);
}

void RandomLevelController::OnPause() {
    LevelController::OnPause();
    if (!_photoHand) return;
    _photoHand->Object().SetActive(true);
    _player->SetShowWeapon(false);
    _photoHand->SetTrigger("Show");
    // Overrides the aim's zoom while the photo is held up; ResumeDelayed clears it again.
    _player->GetCameraMovement()->SetOverrideZoom(1.0f);
}

void RandomLevelController::OnResume() {
    if (!_photoHand) return LevelController::OnResume();
    // Shares the flag with OnStartMission, so a resume during a delayed start is dropped too.
    if (_starting) return;
    _starting = true;
    StartRoutine(ResumeDelayed());
}

// Undoes OnPause step by step. The wait counts real seconds, so it ends even if game time stands
// still, and the base class resumes only after it. The flag is cleared last, so a second resume
// cannot cut in.
engine::Routine RandomLevelController::ResumeDelayed() {
    _photoHand->SetTrigger("Hide");
    AWAIT(engine::RealSeconds(kHandSeconds));
    LevelController::OnResume();
    _photoHand->Object().SetActive(false);
    _player->GetCameraMovement()->SetOverrideZoom(std::nullopt);
    _player->SetShowWeapon(true);
    if (const auto weapon = _player->WeaponAnimation()) weapon->Play("CarryingWeapon");
    _starting = false;
}

// Passes on only targets found in the level's own list; other eliminated ones do not count.
void RandomLevelController::OnTargetEliminated(Target target) {
    const auto targets = TargetList();
    if (std::ranges::find(targets, target) != targets.end()) LevelController::OnTargetEliminated(target);
}

void RandomLevelController::Win(bool showKillCam) {
    LevelController::Win(showKillCam);
    if (_hideWeaponDuringMenus) _player->SetShowWeapon(false);
}

void RandomLevelController::Fail(std::string failMessage, bool isCheat) {
    // A failure that arrives while the kill camera is showing is dropped entirely.
    if (State() == LevelState::KillCam) return;
    LevelController::Fail(failMessage, isCheat);
    // A specific message is used as a localization key. An empty one or plain "Lost" gives way to
    // the briefing's own words, and without a briefing nothing is set here. This follows the base
    // call so that these words are written last.
    if (!failMessage.empty() && failMessage != "Lost") {
        _lostMission->SetInfo(engine::text::ToUpper(engine::Localization::Get(failMessage)), "");
    } else if (_missionBriefing) {
        _lostMission->SetInfo(engine::text::ToUpper(_missionBriefing->GetLostMessage()), "");
    }
    // The lost screen keeps its skip button hidden, so the offer shows nothing.
    if (GetLevelData()->IsSkipable()) _lostMission->ShowSkipButton();
}

void RandomLevelController::ConnectEvents() {
    LevelController::ConnectEvents();
    _lostMission->Skip.Add(this, &RandomLevelController::OnSkip);
}

void RandomLevelController::DiconnectEvents() {
    // The lost screen may already be gone at this point, so it is checked before the handler is
    // removed.
    if (_lostMission) _lostMission->Skip.Remove(this, &RandomLevelController::OnSkip);
    LevelController::DiconnectEvents();
}

// A skip in stock is used at once. Otherwise the lost screen's buy panel opens, and the skip
// follows only if the purchase reports a result above 0; without a panel nothing happens.
void RandomLevelController::OnSkip() {
    if (_skipData && _skipData->Amount() > 0) return PerformSkip();
    const engine::Ref<Menu::BuyPanel> panel = _lostMission->GetBuyPanel();
    if (!panel) return;
    panel->BuySoftCurrency({this, [this](Store::BuyResult result) {
                                if (static_cast<int>(result) > 0) PerformSkip();
                            }});
}

void RandomLevelController::PerformSkip() {
    if (_skipData) _skipData->SetAmount(_skipData->Amount() - 1);
    const engine::Ref<LevelData> level = GetLevelData();
    // Called before PlayLevel because the same level object is played again. Levels of other
    // classes are started over without it.
    if (auto* repeatable = dynamic_cast<RepetitionLevelData*>(level.Get())) repeatable->Skip();
    App::PlayLevel(level);
}

void RandomLevelController::OnLevelEnded() {
    // Removes itself first, so it reacts to one ending only. A win slows time down gradually, any
    // other result stops it at once.
    LevelEnded.Remove(this, &RandomLevelController::OnLevelEnded);
    engine::Log::Info("Ended {}", MissionResult() == MissionResultState::Win ? "Win" : "Fail");
    if (MissionResult() == MissionResultState::Win) {
        StartRoutine(EndPause());
    } else {
        GameTime::SetTimeScale(0);
    }
}

// Fades the time scale from 1 to 0 after the delay, then holds it at 0 until the level leaves the
// Ended state. Unscaled time is used because scaled steps would shrink along with the scale. A
// frame adds at most 0.02 * 0.5 = 0.01, so the fade takes at least about 100 frames, or some two
// seconds at 60 frames per second.
engine::Routine RandomLevelController::EndPause() {
    AWAIT(engine::RealSeconds(_endPauseDelay));
    float t = 0;
    while (State() == LevelState::Ended) {
        t += std::clamp(engine::Time::UnscaledDelta(), 0.0f, kMaxEndPauseStep) * kEndPauseSpeed;
        const float scale = engine::Lerp(1.0f, 0.0f, std::min(t, 1.0f));
        GameTime::SetTimeScale(scale);
        engine::Log::Info("Time scale {}", scale);
        AWAIT(engine::NextFrame());
    }
}

}  // namespace RandomMission
