#pragma once

#include "engine/bundles/ContentBundle.h"
#include "engine/services/Web.h"

namespace engine {

/// Fetches one bundle. It is never done in the frame that started it.
class BundleRequest {
public:
    /// From the cache when that holds the version, else from the address and into the cache.
    static std::shared_ptr<BundleRequest> FromCacheOrDownload(const std::string& url, const std::string& name,
                                                              int version);
    /// From a file installed with the game.
    static std::shared_ptr<BundleRequest> FromFile(const std::string& path, const std::string& name);

    bool IsDone();
    float Progress();
    /// Empty unless the bytes could not be fetched, were damaged or could not be stored.
    const std::string& Error() const { return _error; }
    bool IsDownload() const { return static_cast<bool>(_download); }
    /// False after an error, and when a file that was in place before does not open as a bundle.
    bool HasBundle() { return IsDone() && _files; }
    /// Loads it, once. Null without one.
    std::shared_ptr<ContentBundle> Bundle();

    /// Ends a running download.
    void Dispose();

private:
    BundleRequest(std::string name, std::string file);

    void FinishDownload();
    void OpenFile();

    std::string _name;
    std::string _file;
    int _version = 0;
    int _startFrame;
    WebRequest _download;
    bool _done = false;
    std::string _error;
    std::shared_ptr<const ContentSource> _files;
    std::shared_ptr<ContentBundle> _bundle;
};

}  // namespace engine
