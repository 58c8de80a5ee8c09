/*
 * Fronts the resource cache in the world state with free functions; only the two registrations go
 * to static functions of the cache class. Listing, existence checks and raw reads consult the
 * cache's view of mounted files and never call Load. UnloadAllUnused repeats the single pass of
 * UnloadUnused over several frames.
 */
#include "engine/scene/Resources.h"

#include "engine/core/Log.h"
#include "engine/scene/ContentSource.h"
#include "engine/scene/internal/WorldState.h"

namespace engine {

void ResourceFile::Publish(Authored& entity, std::string_view part) const {
    // Part "Body" of "a/b.glb" is published as "a/b.glb#Body", and an empty part as "a/b.glb"
    // itself.
    State().resources.Publish(part.empty() ? file : fmt::format("{}#{}", file, part), entity);
}

namespace Resources {

bool RegisterLoader(std::string extension, Loader loader) {
    return ResourceCache::RegisterLoader(std::move(extension), loader);
}

bool RegisterPreparer(std::string extension, Preparer preparer) {
    return ResourceCache::RegisterPreparer(std::move(extension), preparer);
}

void Mount(std::shared_ptr<const ContentSource> source) {
    State().resources.Mount(std::move(source));
}

void MountBeneath(std::shared_ptr<const ContentSource> source) {
    State().resources.MountBeneath(std::move(source));
}

void Unmount(const ContentSource& source) {
    State().resources.Unmount(source);
}

Authored* Load(std::string_view path, const Kind& kind) {
    return State().resources.Load(path, kind);
}

std::vector<std::string> FilesIn(std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps folder "ui" from matching "uikit/a.png". An empty folder stays an empty
    // prefix, which lists every file.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    const ResourceCache::FileIndex& index = State().resources.Files();
    std::vector<std::string> files;
    // The index is sorted, so paths sharing the prefix lie together and the walk ends at the first
    // one without it.
    for (auto entry = index.lower_bound(prefix); entry != index.end() && entry->first.starts_with(prefix); ++entry) {
        files.push_back(entry->first);
    }
    return files;
}

bool Exists(std::string_view path) {
    return !State().resources.FilesFor(path).empty();
}

std::optional<std::string> ReadFile(std::string_view file) {
    const ResourceCache::FileIndex& index = State().resources.Files();
    const auto entry = index.find(file);
    return entry != index.end() ? std::optional(entry->second->Read(entry->first)) : std::nullopt;
}

size_t UnloadUnused() {
    return State().resources.UnloadUnused();
}

Wait UnloadAllUnused() {
    // After a pass that dropped something, the next waits until a whole frame has ended, whose end freed the memory:
    // the pass may have run inside a frame or between two.
    return Until([droppedInFrame = std::optional<int>(), dropped = size_t(0)]() mutable {
        const int frame = State().clock.frame;
        // After a drop in frame 10, frames 10 and 11 are refused and the next pass runs in frame
        // 12.
        if (droppedInFrame && frame <= *droppedInFrame + 1) return false;
        const size_t now = UnloadUnused();
        if (now == 0) {
            Log::Info("Unloaded {} files that nothing used", dropped);
            return true;
        }
        dropped += now;
        droppedInFrame = frame;
        return false;
    });
}

}  // namespace Resources
}  // namespace engine
