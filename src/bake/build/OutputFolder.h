#pragma once

#include "bake/build/Cache.h"

#include <mutex>

namespace bake {

/// The built content. It rewrites only files that differ, and removes those that it wrote once and nothing gives now.
class OutputFolder {
public:
    OutputFolder(std::filesystem::path folder, const Cache& cache);

    /// Notes that the cached bytes belong at a path. Two sources that give the same path are an error.
    void Place(const std::string& path, const std::string& digest, const std::string& source);

    /// Of what this build has placed there so far; empty if nothing.
    std::string DigestAt(const std::string& path) const;

    /// Withdraws the placed files that the test picks.
    Digests TakeBack(const std::function<bool(const std::string& path)>& picks);

    /// Writes what has been placed.
    void Write();
    void RemoveStale();
    /// Saves the list of what was written, for the next build.
    void SaveLedger() const;

private:
    /// The digest with the file's size and time, which show whether someone else has changed it since.
    std::string StampOf(const std::string& path, const std::string& digest) const;

    struct Placed {
        std::string digest;
        std::string source;
    };

    std::filesystem::path _folder;
    const Cache& _cache;
    mutable std::mutex _mutex;
    std::map<std::string, Placed> _placed;
    std::map<std::string, std::string> _stamps;
};

}  // namespace bake
