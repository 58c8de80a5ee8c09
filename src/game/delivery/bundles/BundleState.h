#pragma once

#include <memory>

#include "game/delivery/bundles/BundleManifest.h"

namespace engine {
class BundleRequest;
class ContentBundle;
}  // namespace engine

/// Where one bundle of the manifest stands. Its times are real seconds since start-up.
class BundleState {
public:
    enum class Status { Unknown, Downloading, Cached, Loading, Ready };
    enum class Error { None, NoInternetConnection, DownloadFailed, InvalidBundle };

    explicit BundleState(const BundleManifest::Bundle& bundle) : Bundle(bundle) {}

    Error LastError() const { return _lastError; }
    /// Any value, also `None`, starts the wait before the next try.
    void SetLastError(Error error);
    bool Waiting() const;

    bool IsReady() const;
    bool IsCached() const;
    bool IsLoading();
    bool IsDownloading() const { return !IsCached() && Www; }
    Status CurrentStatus();
    int64_t AvailableSize() const;

    void Touch();
    /// Null keeps the bundle that it holds.
    void SetReady(std::shared_ptr<engine::ContentBundle> assetBundle);
    /// Objects already taken from the bundle stay.
    void Unload();
    void SetEditorShader() {}

    const BundleManifest::Bundle& Bundle;
    /// The request that is downloading or loading it.
    std::shared_ptr<engine::BundleRequest> Www;
    /// Someone wants it loaded, not only cached.
    bool Requested = false;
    std::shared_ptr<engine::ContentBundle> AssetBundle;
    double LastUseTime = 0;

private:
    Error _lastError = Error::None;
    double _lastTryTime = 0;
};
