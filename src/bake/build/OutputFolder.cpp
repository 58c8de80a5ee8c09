/*
 * Collects in memory which file goes where, then brings the folder on disk in line with that.
 * Place and DigestAt take the lock and may run in parallel; TakeBack, Write and RemoveStale do
 * not, and need a time when nobody places files. The ledger keeps a stamp for each file written,
 * which lets Write skip unchanged files and tells RemoveStale which ones came from here.
 */
#include "bake/build/OutputFolder.h"

#include "bake/build/Disk.h"
#include "bake/frame/Recipe.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace bake {

namespace {

/// Beside the folder, so that the folder holds content alone.
std::filesystem::path LedgerOf(const std::filesystem::path& folder) {
    return folder.string() + ".ledger";
}

bool StaysInside(const std::filesystem::path& path) {
    // "maps/a.json" passes; "/a.json", "../a.json", "maps/../a.json" and "maps/" do not. An empty
    // path has no filename, so begin() is not read for it.
    return path.is_relative() && path.has_filename() && path == path.lexically_normal() && *path.begin() != "..";
}

}  // namespace

OutputFolder::OutputFolder(std::filesystem::path folder, const Cache& cache)
    : _folder(std::move(folder)), _cache(cache) {
    std::filesystem::create_directories(_folder);
    // Needs the folder to exist. It also drops a closing slash, with which the ledger's name would
    // fall inside the folder.
    _folder = std::filesystem::canonical(_folder);
    try {
        nlohmann::json::parse(ReadWholeFile(LedgerOf(_folder)).value_or("{}")).get_to(_stamps);
    } catch (const nlohmann::json::exception&) {
        // Without stamps all placed files are written again, and RemoveStale no longer knows those
        // of earlier runs.
        _stamps.clear();
    }
}

void OutputFolder::Place(const std::string& path, const std::string& digest, const std::string& source) {
    if (!StaysInside(path))
        throw BakeError(fmt::format("{}: \"{}\" is not a plain path inside the content folder", source, path));

    const std::scoped_lock lock(_mutex);
    // The first to place a path keeps it, and a second is an error even with the same bytes.
    if (const auto [earlier, isNew] = _placed.emplace(path, Placed{digest, source}); !isNew)
        throw BakeError(fmt::format("{}: \"{}\" is also written by {}", source, path, earlier->second.source));
}

Digests OutputFolder::TakeBack(const std::function<bool(const std::string& path)>& picks) {
    Digests taken;
    std::erase_if(_placed, [&](const auto& entry) {
        // Paths are unique, so emplace succeeds for each picked file, and the entry is erased once
        // its digest is copied.
        return picks(entry.first) && taken.emplace(entry.first, entry.second.digest).second;
    });
    return taken;
}

void OutputFolder::Write() {
    for (const auto& [path, placed] : _placed) {
        // A file that was edited or deleted by hand has another size or time and is written again,
        // as is one with a new digest.
        if (_stamps[path] == StampOf(path, placed.digest)) continue;
        ReplaceFile(_folder / path, _cache.Load(placed.digest));
        // Taken after writing, since the stamp includes the new file's time.
        _stamps[path] = StampOf(path, placed.digest);
    }
}

std::string OutputFolder::DigestAt(const std::string& path) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _placed.find(path);
    return found == _placed.end() ? "" : found->second.digest;
}

void OutputFolder::RemoveStale() {
    std::erase_if(_stamps, [&](const auto& stamp) {
        if (_placed.contains(stamp.first)) return false;
        // Removing a folder fails while it holds anything, which ends the climb.
        std::error_code ignored;
        // For "maps/old/a.bin" this removes the file, then maps/old and maps if they are empty.
        // The climb stops at the empty path, before the output folder itself.
        std::filesystem::path path = stamp.first;
        while (StaysInside(path) && std::filesystem::remove(_folder / path, ignored)) path = path.parent_path();
        return true;
    });
}

void OutputFolder::SaveLedger() const {
    ReplaceFile(LedgerOf(_folder), nlohmann::json(_stamps).dump());
}

std::string OutputFolder::StampOf(const std::string& path, const std::string& digest) const {
    // Keeps a missing file from throwing; it gives a size and time that match no file on disk.
    std::error_code missing;
    const auto size = std::filesystem::file_size(_folder / path, missing);
    const auto time = std::filesystem::last_write_time(_folder / path, missing);
    return fmt::format("{} {} {}", digest, size, time.time_since_epoch().count());
}

}  // namespace bake
