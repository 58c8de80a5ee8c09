/*
 * Loads asset bundles on demand and keeps the number held in memory down. On waking, a routine
 * reads the manifest from the preferences or else from the files shipped with the game, and
 * SetManifest then creates a state for each bundle. Request, Cache and LoadAsset answer at once
 * with what is there and otherwise set work going, so callers repeat the call until it succeeds.
 * OnFrame starts queued downloads and, after a quiet spell, caches in the background.
 */
#include "game/delivery/Bundles.h"

#include <algorithm>

#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleRequest.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Device.h"
#include "engine/services/FileSystem.h"
#include "engine/services/Preferences.h"
#include "engine/services/Settings.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/app/config/RemoteConfig.h"

namespace {

const engine::Setting<std::string> BundleHost("bundles.host", "");
const engine::Setting<std::string> IosBundleHost("bundles.iosHost", "");

constexpr std::string_view CacheGenerationKey = "myVersion";
constexpr int VersionsInGeneration = 1000;

// An address that names its own scheme is kept as it is.
std::string WithScheme(std::string_view scheme, const std::string& address) {
    return address.find("://") == std::string::npos ? std::string(scheme) + address : address;
}

void DropManifestOfOtherGeneration() {
    engine::Preferences& preferences = engine::Preferences::Get();
    if (preferences.GetInt(CacheGenerationKey) == Bundles::curVersion) return;
    preferences.DeleteKey(Bundles::PrefsKeyManifestCacheData);
    // Marked only after the old manifest is deleted, so an interruption in between just repeats
    // the deletion next time.
    preferences.SetInt(CacheGenerationKey, Bundles::curVersion);
    engine::Log::Info("DelManifest{}", static_cast<float>(engine::Time::RealNow()));
}

}  // namespace

REGISTER_TYPE(Bundles);

std::string Bundles::BaseAndroidUrl() {
    return WithScheme("http://", BundleHost.Get()) + "/1218/Android/Bundles/";
}

std::string Bundles::BaseIOSUrl() {
    return WithScheme("http://", IosBundleHost.Get()) + "/iosv4/";
}

std::string Bundles::PlatformUrl() {
    return engine::Device::Get().platform == engine::RuntimePlatform::IPhone ? BaseIOSUrl() : BaseAndroidUrl();
}

std::string Bundles::IncludedBundlesPath() {
    return engine::path::Combine(engine::Device::Get().streamingAssetsPath, "Bundles") + "/";
}

std::string Bundles::IncludedBundlesUrl() {
    return WithScheme("file://", IncludedBundlesPath());
}

std::string Bundles::BundlesUrl() {
    return TestController::Switches().beLoadBundleFromBasic ? IncludedBundlesUrl() : PlatformUrl();
}

std::string Bundles::CachePath() {
    return engine::BundleCache::Folder();
}

std::string Bundles::BundleCode(const Bundle& bundle) {
    return engine::BundleCache::FolderNameOf(bundle.Name);
}

int Bundles::GetVersionCode(const std::string& name) {
    // With generation 3 and a stored counter of 2 the code is 3002. The counter has to stay below
    // 1000, or the codes run into those of the next generation.
    return engine::Preferences::Get().GetInt(name) + curVersion * VersionsInGeneration;
}

// Raises the bundle's stored counter by one whatever number is passed, so a code of 3002 becomes
// 3003.
void Bundles::SetVersionCode(const std::string& name, int) {
    engine::Preferences::Get().SetInt(name, engine::Preferences::Get().GetInt(name) + 1);
}

void Bundles::OnWake() {
    Object().MakePersistent();
    StartRoutine(LoadManifest());
}

engine::Routine Bundles::LoadManifest() {
    engine::Log::Info("LoadManifest{}", static_cast<float>(engine::Time::RealNow()));
    DropManifestOfOtherGeneration();
    std::optional<Manifest> manifest =
        Manifest::Decode(engine::Preferences::Get().GetString(PrefsKeyManifestCacheData));
    if (!manifest) {
        // Text that cannot be decoded is dropped here, and the shipped manifest takes its place.
        engine::Preferences::Get().DeleteKey(PrefsKeyManifestCacheData);
        const engine::WebRequest file = engine::WebRequest::Get(IncludedBundlesUrl() + std::string(ManifestName));
        AWAIT(file);
        manifest = Manifest::Decode(file.Text());
        if (!manifest) {
            engine::Log::Error("The bundle manifest in {} is missing or damaged", IncludedBundlesPath());
            // The manifest stays unset, so Request and Cache keep returning false and LoadAsset
            // null.
            co_return;
        }
        // Stored only once it has been decoded, so a damaged file never gets into the preferences.
        engine::Preferences::Get().SetString(PrefsKeyManifestCacheData, file.Text());
    }
    SetManifest(std::move(*manifest));
}

// Can run only once: the states are keyed by the addresses of the manifest's bundles, which a
// second manifest would leave dangling.
void Bundles::SetManifest(Manifest manifest) {
    if (_manifest) throw std::logic_error("the bundle manifest is set already");
    _manifest = std::move(manifest);
    // Walks the stored manifest and not the parameter, as the keys must point at bundles that
    // stay. Lists and routines hold pointers to the states, so the container must not move its
    // elements.
    for (const Bundle& bundle : _manifest->Bundles) {
        BundleState& state = _bundlesStates.emplace(&bundle, bundle).first->second;
        if (bundle.Preload && bundle.Included) StartRoutine(LoadIncludedAssetBundle(&state));
    }
}

bool Bundles::IsConnectionAvailable() const {
    if (!engine::Web::Get().IsReachable()) return false;
    // A download in progress without an error counts as proof of a connection, before the remote
    // config is asked.
    const auto isUnderWay = [](const auto& entry) { return entry.second.Www && entry.second.Www->Error().empty(); };
    return std::ranges::any_of(_bundlesStates, isUnderWay) || App::GetRemoteConfig()->HasInternetConnection();
}

// Takes one branch a frame. Loading restarts the idle time, the queue waits until nothing is
// loading, and the countdown runs only when both are empty. It uses unscaled time, so slowing the
// game does not delay it.
void Bundles::OnFrame() {
    if (!App::IsValid() || !engine::BundleCache::IsReady() || !_manifest || !_manifest->IsLoaded()) return;
    if (!_loadingList.empty()) {
        _idleTime = BusyIdleTime;
    } else if (!_downloadQueue.empty()) {
        StartQueuedDownloads();
    } else if (_idleTime >= 0) {
        _idleTime -= engine::Time::UnscaledDelta();
    } else {
        CacheInBackground();
    }
}

// True means the bundle is ready now. Otherwise an uncached bundle is queued and a cached one is
// loaded.
bool Bundles::Request(const Bundle& bundle) {
    if (!_manifest) return false;
    BundleState& state = (*this)[bundle];
    state.Requested = true;
    if (state.IsReady()) {
        state.Touch();
        BundleLoaded(state);
        return true;
    }
    if (!state.IsCached()) {
        QueueDownload(state);
    } else if (!state.IsLoading() && !IsInLoadingList(state)) {
        StartRoutine(DoDownload(&state));
    }
    return false;
}

// Only fills the cache: unlike Request, it neither marks the bundle as requested nor loads one
// that is cached already.
bool Bundles::Cache(const Bundle& bundle) {
    if (!_manifest) return false;
    if ((*this)[bundle].IsCached()) return true;
    QueueDownload((*this)[bundle]);
    return false;
}

engine::Authored* Bundles::LoadAsset(const std::string& assetName, const engine::Kind& kind) {
    const Bundle* bundle = _manifest ? _manifest->FindBundleAsset(assetName) : nullptr;
    if (!bundle || !Request(*bundle)) return nullptr;
    if (TestController::Switches().BeLoadFromProj) engine::Log::Error("{}", assetName);
    // Holding a shared pointer keeps the bundle object alive while it is searched.
    const std::shared_ptr<engine::ContentBundle> loaded = (*this)[*bundle].AssetBundle;
    if (!loaded) return nullptr;
    if (loaded->Contains(assetName)) return engine::Resources::Load(assetName, kind);
    // The manifest places the asset in this bundle but the loaded copy lacks it, so its version is
    // raised and it is requested again. The caller gets null this time.
    SetVersionCode(bundle->Name, 1);
    Request(*bundle);
    return nullptr;
}

// Matches by bundle name, not by pointer. A call that finds nothing has cleared every unloaded
// entry from the list.
bool Bundles::CheckLoadedList(const BundleState& state) {
    // Gone entries are dropped only up to the first match, so those behind it keep their place for the limit.
    for (auto entry = _loadedList.begin(); entry != _loadedList.end();) {
        if (!(*entry)->AssetBundle) {
            entry = _loadedList.erase(entry);
        } else if ((*entry)->Bundle.Name == state.Bundle.Name) {
            return true;
        } else {
            ++entry;
        }
    }
    return false;
}

void Bundles::BundleLoaded(BundleState& state) {
    std::erase(_loadingList, &state);
    // Included bundles never enter the list, so they do not use up the limit here.
    if (state.Bundle.Included) return;
    // Removing before appending moves a known bundle to the end without a duplicate, which leaves
    // the least recently requested one in front. With a limit of 3 and A, B, C loaded, asking for
    // A and then D unloads B.
    std::erase(_loadedList, &state);
    _loadedList.push_back(&state);
    if (_loadedList.size() <= MaxLoadedBundles) return;
    _loadedList.front()->Unload();
    _loadedList.erase(_loadedList.begin());
}

// Goes by last use over all states, so included bundles count here too.
void Bundles::CleanupBundles() {
    std::vector<BundleState*> loaded;
    for (auto& [bundle, state] : _bundlesStates) {
        if (state.AssetBundle) loaded.push_back(&state);
    }
    std::ranges::stable_sort(loaded, {}, &BundleState::LastUseTime);
    // Adding on the left avoids subtracting from an unsigned size, which would wrap with fewer
    // bundles than the limit. With 5 loaded and a limit of 3, the two oldest go.
    for (size_t i = 0; i + MaxLoadedBundles < loaded.size(); ++i) loaded[i]->Unload();
}
