// The download queue of Bundles, and its routines that download and load.

#include <algorithm>

#include "engine/bundles/BundleRequest.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/delivery/Bundles.h"
#include "game/services/analytics/Analytics.h"

namespace {

// Measured from the last change in progress, not from the start, so a slow download that keeps
// moving is not cut off.
constexpr double StallSeconds = 100;

const char* AnalyticsTextOf(BundleState::Error error) {
    switch (error) {
        case BundleState::Error::NoInternetConnection: return "NoInternet";
        case BundleState::Error::InvalidBundle: return "InvalidBundle";
        default: return "DownloadFailed";
    }
}

}  // namespace

// True only for a bundle that is new to the queue. Asking again for one whose request already has
// its bundle makes it ready here, without waiting for DoDownload to finish.
bool Bundles::QueueDownload(BundleState& state) {
    if (std::ranges::count(_downloadQueue, &state) == 0) {
        _downloadQueue.push_back(&state);
        return true;
    }
    if (state.Www && state.Www->HasBundle()) state.SetReady(state.Www->Bundle());
    return false;
}

void Bundles::RemoveFormQueueDownLoadList(const BundleState& state) {
    std::erase(_downloadQueue, &state);
}

bool Bundles::IsInLoadingList(const BundleState& state) const {
    return std::ranges::count(_loadingList, &state) > 0;
}

// Releases what a transfer holds: the state's request pointer, the list entry and the debug
// record, which is found by bundle name. The record loses its request before Dispose, and
// FinishDownload takes such an empty record as a download that was given up.
void Bundles::RemoveFromLoadingList(BundleState& state) {
    if (const auto entry = std::ranges::find(_loadingList, &state); entry != _loadingList.end()) {
        (*entry)->Www = nullptr;
        _loadingList.erase(entry);
    }
    const auto record = std::ranges::find(_debugWWWs, state.Bundle.Name, &DebugWWW::bundleName);
    if (record == _debugWWWs.end()) return;
    if (const RequestHandle request = std::exchange((*record)->www, nullptr)) request->Dispose();
    _debugWWWs.erase(record);
}

void Bundles::TrackRequest(const BundleState& state, std::shared_ptr<DebugWWW> record, RequestHandle request) {
    // RemoveFromLoadingList looks the record up by this name.
    record->bundleName = state.Bundle.Name;
    record->www = std::move(request);
    _debugWWWs.push_back(std::move(record));
}

void Bundles::StartQueuedDownloads() {
    std::erase_if(_downloadQueue, [](const BundleState* state) { return state->IsReady(); });
    if (std::ranges::any_of(_downloadQueue, &BundleState::Requested)) _idleTime = BusyIdleTime;

    // A copy, because busy and waiting bundles are filtered out here but must stay queued.
    std::vector<BundleState*> pending = _downloadQueue;
    // A bundle that waits to retry takes up a connection too. With a limit of 4, one downloading
    // and one waiting would leave room for two more.
    const size_t busy = std::erase_if(pending, [](const BundleState* state) { return state->Www || state->Waiting(); });
    for (size_t i = 0; i < pending.size() && busy + i < MaxConnections; ++i) StartRoutine(DoDownload(pending[i]));
}

// Carries one queued bundle from its request to cached or ready. WatchDownload waits,
// FinishDownload settles the outcome, and RemoveFromLoadingList disposes of the request, so it
// must come last. After a failure that leaves the bundle in the queue, StartQueuedDownloads tries
// it again once its wait is over.
engine::Routine Bundles::DoDownload(BundleState* state) {
    const auto record = std::make_shared<DebugWWW>();
    if (CheckLoadedList(*state)) {
        AWAIT(engine::NextFrame());
        co_return;
    }
    const Bundle& bundle = state->Bundle;
    const BundleState::Status status = state->CurrentStatus();
    if (!App::IsValid() || status == BundleState::Status::Ready || status == BundleState::Status::Downloading ||
        bundle.Included) {
        // A bundle inside the app is loaded from its file instead, and it leaves the download
        // queue.
        if (status != BundleState::Status::Ready && bundle.Included) StartRoutine(LoadIncludedAssetBundle(state));
        RemoveFormQueueDownLoadList(*state);
        co_return;
    }

    record->bundleName = bundle.Name;
    _loadingList.push_back(state);
    if (!engine::Web::Get().IsReachable()) {
        record->error = "NoInternet";
        FailDownload(*state, BundleState::Error::NoInternetConnection);
        state->Www = nullptr;
        AWAIT(engine::NextFrame());
    }
    const RequestHandle request = engine::BundleRequest::FromCacheOrDownload(
        BundlesUrl() + engine::text::ToLower(bundle.Name), bundle.Name, GetVersionCode(bundle.Name));
    TrackRequest(*state, record, request);
    state->Www = request;
    // Clears the error of an earlier try, so that the check after FinishDownload sees only this
    // one.
    state->SetLastError(BundleState::Error::None);
    AWAIT(WatchDownload(state, record));

    // A listener that throws must not leave the bundle in the loading list, which would hold the queue for good.
    engine::Guarded(this, [&] { FinishDownload(*state, *record); });
    if (state->LastError() != BundleState::Error::None) {
        SetVersionCode(bundle.Name, 1);
        // Whoever asked for a cached bundle does not ask again.
        if (state->Requested && !request->IsDownload()) QueueDownload(*state);
    }
    RemoveFromLoadingList(*state);
}

// Returns when the request is done, when the state's Www is cleared elsewhere, or after a stall:
// progress that last moved at 50 s is given up at 150 s.
engine::Routine Bundles::WatchDownload(BundleState* state, std::shared_ptr<DebugWWW> record) {
    // A handle of its own, since RemoveFromLoadingList empties the one in the record.
    const RequestHandle request = record->www;
    double stallStart = engine::Time::RealNow();
    float lastProgress = request->Progress();
    while (state->Www && !request->IsDone()) {
        const float progress = record->progress = request->Progress();
        // A request whose bytes are all here is being checked, which is no stall.
        if (progress < 1 && engine::Approximately(progress, lastProgress)) {
            if (engine::Time::RealNow() >= stallStart + StallSeconds) {
                record->error = "TimeOut";
                state->SetLastError(BundleState::Error::DownloadFailed);
                Analytics::BundleDownloadError(state->Bundle.Name, "DownloadTimeOut");
                if (!request->IsDone()) {
                    // Empties the record as well, so FinishDownload will report a failure.
                    RemoveFromLoadingList(*state);
                    AWAIT(engine::NextFrame());
                    co_return;
                }
            }
        } else {
            stallStart = engine::Time::RealNow();
        }
        record->timeoutTime = static_cast<float>(engine::Time::RealNow() - stallStart);
        lastProgress = progress;
        AWAIT(engine::NextFrame());
    }
}

void Bundles::FinishDownload(BundleState& state, DebugWWW& record) {
    _idleTime = BriefIdleTime;
    // A request that was given up holds no more; one that a second queueing made ready has still succeeded.
    if (!record.www || !record.www->IsDone() || !record.www->Error().empty()) {
        if (engine::Web::Get().IsReachable()) return FailDownload(state, BundleState::Error::DownloadFailed);
        record.error = "NoInternet";
        return FailDownload(state, BundleState::Error::NoInternetConnection);
    }
    // Guarded, so that a listener that throws cannot keep the finished bundle in the queue.
    engine::Guarded(this, [&] { BundleCached(state.Bundle.Name); });
    RemoveFormQueueDownLoadList(state);
    // Nobody has asked for it to be loaded, so being cached is enough and no bundle is taken from
    // the request.
    if (!state.Requested) return Analytics::BundleDownloaded(state.Bundle.Name);
    if (!record.www->HasBundle()) {
        state.Www = nullptr;
        return FailDownload(state, BundleState::Error::InvalidBundle);
    }
    _idleTime = BusyIdleTime;
    // The state is set before the two calls below, so whatever they reach finds the bundle ready.
    state.SetReady(record.www->Bundle());
    BundleLoaded(state);
    BundleReady(state.Bundle.Name);
}

void Bundles::FailDownload(BundleState& state, BundleState::Error error) {
    state.SetLastError(error);
    Analytics::BundleDownloadError(state.Bundle.Name, AnalyticsTextOf(error));
}

engine::Routine Bundles::LoadIncludedAssetBundle(BundleState* state) {
    const std::string& name = state->Bundle.Name;
    if (TestController::Switches().showLog) engine::Log::Error("LoadIncludedAssetBundle{}", name);
    if (state->IsReady()) {
        AWAIT(engine::NextFrame());
        co_return;
    }

    // RemoveFromLoadingList erases one entry, so a second one would stay behind.
    if (!IsInLoadingList(*state)) _loadingList.push_back(state);
    const RequestHandle request =
        engine::BundleRequest::FromFile(IncludedBundlesPath() + engine::text::ToLower(name), name);
    TrackRequest(*state, std::make_shared<DebugWWW>(), request);
    state->Www = request;
    AWAIT(request);

    if (!request->HasBundle()) {
        // The state keeps no error and nothing retries by itself; the log says why the content is missing.
        engine::Log::Error("The included bundle {} cannot be loaded: {}", name,
                           request->Error().empty() ? "it is damaged" : request->Error());
    } else if (!state->AssetBundle) {
        if (TestController::Switches().showLog) engine::Log::Error("LoadIncludedAssetBundleDown{}", name);
        // Reached only if no bundle was set during the wait; one that was is kept.
        state->SetReady(request->Bundle());
        BundleLoaded(*state);
    }
    // Runs after a failure as well, or the bundle would stay in the loading list.
    RemoveFromLoadingList(*state);
}
