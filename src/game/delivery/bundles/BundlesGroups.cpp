// The named groups of Bundles: a region, a weapon, the most-wanted characters.

#include <algorithm>

#include "game/content/levels/RegionData.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/Bundles.h"

Bundles::Names Bundles::GetSceneryBundlesNames(const std::string& name) {
    // These are candidates: GetBundlesByName later drops a name that the manifest does not know.
    return {"Scenery" + name, "SceneryScenes" + name, "SceneryCommonScenes" + name, "ScenesOther" + name};
}

Bundles::Names Bundles::GetRegionContentBundlesNames(RegionData* region, LevelData* level) const {
    const std::string& name = region->AssetName();
    Names names{"Region" + name, "RegionPictures" + name};
    if (!_manifest) return names;
    // The closing underscore keeps a region "Bay" from picking up the scenes of "BayEast".
    const std::string prefix = "RegionScenes" + name + "_";
    for (const Bundle& bundle : _manifest->Bundles) {
        if (!bundle.IsScene || !bundle.Name.starts_with(prefix)) continue;
        // Without a level all scene bundles of the region are taken, otherwise just those that
        // list the level's scene.
        if (!level || std::ranges::count(bundle.Assets, level->SceneName()) > 0) names.push_back(bundle.Name);
    }
    return names;
}

Bundles::Names Bundles::GetRegionBundlesNames(RegionData* region, LevelData* level) const {
    Names names = GetSceneryBundlesNames(region->SceneName());
    std::ranges::copy(GetRegionContentBundlesNames(region, level), std::back_inserter(names));
    return names;
}

Bundles::Names Bundles::GetWeaponBundlesNames(const WeaponData* weapon) const {
    Names names{weapon->BundleName()};
    for (const std::string& part : weapon->AllPartsPrefabsNames()) {
        const Bundle* holder = _manifest ? _manifest->FindBundleAsset(part) : nullptr;
        // Parts may share a bundle, which is listed once; a part that no bundle holds adds
        // nothing.
        if (holder && std::ranges::count(names, holder->Name) == 0) names.push_back(holder->Name);
    }
    return names;
}

Bundles::Group Bundles::GetBundlesByName(const Names& names) const {
    Group group;
    for (const std::string& name : names) {
        if (const Bundle* bundle = _manifest ? _manifest->Get(name) : nullptr) group.push_back(bundle);
    }
    return group;
}

Bundles::Group Bundles::GetRegionBundles(RegionData* region, LevelData* level) {
    // Only the whole-region group is kept. A group built without a manifest would be empty and,
    // once stored, would stay so after the manifest arrives.
    if (level || !_manifest) return GetBundlesByName(GetRegionBundlesNames(region, level));
    const auto [entry, isNew] = _regionBundles.try_emplace(region->InstanceId());
    if (isNew) entry->second = GetBundlesByName(GetRegionBundlesNames(region, nullptr));
    return entry->second;
}

BundlesDownloadState Bundles::GetDownloadState(const Group& bundles) {
    using Status = BundlesDownloadState::Status;
    // A total of 1 with 0 available makes Progress give 0, while a total of 0 would read as
    // complete.
    if (!_manifest) return {Status::ErrorNoBundles, 0, 1};
    BundlesDownloadState combined{Status::Downloading};
    for (const Bundle* bundle : bundles) {
        const BundleState& state = (*this)[*bundle];
        combined.TotalSize += bundle->Size;
        // Bundles of 300 and 700 bytes, the first cached and the second downloaded by half, give
        // 650 of 1000.
        combined.AvailableSize += state.AvailableSize();
        // A missing connection wins over a failed download, whichever bundle comes first.
        if (state.LastError() == BundleState::Error::NoInternetConnection) {
            combined.CurrentStatus = Status::ErrorNoInternetConnection;
        } else if (state.LastError() != BundleState::Error::None && !combined.IsError()) {
            combined.CurrentStatus = Status::ErrorDownloadFailed;
        }
    }
    // Complete sizes override an error noted above, and an empty group ends as Cached too.
    if (combined.AvailableSize == combined.TotalSize) combined.CurrentStatus = Status::Cached;
    return combined;
}

bool Bundles::RequestAll(const Group& group) {
    // Counting visits each bundle, where all_of would stop at the first refusal and leave the rest
    // unrequested.
    return _manifest && std::ranges::count_if(group, [this](const Bundle* bundle) { return !Request(*bundle); }) == 0;
}

bool Bundles::CacheAll(const Group& group) {
    return _manifest && std::ranges::count_if(group, [this](const Bundle* bundle) { return !Cache(*bundle); }) == 0;
}

bool Bundles::AreReady(const Group& group) {
    // This only asks, so it may stop at the first bundle that is not ready. An empty group is
    // ready once there is a manifest.
    return _manifest && std::ranges::all_of(group, [this](const Bundle* bundle) { return (*this)[*bundle].IsReady(); });
}

bool Bundles::AreCached(const Group& group) {
    return _manifest &&
           std::ranges::all_of(group, [this](const Bundle* bundle) { return (*this)[*bundle].IsCached(); });
}
