#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "game/delivery/bundles/BundleState.h"
#include "game/delivery/bundles/BundlesDownloadState.h"

class LevelData;
class RegionData;
class WeaponData;
namespace Wanted {
class WantedCardData;
}

/// The one manager of content bundles: it downloads them a few at a time, loads them on request, keeps a limited number
/// loaded, and fills the cache while the player idles in the menus. Without a manifest it answers no to everything.
class Bundles : public engine::Component {
public:
    using Manifest = BundleManifest;
    using Bundle = BundleManifest::Bundle;
    using BundleState = ::BundleState;
    using BundlesDownloadState = ::BundlesDownloadState;
    /// One running request, by the bundle's name. The manager ends a request through it; the rest is for inspection.
    struct DebugWWW {
        std::string bundleName;
        /// The last progress seen.
        float progress = 0;
        /// Seconds since the progress last moved.
        float timeoutTime = 0;
        /// "NoInternet" or "TimeOut".
        std::string error;
        std::shared_ptr<engine::BundleRequest> www;
    };
    using Names = std::vector<std::string>;
    using Group = std::vector<const Bundle*>;

    static constexpr double RetryInterval = 2;
    /// The generation of the bundle cache; raising it drops the cached manifest and every cached bundle.
    static constexpr int curVersion = 8;
    static constexpr std::string_view PrefsKeyManifestCacheData = "Bundles.ManifestCacheData";
    static constexpr std::string_view ManifestName = "Manifest";
    static constexpr size_t MaxConnections = 2;
    static constexpr size_t MaxLoadedBundles = 30;

    /// With the bundle's name. Included bundles raise neither.
    engine::Event<std::string> BundleCached;
    engine::Event<std::string> BundleReady;

    static std::string BaseAndroidUrl();
    static std::string BaseIOSUrl();
    static std::string PlatformUrl();
    static std::string IncludedBundlesPath();
    static std::string IncludedBundlesUrl();
    static std::string BundlesUrl();
    static std::string CachePath();
    static std::string BundleCode(const Bundle& bundle);
    static int GetVersionCode(const std::string& name);
    /// Always adds one, which makes the cache miss.
    static void SetVersionCode(const std::string& name, int add);

    bool HasBundles() const { return _manifest.has_value(); }
    /// Once.
    void SetManifest(Manifest manifest);
    BundleState& operator[](const Bundle& bundle) { return _bundlesStates.at(&bundle); }
    std::vector<BundleState*> DownloadQueue() const { return _downloadQueue; }
    /// Least recently used first.
    std::vector<BundleState*> LoadedBundles() const { return _loadedList; }
    /// Whether the bundle is still loaded and listed; entries whose bundle is gone are dropped on the way to it.
    bool CheckLoadedList(const BundleState& state);
    bool IsConnectionAvailable() const;

    /// True when it is loaded already; otherwise it now will be.
    bool Request(const Bundle& bundle);
    bool RequestW(const Bundle& bundle) { return Request(bundle); }
    /// True when it is cached already; otherwise it is queued.
    bool Cache(const Bundle& bundle);
    void CleanupBundles();

    /// Empty until its bundle has loaded, which the first call asks for.
    template <class T>
    engine::Ref<T> LoadAsset(const std::string& assetName) {
        return dynamic_cast<T*>(LoadAsset(assetName, engine::Kind::Of<T>()));
    }

    // Groups. A name that the manifest lacks is skipped, and an empty group is ready.
    static Names GetSceneryBundlesNames(const std::string& name);
    Names GetRegionContentBundlesNames(RegionData* region, LevelData* level) const;
    Names GetRegionBundlesNames(RegionData* region, LevelData* level) const;
    Names GetWeaponBundlesNames(const WeaponData* weapon) const;
    static Names GetMostWantedBundlesNames() { return {"MostWantedCharacters"}; }
    Group GetBundlesByName(const Names& names) const;
    Group GetRegionBundles(RegionData* region, LevelData* level = nullptr);
    Group GetWeaponBundles(const WeaponData* weapon) const { return GetBundlesByName(GetWeaponBundlesNames(weapon)); }
    Group GetMostWantedBundles() const { return GetBundlesByName(GetMostWantedBundlesNames()); }
    BundlesDownloadState GetDownloadState(const Group& bundles);

    bool RequestRegion(RegionData* region, LevelData* level = nullptr) {
        return RequestAll(GetRegionBundles(region, level));
    }
    bool CacheRegion(RegionData* region) { return CacheAll(GetRegionBundles(region)); }
    bool IsRegionReady(RegionData* region, LevelData* level = nullptr) {
        return AreReady(GetRegionBundles(region, level));
    }
    bool IsRegionCached(RegionData* region) { return AreCached(GetRegionBundles(region)); }
    bool IsSceneryCached(const std::string& sceneName) {
        return AreCached(GetBundlesByName(GetSceneryBundlesNames(sceneName)));
    }
    BundlesDownloadState GetRegionDownloadState(RegionData* region) {
        return GetDownloadState(GetRegionBundles(region));
    }

    bool RequestWeapon(const WeaponData* weapon) { return RequestAll(GetWeaponBundles(weapon)); }
    bool CacheWeapon(const WeaponData* weapon) { return CacheAll(GetWeaponBundles(weapon)); }
    bool IsWeaponReady(const WeaponData* weapon) { return AreReady(GetWeaponBundles(weapon)); }
    bool IsWeaponCached(const WeaponData* weapon) { return AreCached(GetWeaponBundles(weapon)); }
    BundlesDownloadState GetWeaponDownloadState(const WeaponData* weapon) {
        return GetDownloadState(GetWeaponBundles(weapon));
    }

    /// Every card shares the one group.
    bool RequestMostWanted(const Wanted::WantedCardData* = nullptr) { return RequestAll(GetMostWantedBundles()); }
    bool CacheMostWanted(const Wanted::WantedCardData* = nullptr) { return CacheAll(GetMostWantedBundles()); }
    bool IsMostWantedReady(const Wanted::WantedCardData* = nullptr) { return AreReady(GetMostWantedBundles()); }
    bool IsMostWantedCached(const Wanted::WantedCardData* = nullptr) { return AreCached(GetMostWantedBundles()); }
    BundlesDownloadState GetMostWantedDownloadState(const Wanted::WantedCardData* = nullptr) {
        return GetDownloadState(GetMostWantedBundles());
    }

    // The cache.
    /// Has the background caching look at the regions again.
    void CheckRegionCache() { _allRegionsCached = false; }
    void UncacheRegion(RegionData* region);
    void CleanRegionBundles();
    static void DeleteOldBundles(const Manifest& manifest);

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    using RequestHandle = std::shared_ptr<engine::BundleRequest>;

    static constexpr float BusyIdleTime = 5;
    static constexpr float BriefIdleTime = 0.5f;

    engine::Routine LoadManifest();
    engine::Authored* LoadAsset(const std::string& assetName, const engine::Kind& kind);
    void BundleLoaded(BundleState& state);

    bool QueueDownload(BundleState& state);
    void RemoveFormQueueDownLoadList(const BundleState& state);
    bool IsInLoadingList(const BundleState& state) const;
    void RemoveFromLoadingList(BundleState& state);
    void StartQueuedDownloads();
    engine::Routine DoDownload(BundleState* state);
    engine::Routine WatchDownload(BundleState* state, std::shared_ptr<DebugWWW> record);
    void TrackRequest(const BundleState& state, std::shared_ptr<DebugWWW> record, RequestHandle request);
    void FinishDownload(BundleState& state, DebugWWW& record);
    void FailDownload(BundleState& state, BundleState::Error error);
    engine::Routine LoadIncludedAssetBundle(BundleState* state);

    bool RequestAll(const Group& group);
    bool CacheAll(const Group& group);
    bool AreReady(const Group& group);
    bool AreCached(const Group& group);

    void CacheInBackground();
    void CacheNextRegion();
    void CacheNextWeapon();

    std::optional<Manifest> _manifest;
    std::map<const Bundle*, BundleState> _bundlesStates;
    std::vector<BundleState*> _downloadQueue;
    std::vector<BundleState*> _loadingList;
    std::vector<BundleState*> _loadedList;
    std::vector<std::shared_ptr<DebugWWW>> _debugWWWs;
    bool _allWeaponsCached = false;
    bool _allRegionsCached = false;
    bool _allWantedCached = false;
    /// Seconds still to wait before the background caching may run.
    float _idleTime = BusyIdleTime;
    /// By the region's instance id.
    std::map<int, Group> _regionBundles;
};
