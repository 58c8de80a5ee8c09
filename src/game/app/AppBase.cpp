/*
 * Keeps the build numbers of this and earlier runs, and moves the game from scene to scene behind
 * a black overlay. Waking reads the build record, then starts listening for loaded scenes. The
 * static load functions forward to the one instance, which has to exist by then, and it starts a
 * routine that works over several frames. A full change marks itself in _changingScene, while
 * additive loads are counted in _additiveScenesLoading, which the opening fade waits on. Both
 * kinds turn the scene's name into a path through the bundle manifest.
 */
#include "game/app/AppBase.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/services/Preferences.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/arena/lobby/PVPReady.h"
#include "game/delivery/BuildInfo.h"
#include "game/delivery/Bundles.h"
#include "game/delivery/ScreenOverlay.h"
#include "game/delivery/bundles/BundleManifest.h"
#include "game/events/special/SpecialMissionScene.h"
#include "game/sdk/SDKInit.h"
#include "game/ui/windows/PanelControl.h"

namespace Framework {
namespace {

constexpr std::string_view kLastRunBuildKey = "LastRunBuildNumber";
constexpr std::string_view kPreviousBuildKey = "PreviousBuildNumber";
constexpr const char* kSpecialMissionIntroScene = "kaichang";

/// The bundle manifest as the bundle manager last cached it, decoded once for the rest of the run.
struct CachedSceneManifest : engine::System {
    // Empty until the first lookup in FindBundleName fills it.
    std::optional<BundleManifest> manifest;
};

// Whatever is not the menus scene counts as a mission for the progress reports below.
bool IsMenusScene(const std::string& scene) {
    return scene == App::MenusSceneName();
}

// The intro is wanted only over the menus, and not while a SpecialMissionScene already exists.
bool NeedsSpecialMissionIntro(const std::string& scene) {
    return TestController::Switches().beNewSpecialMission && !SpecialMissionScene::Instance() && IsMenusScene(scene);
}

void HideArenaMatching() {
    const engine::Ref<PanelControl> panels = PanelControl::Instance();
    if (panels && panels->_pvpReady) panels->_pvpReady->HideMatching();
}

}  // namespace

void AppBase::Reflect(engine::Type<AppBase>& type) {
    type.Field("_emptySceneName", &AppBase::_emptySceneName)
        .Field("_screenOverlay", &AppBase::_screenOverlay)
        .Field("_loadingIndicator", &AppBase::_loadingIndicator)
        .Field("_loadingLevelUI", &AppBase::_loadingLevelUI)
        .Field("_warmupShaders", &AppBase::_warmupShaders);
}

void AppBase::OnWake() {
    AutoLoadManager::OnWake();
    ReadBuildRecord();
    engine::Scenes::Loaded().Add(this, [this](const std::string&, engine::Scenes::Mode) { OnSceneLoaded(); });
}

void AppBase::OnSceneLoaded() {
    // The callback is taken out before it runs, so the loaded event and the loader's own call
    // cannot run it twice for one load, and one that it sets itself is kept for the next.
    engine::Guarded(this, std::exchange(_levelLoadedCallback, nullptr));
}

// Without the record the build strings stay empty and HasBuildNumberChanged stays false. The
// comparison below goes through Instance() and reads _buildInfo, so both must be in place before
// it.
void AppBase::ReadBuildRecord() {
    const auto record = engine::Resources::Load<engine::TextAsset>("BuildInfo");
    if (!record) return;
    _buildInfo = std::make_shared<BuildInfo>(record->Text());
    engine::Log::Info("{}", record->Text());

    engine::Preferences& preferences = engine::Preferences::Get();
    _lastRunBuildNumber = preferences.GetString(kLastRunBuildKey);
    engine::Log::Info("Last run build number: {}", _lastRunBuildNumber);
    // Only the preferences move on; _lastRunBuildNumber keeps the old value, which holds
    // HasBuildNumberChanged true until the run ends. If build 41 ran last and this is 42, 41 is
    // stored as previous and 42 as last run. The next run of 42 finds them equal and still reads
    // 41 as previous.
    if (HasBuildNumberChanged()) {
        preferences.SetString(kPreviousBuildKey, _lastRunBuildNumber);
        preferences.SetString(kLastRunBuildKey, BuildNumber());
    }
    _previousBuildNumber = preferences.GetString(kPreviousBuildKey);
    preferences.Save();
}

BuildInfo* AppBase::GetBuildInfo() {
    return Instance()->_buildInfo.get();
}

std::string AppBase::BuildNumber() {
    return GetBuildInfo() ? GetBuildInfo()->BuildNumber : std::string();
}

std::string AppBase::LastRunBuildNumber() {
    return Instance()->GetLastRunBuildNumber();
}

std::string AppBase::PreviousBuildNumber() {
    return Instance()->_previousBuildNumber;
}

bool AppBase::HasBuildNumberChanged() {
    return GetBuildInfo() && BuildNumber() != LastRunBuildNumber();
}

engine::Ref<ScreenOverlay> AppBase::GetScreenOverlay() {
    return Instance()->_screenOverlay;
}

engine::Ref<engine::SceneObject> AppBase::LoadingIndicator() {
    return Instance()->_loadingIndicator;
}

bool AppBase::ExtraLoading() {
    return Instance()->GetExtraLoading();
}

void AppBase::SetExtraLoading(bool loading) {
    Instance()->_extraLoading = loading;
}

bool AppBase::ChangingScene() {
    return Instance()->_changingScene;
}

void AppBase::ShowLoadingLevelUI(bool shown) {
    if (_loadingLevelUI) _loadingLevelUI->SetActive(shown);
}

engine::RoutineHandle AppBase::LoadSceneAsync(std::string scene, SceneChange change) {
    return Instance()->StartLoadSceneAsync(std::move(scene), std::move(change));
}

engine::RoutineHandle AppBase::StartLoadSceneAsync(std::string scene, SceneChange change) {
    return StartRoutine(LoadSceneAsyncInternal(std::move(scene), std::move(change)));
}

// The arguments are taken by value because the routine outlives the call that started it. It does
// not refuse to start during another change, so callers have to look at ChangingScene first.
engine::Routine AppBase::LoadSceneAsyncInternal(std::string scene, SceneChange change) {
    _changingScene = true;
    // What the scene names is read while the screen fades, for the load to find it ready.
    engine::Scenes::ReadAhead(scene);
    // The wait applies even without an overlay. With fadeOut false, fadeOutDelay is ignored and
    // loading begins at once.
    if (change.fadeOut) {
        if (_screenOverlay) _screenOverlay->FadeToBlack(change.fadeOutDelay);
        AWAIT(engine::RealSeconds(change.fadeOutDelay));
    }
    // A fault in others' code must not leave the screen black and every later change refused.
    engine::Guarded(this, [&] { BeginLoading(scene); });
    if (change.unloadCurrentFirst) {
        AWAIT(engine::Scenes::Load(_emptySceneName));
        // With the old scene gone, what only it used can be let go before the next scene reads its own.
        AWAIT(engine::Resources::UnloadAllUnused());
    }

    // A mission reports its progress in order: 4 from BeginLoading, 5 here once any unloading is
    // over, and 6 from FinishLoading. The download steps 6 and 7 bracket the load itself.
    if (!IsMenusScene(scene)) {
        App::SendDownloadStep(6);
        SDKInit::SendEnterGameLog(5);
    }
    engine::Log::Info("LoadSceneAsyncInternal2:{}", scene);
    AWAIT(engine::Scenes::Load(FindScenePath(scene)));
    OnSceneLoaded();
    // Cleared before the callback, so that one which asks for another scene is not ignored as
    // coming during a change. The loading indicator is still up at this point.
    _changingScene = false;
    engine::Guarded(this, change.loaded);

    // Added on top of the menus before the screen fades in, so the menus are not revealed without
    // it.
    if (NeedsSpecialMissionIntro(scene))
        AWAIT(engine::Scenes::Load(kSpecialMissionIntroScene, engine::Scenes::Mode::Additive));
    FinishLoading(scene);
    AWAIT(engine::NextFrame());
}

void AppBase::BeginLoading(const std::string& scene) {
    HideArenaMatching();
    engine::Log::Info("LoadSceneAsyncInternal1:{}", scene);
    ShowLoadingLevelUI(false);
    if (_loadingIndicator) _loadingIndicator->SetActive(true);
    if (!IsMenusScene(scene)) SDKInit::SendEnterGameLog(4);
}

// Fades in whether or not this change faded out.
void AppBase::FinishLoading(const std::string& scene) {
    if (_loadingIndicator) _loadingIndicator->SetActive(false);
    if (_screenOverlay) {
        _screenOverlay->FadeFromBlack(0);
        _screenOverlay->SetColor(engine::Color::Black());
    }
    if (!IsMenusScene(scene)) {
        SDKInit::SendEnterGameLog(6);
        App::SendDownloadStep(7);
    }
    engine::Log::Info("Loaded:{}", scene);
}

engine::RoutineHandle AppBase::LoadSceneAdditiveAsync(std::string scene) {
    return Instance()->StartLoadSceneAdditiveAsync(std::move(scene));
}

engine::RoutineHandle AppBase::StartLoadSceneAdditiveAsync(std::string scene) {
    return StartRoutine(LoadSceneAdditiveAsyncInternal(std::move(scene)));
}

engine::Routine AppBase::LoadSceneAdditiveAsyncInternal(std::string scene) {
    // A count and not a flag, because additive loads can overlap: with two running, the end of the
    // first leaves 1 and the opening fade keeps waiting.
    ++_additiveScenesLoading;
    AWAIT(engine::Scenes::Load(FindScenePath(scene), engine::Scenes::Mode::Additive));
    --_additiveScenesLoading;
}

std::string AppBase::FindScenePath(const std::string& sceneName) {
    // With the switch on, a scene "Docks" listed in bundle "city" gives
    // "Assets/Scenes/city/Docks.plexa". With it off, or for a scene in no bundle, the plain name
    // is used.
    const std::string bundle = TestController::Switches().beLoadBundleFromBasic ? FindBundleName(sceneName) : "";
    std::string path = bundle.empty() ? sceneName : fmt::format("Assets/Scenes/{}/{}.plexa", bundle, sceneName);
    engine::Log::Info("{}", path);
    return path;
}

std::string AppBase::FindBundleName(const std::string& sceneName) {
    std::optional<BundleManifest>& cached = engine::SystemOf<CachedSceneManifest>().manifest;
    // Tried again on each call until a manifest is held. After that, a newer one written to the
    // preferences is not noticed during this run.
    if (!cached)
        cached = BundleManifest::Decode(engine::Preferences::Get().GetString(Bundles::PrefsKeyManifestCacheData));
    const BundleManifest::Bundle* bundle = cached ? cached->FindBundleScene(sceneName) : nullptr;
    return bundle ? bundle->Name : std::string();
}

void AppBase::InitialFadeFromBlack() {
    if (!_screenOverlay) return;
    _screenOverlay->SetColor(engine::Color::Black());
    StartRoutine(DelayFadeFromBlack());
}

engine::Routine AppBase::DelayFadeFromBlack() {
    // Waits a frame before the first test, which gives additive loads begun at start-up the chance
    // to be counted.
    do {
        AWAIT(engine::NextFrame());
    } while (_additiveScenesLoading > 0);
    _screenOverlay->FadeFromBlack(0);
}

void AppBase::Quit(bool fadeOut) {
    // Without an overlay there is nothing to fade, so the application is asked to end at once.
    if (fadeOut && GetScreenOverlay()) {
        Instance()->QuitFade();
    } else {
        engine::World::Current().RequestQuit();
    }
}

void AppBase::QuitFade() {
    StartRoutine(DoQuitFade());
}

// Needs the overlay, which Quit has checked. Passing false at the end goes straight to the quit
// request instead of starting another fade.
engine::Routine AppBase::DoQuitFade() {
    AWAIT(_screenOverlay->FadeToBlack(0));
    Quit(false);
}

}  // namespace Framework
