/*
 * Works out where a bundle stands from what it holds at the moment: a loaded bundle, a request, or
 * an entry in the cache. The status itself is not stored. One request pointer serves both
 * downloading and loading, and being cached tells the two apart.
 */
#include "game/delivery/bundles/BundleState.h"

#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleRequest.h"
#include "engine/core/Log.h"
#include "game/app/TestController.h"
#include "game/delivery/Bundles.h"

void BundleState::SetLastError(Error error) {
    _lastError = error;
    _lastTryTime = engine::Time::RealNow();
}

bool BundleState::Waiting() const {
    return engine::Time::RealNow() < _lastTryTime + Bundles::RetryInterval;
}

// The project switch makes this true even with no AssetBundle, so a true result does not prove
// that the pointer is set.
bool BundleState::IsReady() const {
    return AssetBundle || TestController::Switches().BeLoadFromProj;
}

bool BundleState::IsCached() const {
    if (IsReady() || Bundle.Included) return true;
    return engine::BundleCache::IsReady() &&
           engine::BundleCache::Contains(Bundle.Name, Bundles::GetVersionCode(Bundle.Name));
}

bool BundleState::IsLoading() {
    // Drops a finished request whose bundle is held, which is why this method and CurrentStatus
    // are not const.
    if (Www && Www->IsDone() && AssetBundle) Www = nullptr;
    return IsCached() && Www;
}

BundleState::Status BundleState::CurrentStatus() {
    if (IsReady()) return Status::Ready;
    // A loading bundle is cached as well, so this must come before the test for Cached.
    if (IsLoading()) return Status::Loading;
    if (IsCached()) return Status::Cached;
    return Www ? Status::Downloading : Status::Unknown;
}

int64_t BundleState::AvailableSize() const {
    if (IsCached()) return Bundle.Size;
    // A size of 1000 at progress 0.25 gives 250.
    return Www ? static_cast<int64_t>(Www->Progress() * static_cast<float>(Bundle.Size)) : 0;
}

void BundleState::Touch() {
    LastUseTime = engine::Time::RealNow();
}

void BundleState::SetReady(std::shared_ptr<engine::ContentBundle> assetBundle) {
    if (assetBundle) AssetBundle = std::move(assetBundle);
    Www = nullptr;
    SetLastError(Error::None);
    Touch();
    if (!TestController::Switches().showLog) return;
    if (AssetBundle) {
        engine::Log::Error("==========Ready:{}{}==============", AssetBundle->Name(), static_cast<float>(LastUseTime));
    } else {
        engine::Log::Error("==========Ready: null ==============");
    }
}

void BundleState::Unload() {
    if (!AssetBundle) return;
    engine::Log::Warning("Unload  AssetBundleName:  {}", AssetBundle->Name());
    AssetBundle->Unload();
    AssetBundle = nullptr;
    // With this cleared, a later download ends at cached unless the bundle is requested again.
    Requested = false;
}
