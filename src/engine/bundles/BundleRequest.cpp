/*
 * Brings a bundle from a download, the cache or an installed file to an open archive, driven by
 * callers that poll. The `IsDone` call that first finds the request ready also does the remaining
 * work on the caller's thread: it checks and stores a download, then opens the file. A download is
 * opened from its place in the cache, so all three ways end in `OpenFile`.
 */
#include "engine/bundles/BundleRequest.h"

#include "engine/bundles/BundleCache.h"
#include "engine/bundles/ZipContent.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/services/FileSystem.h"

namespace engine {
namespace {

/// Only a backstop: callers watch the progress and give up sooner.
constexpr float BundleTimeoutSeconds = 300;

}  // namespace

BundleRequest::BundleRequest(std::string name, std::string file)
    : _name(std::move(name)), _file(std::move(file)), _startFrame(Time::FrameCount()) {
    if (!path::StaysInside(_name)) _error = "the bundle's name leaves its folder";
}

std::shared_ptr<BundleRequest> BundleRequest::FromCacheOrDownload(const std::string& url, const std::string& name,
                                                                  int version) {
    std::shared_ptr<BundleRequest> request(new BundleRequest(name, BundleCache::FileOf(name, version)));
    request->_version = version;
    // A refused name starts no download; its error waits until `IsDone` reports the request as
    // finished.
    if (request->_error.empty() && !BundleCache::Contains(name, version)) {
        request->_download = WebRequest(WebQuery{.url = url, .timeoutSeconds = BundleTimeoutSeconds});
    }
    return request;
}

std::shared_ptr<BundleRequest> BundleRequest::FromFile(const std::string& path, const std::string& name) {
    return std::shared_ptr<BundleRequest>(new BundleRequest(name, path));
}

bool BundleRequest::IsDone() {
    // A request without a download passes here too, which relies on an empty `WebRequest` counting
    // as done.
    if (_done || Time::FrameCount() == _startFrame || !_download.IsDone()) return _done;
    // Set before the work, so that a failure is final and the file is not opened again by the next
    // poll.
    _done = true;
    if (!_error.empty()) return true;
    try {
        _download ? FinishDownload() : OpenFile();
    } catch (const FileError& error) {
        _error = error.what();
    }
    return true;
}

float BundleRequest::Progress() {
    // A request that ended without a bundle goes back to 0, so progress alone does not tell that
    // it is over.
    if (IsDone()) return _files ? 1 : 0;
    // All bytes may be here while the answer is still to be checked.
    constexpr float AlmostAll = 0.999f;
    return _download ? std::min(_download.Progress(), AlmostAll) : 0;
}

std::shared_ptr<ContentBundle> BundleRequest::Bundle() {
    // Making the bundle mounts its files, so that waits for the first call here; later calls
    // return the same one.
    if (HasBundle() && !_bundle) _bundle = std::make_shared<ContentBundle>(_name, _files);
    return _bundle;
}

void BundleRequest::Dispose() {
    if (!_download.IsDone()) _download.Abort();
}

void BundleRequest::FinishDownload() {
    _error = _download.Error();
    if (!_error.empty()) return;
    // A cut or garbled transfer is a failed download, tried again like any other.
    if (!ZipContent::IsSound(_download.Text())) {
        _error = "the download is damaged";
        return Log::Error("The download of bundle {} is damaged", _name);
    }
    // Must come before `OpenFile`, which reads the stored file. A `FileError` from either ends up
    // in `_error` through `IsDone`.
    BundleCache::Store(_name, _version, _download.Text());
    OpenFile();
}

void BundleRequest::OpenFile() {
    if (!FileSystem::Get().FileExists(_file)) throw FileError("there is no file " + _file);
    try {
        _files = std::make_shared<ZipContent>(_file);
    } catch (const std::runtime_error& error) {
        // Only logged: `Error` stays empty, and the caller learns of it from `HasBundle` being
        // false.
        Log::Error("Bundle {} is damaged: {}", _name, error.what());
    }
}

}  // namespace engine
