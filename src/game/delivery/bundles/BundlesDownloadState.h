#pragma once

#include <cstdint>

/// How far a group of bundles has come.
struct BundlesDownloadState {
    enum class Status {
        Cached = 0,
        Downloading = 1,
        ErrorNoInternetConnection = -1,
        ErrorDownloadFailed = -2,
        ErrorNoBundles = -3
    };

    bool IsError() const { return CurrentStatus < Status::Cached; }
    /// An empty group is complete.
    float Progress() const {
        return TotalSize == 0 ? 1 : static_cast<float>(AvailableSize) / static_cast<float>(TotalSize);
    }

    Status CurrentStatus = Status::Cached;
    int64_t AvailableSize = 0;
    int64_t TotalSize = 0;
};
