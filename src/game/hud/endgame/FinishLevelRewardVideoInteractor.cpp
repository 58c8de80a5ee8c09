/*
 * Keeps the state behind a video offer at the end of a mission: counters of started missions,
 * flags for the current win, and two random thresholds drawn from the remote config. A started
 * mission raises the counters, a win clears the flags, and returning to the app begins a new
 * session. Two flags are saved with the game, the rest lives as long as the component.
 */
#include "game/hud/endgame/FinishLevelRewardVideoInteractor.h"

#include "engine/core/Random.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/save/SaveDocument.h"
#include "game/app/save/SaveValue.h"
#include "game/content/levels/LevelData.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/profile/RegionList.h"
#include "game/hud/endgame/WinChooser.h"
#include "game/hud/screens/ScreenManager.h"
#include "game/mission/LevelController.h"
#include "game/offers/popups/VideoOfferPopup.h"
#include "game/ui/windows/DialogPopup.h"

namespace {

engine::Ref<GameScreen::ScreenManager> MissionScreens() {
    return engine::FindComponent<GameScreen::ScreenManager>();
}

}  // namespace

REGISTER_TYPE(FinishLevelRewardVideoInteractor);

const FinishLevelRewardVideoInteractor::Config FinishLevelRewardVideoInteractor::Config::Default{};

void FinishLevelRewardVideoInteractor::Config::Reflect(engine::Type<Config>& type) {
    type.Field("Enabled", &Config::Enabled)
        .Field("MinMission", &Config::MinMission)
        .Field("MinMissionsStartsAfterSessionBegin", &Config::MinMissionsStartsAfterSessionBegin)
        .Field("MaxMissionsStartsAfterSessionBegin", &Config::MaxMissionsStartsAfterSessionBegin)
        .Field("MinMissionsStartsAfterVideo", &Config::MinMissionsStartsAfterVideo)
        .Field("MaxMissionsStartsAfterVideo", &Config::MaxMissionsStartsAfterVideo);
}

FinishLevelRewardVideoInteractor::Config FinishLevelRewardVideoInteractor::GetConfig() {
    return RemoteConfig::Get<Config>("FinishLevelRewardVideoInteractor");
}

void FinishLevelRewardVideoInteractor::OnFirstFrame() {
    // Drawn thresholds are kept, so they would still follow the old ranges after a config change;
    // forgetting them makes the next request draw again.
    App::GetRemoteConfig()->Changed.Add(this, &FinishLevelRewardVideoInteractor::ForgetThresholds);
}

void FinishLevelRewardVideoInteractor::ForgetThresholds() {
    _nextMissionAfterVideo = _nextMissionAfterSessionStart = NotDrawn;
}

void FinishLevelRewardVideoInteractor::OnApplicationPause(bool paused) {
    // Only the return from a pause counts as a new session. The threshold and the counter that
    // belong to the last video carry over.
    if (paused) return;
    MissionsStartedOnSession = 0;
    SeenVideoThisSession = false;
    _nextMissionAfterSessionStart = NotDrawn;
}

void FinishLevelRewardVideoInteractor::SetReward(int coins) {
    // Stored even when there is no popup to show it yet.
    reward = coins;
    if (const auto popup = VideoPopup()) popup->SetReward(reward);
}

void FinishLevelRewardVideoInteractor::OnStartedMission() {
    // Missions that could not carry an offer do not count towards one.
    if (!IsPresentable()) return;
    ++MissionsStartedOnSession;
    ++MissionsStartedSinceLastVideo;
}

void FinishLevelRewardVideoInteractor::OnMissionWin() {
    // These three describe a single win; seenVideoLastTime has to outlast it and is left alone.
    watched = seenPopup = presenting = false;
}

bool FinishLevelRewardVideoInteractor::TryShowPopup() {
    if (watched || !seenVideoLastTime || seenPopup || !presenting) return false;
    seenPopup = true;
    Present();
    return true;
}

void FinishLevelRewardVideoInteractor::OnNextPressed() {
    // The remembered answer changes only if a video was possible. ShouldPresent lowers that flag,
    // after which seenVideoLastTime keeps its value.
    if (wasVideoPossible) seenVideoLastTime = watched;
}

void FinishLevelRewardVideoInteractor::OnWatchVideoPressed() {
    DisableWatchButtons();
    watched = true;
}

void FinishLevelRewardVideoInteractor::DisableWatchButtons() {
    MissionScreens()->GetScreen<GameScreen::WinChooser>()->DisableVideoButton();
}

bool FinishLevelRewardVideoInteractor::IsLevelTypeCorrect() const {
    // The current level is asked for only while a LevelController exists; without one the answer
    // is false.
    const auto level = LevelController::Instance() ? App::CurrentLevel() : nullptr;
    return level && level->LevelType() != LevelData::Type::TimeEvent && level->LevelType() != LevelData::Type::Special;
}

bool FinishLevelRewardVideoInteractor::IsAfterMinMission() const {
    const auto region = App::User()->Regions().Top();
    // Any region numbered above 0 passes outright. In region 0 the top normal level must lie
    // beyond the minimum: with the default of 6, level 7 passes and level 6 does not.
    return region->Number() > 0 || region->NormalLevels().Top()->Number() > GetConfig().MinMission;
}

int FinishLevelRewardVideoInteractor::NextMissionAfterVideo() {
    if (_nextMissionAfterVideo == NotDrawn) {
        const Config config = GetConfig();
        // One is added so that the maximum can be drawn as well: the defaults 5 and 8 are passed
        // as 5 and 9.
        _nextMissionAfterVideo =
            engine::Random::Range(config.MinMissionsStartsAfterVideo, config.MaxMissionsStartsAfterVideo + 1);
    }
    return _nextMissionAfterVideo;
}

int FinishLevelRewardVideoInteractor::NextMissionAfterSessionStart() {
    if (_nextMissionAfterSessionStart == NotDrawn) {
        const Config config = GetConfig();
        // The same addition applies here, so the defaults 3 and 5 are passed as 3 and 6.
        _nextMissionAfterSessionStart = engine::Random::Range(config.MinMissionsStartsAfterSessionBegin,
                                                              config.MaxMissionsStartsAfterSessionBegin + 1);
    }
    return _nextMissionAfterSessionStart;
}

bool FinishLevelRewardVideoInteractor::ShouldPresent() {
    // Both calls are made for their side effect: they draw whichever threshold has not been drawn
    // yet.
    NextMissionAfterVideo();
    NextMissionAfterSessionStart();
    wasVideoPossible = false;
    return false;
}

void FinishLevelRewardVideoInteractor::Present() {
    MissionScreens()->ShowPopup<Menu::VideoOfferPopup>();
}

void FinishLevelRewardVideoInteractor::PresentThanksForWatching() {
    // The popup is opened first and filled afterwards, through GenericPopup.
    MissionScreens()->ShowPopup<Menu::DialogPopup>();
    GenericPopup()->SetInfo("VideoBonusWatched", true);
}

engine::Ref<Menu::DialogPopup> FinishLevelRewardVideoInteractor::GenericPopup() const {
    // Null when no screen manager is found, so a caller that may run without one has to check.
    return MissionScreens() ? MissionScreens()->GetPopup<Menu::DialogPopup>() : nullptr;
}

engine::Ref<Menu::VideoOfferPopup> FinishLevelRewardVideoInteractor::VideoPopup() const {
    return MissionScreens() ? MissionScreens()->GetPopup<Menu::VideoOfferPopup>() : nullptr;
}

Framework::SaveValue FinishLevelRewardVideoInteractor::Save(const Framework::SaveDocument&) {
    Framework::SaveObject saved;
    saved.Set(SaveTag::SeenVideoLastTime, seenVideoLastTime);
    saved.Set(SaveTag::HasEverCompleted, hasEverCompleted);
    return saved;
}

void FinishLevelRewardVideoInteractor::Load(const Framework::SaveValue& value, const Framework::SaveDocument&) {
    // The current value serves as the fallback, so a save without the entry changes nothing.
    seenVideoLastTime = value.Entries().Get(SaveTag::SeenVideoLastTime, seenVideoLastTime).ToBool();
    hasEverCompleted = value.Entries().Get(SaveTag::HasEverCompleted, hasEverCompleted).ToBool();
}
