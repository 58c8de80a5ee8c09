// App: from the menus into a mission, and back.

#include "engine/core/Log.h"
#include "engine/widgets/controls/ClickSound.h"
#include "game/app/App.h"
#include "game/app/MissionLoader.h"
#include "game/content/profile/Profile.h"
#include "game/content/profile/UnlimitedEnergy.h"
#include "game/delivery/Quality.h"
#include "game/delivery/audio/AudioClipInfo.h"
#include "game/events/tournament/TournamentManager.h"
#include "game/mission/LevelController.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/sdk/SDKInit.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/AppMenusNavigationInfo.h"
#include "game/ui/windows/Control.h"

namespace {

/// Time for the player to see the energy leave the bar and to hear the start sound.
constexpr float kSecondsToShowSpentEnergy = 2;

// Completes a base scene name: "City" at dusk loads "City_Light_dusk". Any light without a case of
// its own is sunny.
const char* LightSuffix(LightMapType light) {
    switch (light) {
        case LightMapType::雨天: return "_Light_cloudy";
        case LightMapType::黄昏: return "_Light_dusk";
        case LightMapType::夜晚: return "_Light_night";
        default: return "_Light_sunny";
    }
}

// Falls back to the previously selected weapon when the current one is neither owned nor unlocked
// by a video. Callers run it before testing for a scene change in progress, so it takes effect
// even if the move is refused.
void DropExpiredTrialWeapon(UserSelf::Profile& user) {
    const engine::Ref<WeaponData> weapon = user.SelectedWeapon();
    if (weapon && !weapon->Owned() && !weapon->HasWatchVideo()) user.SetSelectedWeapon(user.LastSelectWeapon());
}

// Tournament, PVP and ordinary levels draw on three separate energies. Unlimited energy is checked
// for the last two only, each with its own test.
void SpendEnergy(UserSelf::Profile& user, LevelData& level) {
    const int cost = level.EnergyCost();
    const engine::Ref<UnlimitedEnergy> unlimited = UnlimitedEnergy::Instance();
    if (level.IsTournament()) {
        TournamentManager& tournament = *App::GetTournamentManager();
        tournament.SetTournamentEnergy(tournament.TournamentEnergy() - cost);
    } else if (level.LevelType() == LevelData::Type::PVP) {
        // This test stays inside the PVP branch so that a level covered by unlimited PVP energy is
        // free, rather than charged to the ordinary energy.
        if (!unlimited->CheckInUnlimitedPVPEnergy()) user.SetPVPEnergy(user.PVPEnergy() - cost);
    } else if (!unlimited->CheckInUnlimitedEnergy()) {
        user.SetEnergy(user.Energy() - cost);
    }
}

/// Answers the scene to load, and arranges that whoever plays the level there gets it.
std::string PrepareScene(engine::Ref<LevelData> level, App::SceneChange& change) {
    // For detached scenery the level is left in a static that is set before the load. Otherwise
    // the loaded scene's `MissionLoader` is handed the level once it is there.
    if (level->SceneryDetached()) {
        LevelController::Data = level;
        return App::MissionSceneName(*level);
    }
    change.loaded = {level, [level] {
                         if (const auto loader = engine::FindComponent<MissionLoader>()) loader->SetLevelData(level);
                     }};
    return level->BaseSceneName() + LightSuffix(level->CurrentMissionInfo().LightType());
}

App::SceneChange SceneChangeAtThisQuality(bool fadeOut) {
    return {.unloadCurrentFirst = App::GetQuality()->UnloadAssetsFirstOnLoading(), .fadeOut = fadeOut};
}

}  // namespace

// Ignored while another scene change is running.
void App::PlayLevel(engine::Ref<LevelData> level) {
    DropExpiredTrialWeapon(*User());
    if (!ChangingScene()) Instance()->PlayLevelInternal(level, true);
}

// Keeps at most one loading routine: an earlier one, perhaps still waiting for a download, is
// stopped before the new one starts.
engine::RoutineHandle App::PlayLevelInternal(engine::Ref<LevelData> level, bool fadeOut) {
    if (_loadLevelIE) {
        _loadLevelIE->Stop();
        engine::Log::Error("StopContinue LoadLevel");
    }
    engine::Log::Error("LoadLevel");
    SendDownloadStep(1);
    return _loadLevelIE.emplace(StartRoutine(LoadLevel(level, fadeOut)));
}

// Waits for the weapon, charges the energy, waits for the level's content and then changes scene.
// It can be stopped at any wait, so `_waitingLevel` remembers which level has already been paid
// for.
engine::Routine App::LoadLevel(engine::Ref<LevelData> level, bool fadeOut) {
    SendDownloadStep(2);
    ShowLoadingLevelUI(true);
    AWAIT(WaitForWeapon());
    SendDownloadStep(3);
    ShowLoadingLevelUI(false);
    ResetNewUserOnlyTests();
    _appState = AppState::Level;

    // While the tutorial blocks the menus, a level costs nothing, plays no start sound and fades
    // without delay.
    const bool costsEnergy = !_userProfile->TutorialBlockMenuAccess();
    // Stops a second charge for the same level. With 20 energy and a cost of 5 the bar drops to
    // 15; if the player starts the level again during the wait, it stays at 15.
    if (level != _waitingLevel) {
        BeginLevel(level);
        if (costsEnergy) SpendEnergy(*_userProfile, *level);
        if (costsEnergy && _startMissionAudio)
            engine::ClickSound::Play(_startMissionAudio->Clip(), _startMissionAudio->Volume());
        _waitingLevel = level;
    }

    Analytics::PlayLevel(level);
    ShowLoadingLevelUI(true);
    // A false answer only closes the loading display; the loop below still waits until the level
    // is ready.
    if (!level->Region()->Request(level)) ShowLoadingLevelUI(false);
    SendDownloadStep(4);
    while (ChangingScene() || !level->Region()->IsReadyLevel(level)) AWAIT(engine::NextFrame());
    SendDownloadStep(5);
    ShowLoadingLevelUI(false);
    // Playing this level again later is a new start and is charged again.
    _waitingLevel = nullptr;

    SceneChange change = SceneChangeAtThisQuality(fadeOut);
    change.fadeOutDelay = costsEnergy ? kSecondsToShowSpentEnergy : 0;
    const std::string scene = PrepareScene(level, change);
    AWAIT(LoadSceneAsync(scene, change));
    LevelLoaded(level->AssetName(), level->Number());
}

// Uses the tutorial weapon when none is selected. With no weapon at all, or one that is ready, it
// returns at once and requests nothing.
engine::Routine App::WaitForWeapon() {
    const engine::Ref<WeaponData> weapon =
        User()->SelectedWeapon() ? User()->SelectedWeapon() : User()->TutorialWeapon();
    if (!weapon || weapon->IsReady()) co_return;
    if (!weapon->Request()) ShowLoadingLevelUI(false);
    engine::Log::Error("Weapon Request {}", weapon->Title());
    while (!weapon->IsReady()) AWAIT(engine::NextFrame());
}

// Keeps one level marked as current. Restarting that same level skips the marking but still calls
// `Start`.
void App::BeginLevel(engine::Ref<LevelData> level) {
    if (_currentLevel != level) {
        if (_currentLevel) _currentLevel->SetIsCurrent(false);
        _currentLevel = level;
        level->SetIsCurrent(true);
    }
    level->Start();
    _userProfile->Regions().SetSelectedLevel(level);
}

void App::GotoMenus(MenusScreen screen) {
    DropExpiredTrialWeapon(*User());
    if (ChangingScene()) return;
    MenusNavigationInfo().SetHasScreenToShowFromGame(false);
    Instance()->GotoMenusInternal(true, screen);
}

engine::RoutineHandle App::GotoMenusInternal(bool fadeOut, MenusScreen screen) {
    return StartRoutine(LoadMenus(fadeOut, screen));
}

// The start screen is set from the load callback, since the menu control is looked up in the
// loaded scene. The static level data is cleared only after the load has been awaited.
engine::Routine App::LoadMenus(bool fadeOut, MenusScreen screen) {
    _appState = AppState::Menus;
    SceneChange change = SceneChangeAtThisQuality(fadeOut);
    change.loaded = engine::Callback<>(this, [screen] {
        if (const auto control = engine::FindComponent<Menu::Control>()) control->SetStartupScreen(screen);
    });
    AWAIT(LoadSceneAsync(MenusSceneName(), change));
    LevelController::Data = nullptr;
    MenusLoaded();
}

// Only a level flagged for it, in the one matching edition, gets the suffix: "Harbor" becomes
// "Harbor_AD".
std::string App::MissionSceneName(LevelData& level) {
    const bool hasVariant = level.BeSceneByAndroid() && UserAppraiseScoreManager::Edition() == APP_Version::国内Android;
    return level.SceneName() + (hasVariant ? "_AD" : "");
}

void App::UncacheRegions() {
    for (const engine::Ref<RegionData>& region : User()->Regions()) {
        if (!region->ShouldKeepCached()) region->Uncache();
    }
}

// Does nothing when there is no `SDKInit` instance, so levels load without it too.
void App::SendDownloadStep(int step) {
    if (SDKInit::Instance()) SDKInit::Instance()->SendDownLoadBundleLog(step);
}
