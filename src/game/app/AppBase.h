#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Shader.h"
#include "game/app/singletons/Singleton.h"

class App;
class LevelData;

namespace Framework {

class BuildInfo;
class ScreenOverlay;

/// The base of the application object: the build record, and the loader that every change of scene goes through.
class AppBase : public AutoLoadManager<App> {
public:
    /// How a scene is changed to.
    struct SceneChange {
        /// Runs once the scene's objects have woken, before their first frame.
        engine::Callback<> loaded{};
        /// Passes through the empty scene, which frees the old one first.
        bool unloadCurrentFirst = false;
        bool fadeOut = true;
        /// Real seconds before the fade and the load begin.
        float fadeOutDelay = 0;
    };

    static void Reflect(engine::Type<AppBase>& type);

    /// What a mission falls back to when the loader handed it no level. The game never sets it.
    static inline engine::Ref<LevelData> selectLevelData;

    /// Null without the resource "BuildInfo".
    static BuildInfo* GetBuildInfo();
    static std::string BuildNumber();
    static std::string LastRunBuildNumber();
    /// The build that ran before the last change of build.
    static std::string PreviousBuildNumber();
    /// True for the whole first run of a build.
    static bool HasBuildNumberChanged();

    static engine::Ref<ScreenOverlay> GetScreenOverlay();
    static engine::Ref<engine::SceneObject> LoadingIndicator();
    static bool IsAudioMuted() { return false; }
    /// A note for others that someone is still loading; the loader does not read it.
    static bool ExtraLoading();
    static void SetExtraLoading(bool loading);
    /// The plain reads behind the static forms.
    bool GetExtraLoading() const { return _extraLoading; }
    const std::string& GetLastRunBuildNumber() const { return _lastRunBuildNumber; }

    /// From the start of a change until its scene has loaded.
    static bool ChangingScene();
    static engine::RoutineHandle LoadSceneAsync(std::string scene, SceneChange change);
    static engine::RoutineHandle LoadSceneAdditiveAsync(std::string scene);
    /// The instance forms of the two loads.
    engine::RoutineHandle StartLoadSceneAsync(std::string scene, SceneChange change);
    engine::RoutineHandle StartLoadSceneAdditiveAsync(std::string scene);
    static std::string FindScenePath(const std::string& sceneName);
    /// The scene bundle that the cached manifest lists the scene in; empty for none.
    static std::string FindBundleName(const std::string& sceneName);
    static void Quit(bool fadeOut);
    /// Fades to black, then ends the application.
    void QuitFade();

    /// Only marks the shaders as warmed up: the device compiles each program on its first draw.
    void WarmupShaders() { _shadersWarmedup = true; }

protected:
    void OnWake() override;
    /// Starts black, and fades in once no additive load is running.
    void InitialFadeFromBlack();
    void ShowLoadingLevelUI(bool shown);

private:
    void ReadBuildRecord();
    /// Runs the one-shot callback of a loaded scene, and clears it.
    void OnSceneLoaded();
    engine::Routine LoadSceneAsyncInternal(std::string scene, SceneChange change);
    void BeginLoading(const std::string& scene);
    void FinishLoading(const std::string& scene);
    engine::Routine LoadSceneAdditiveAsyncInternal(std::string scene);
    engine::Routine DelayFadeFromBlack();
    engine::Routine DoQuitFade();

    std::string _emptySceneName = "EmptyScene";
    engine::Ref<ScreenOverlay> _screenOverlay;
    engine::Ref<engine::SceneObject> _loadingIndicator;
    engine::Ref<engine::SceneObject> _loadingLevelUI;
    /// Set on the template; no step uses them (see WarmupShaders).
    std::vector<engine::Ref<engine::Shader>> _warmupShaders;
    /// Nothing fills it.
    engine::Callback<> _levelLoadedCallback;

    std::shared_ptr<BuildInfo> _buildInfo;
    std::string _lastRunBuildNumber;
    std::string _previousBuildNumber;
    bool _changingScene = false;
    int _additiveScenesLoading = 0;
    bool _extraLoading = false;
    bool _shadersWarmedup = false;
};

}  // namespace Framework
