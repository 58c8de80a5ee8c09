// How Bundles fills the cache in the background, and empties it again.

#include <set>

#include "engine/core/Log.h"
#include "engine/services/FileSystem.h"
#include "engine/services/Web.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/Bundles.h"
#include "game/events/wanted/WantedControl.h"

namespace {

/// A folder that cannot be deleted stays, and the rest still go.
template <class Predicate>
void DeleteCacheFolders(Predicate shouldGo) {
    engine::FileSystem& files = engine::FileSystem::Get();
    std::vector<std::string> names;
    // If the folder is missing or cannot be listed, the names stay empty and nothing is deleted.
    try {
        if (files.DirectoryExists(Bundles::CachePath())) names = files.List(Bundles::CachePath());
    } catch (const engine::FileError& error) {
        engine::Log::Error("GetDirectories exception: {}", error.what());
    }
    for (const std::string& name : names) {
        const std::string folder = engine::path::Combine(Bundles::CachePath(), name);
        try {
            if (shouldGo(name) && files.DirectoryExists(folder)) files.RemoveDirectory(folder);
        } catch (const engine::FileError& error) {
            engine::Log::Error("Delete exception: {}", error.what());
        }
    }
}

}  // namespace

// Takes one step per call, in a fixed order: most-wanted characters, regions, weapons. A later
// kind waits until the flag of the earlier one is set, but while the wanted event is off its step
// is passed over.
void Bundles::CacheInBackground() {
    if (App::State() != App::AppState::Menus || !engine::Web::Get().IsOnLocalNetwork()) return;
    if (!_allWantedCached && App::GetWantedControl()->WantedEnabled()) {
        _allWantedCached = CacheMostWanted();
    } else if (!_allRegionsCached) {
        CacheNextRegion();
    } else if (!_allWeaponsCached) {
        CacheNextWeapon();
    }
}

void Bundles::CacheNextRegion() {
    for (RegionData* region : App::User()->Regions()) {
        const bool wanted = !region->IsEmpty() && (region->ShouldKeepCached() || region->IsRequested());
        // The first region that CacheRegion does not confirm ends the call, and the next call
        // walks the list again from the start. The flag is set only when a walk gets through to
        // the end.
        if (wanted && !CacheRegion(region)) return;
    }
    _allRegionsCached = true;
    engine::Log::Info("_allRegionsCached ");
}

void Bundles::CacheNextWeapon() {
    for (const WeaponData* weapon : App::User()->Inventory().OfType<WeaponData>()) {
        // As with regions, one unconfirmed weapon ends the call and leaves the flag unset.
        if (!CacheWeapon(weapon)) return;
    }
    _allWeaponsCached = true;
    engine::Log::Info("_allWeaponsCached");
}

void Bundles::UncacheRegion(RegionData* region) {
    const RegionData* lastInCity = nullptr;
    for (const RegionData* other : App::User()->Regions()) {
        // The last region in the list with the same scene decides whether the shared scenery is
        // kept. For regions A, B and C, where A and C share a scene, uncaching A asks C.
        if (other->SceneName() == region->SceneName()) lastInCity = other;
    }
    if (!lastInCity || !_manifest || region->IncludedInBuild() ||
        !engine::FileSystem::Get().DirectoryExists(CachePath()))
        return;

    std::set<std::string> codes;
    const bool keepScenery = lastInCity->ShouldKeepCached();
    for (const Bundle* bundle : GetBundlesByName(keepScenery ? GetRegionContentBundlesNames(region, nullptr)
                                                             : GetRegionBundlesNames(region, nullptr))) {
        // Cache folders are matched by bundle code, so the codes collected here select what
        // DeleteCacheFolders removes.
        codes.insert(BundleCode(*bundle));
        (*this)[*bundle].Unload();
    }
    DeleteCacheFolders([&](const std::string& name) { return codes.contains(name); });
}

void Bundles::CleanRegionBundles() {
    for (RegionData* region : App::User()->Regions()) {
        if (!region->ShouldKeepCached()) region->Uncache();
    }
}

void Bundles::DeleteOldBundles(const Manifest& manifest) {
    std::set<std::string> codes;
    for (const Bundle& bundle : manifest.Bundles) codes.insert(BundleCode(bundle));
    // The reverse of the test in UncacheRegion: a folder stays only if its name is a code in the
    // given manifest, so an empty manifest would clear the whole cache.
    DeleteCacheFolders([&](const std::string& name) { return !codes.contains(name); });
}
