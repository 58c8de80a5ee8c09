#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Routine.h"

namespace engine {

class ContentSource;

/// One content file on its way to becoming an asset or a template.
struct ResourceFile {
    /// With its extension.
    std::string file;
    /// The last segment of its path, without the extension.
    std::string name;
    std::string bytes;
    /// Where it was read from, to read it again; it stays readable after it is unmounted.
    std::shared_ptr<const ContentSource> source;
    /// What the preparer of its extension made of the bytes ahead of the load, or null.
    std::shared_ptr<const void> prepared;

    /// Makes a part of the file loadable as "path#part". With no part it announces the result before the loader
    /// returns, so that references may run in a circle.
    void Publish(Authored& entity, std::string_view part = {}) const;
};

/// Content by path. A path has no extension unless it needs one to tell two files apart, and may end in "#part".
/// A file is loaded once; a bad one throws `ContentError`.
namespace Resources {

using Loader = Ref<Authored> (*)(const ResourceFile& file);

/// For a static initialiser: `const bool registered = Resources::RegisterLoader(".png", LoadTexture);`.
bool RegisterLoader(std::string extension, Loader loader);
/// Work on a file's bytes that its loader would do first, done ahead of the load on another thread: it touches
/// nothing else. May throw, which leaves the loader to meet the fault.
using Preparer = std::shared_ptr<const void> (*)(std::string_view bytes);
/// For a static initialiser, beside the extension's loader.
bool RegisterPreparer(std::string extension, Preparer preparer);

/// A later source's files hide an earlier one's.
void Mount(std::shared_ptr<const ContentSource> source);
/// Its files are seen only where no other source has them.
void MountBeneath(std::shared_ptr<const ContentSource> source);
/// What was loaded from it stays.
void Unmount(const ContentSource& source);

Authored* Load(std::string_view path, const Kind& kind);
/// The paths below a folder at any depth, sorted, with their extensions.
std::vector<std::string> FilesIn(std::string_view folder);
bool Exists(std::string_view path);
/// A file as it is, by its path with the extension.
std::optional<std::string> ReadFile(std::string_view file);

/// Destroys the assets of every loaded file whose assets are all reloadable (`Asset::IsReloadable`) and which no
/// `Ref` points at but the cache's own, so that a later load reads the file again. Templates and models stay, and so
/// does whatever they refer to. One pass: answers how many files it dropped.
size_t UnloadUnused();
/// Passes once now and once a frame until a pass drops nothing: what a dropped asset referred to is let go only at
/// the end of the frame, when its memory is freed.
Wait UnloadAllUnused();

/// Empty when there is no such resource. For a component type it is that component on the template's root.
template <class T>
Ref<T> Load(std::string_view path) {
    return dynamic_cast<T*>(Load(path, Kind::Of<T>()));
}

template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> loaded;
    for (const std::string& file : FilesIn(folder)) {
        if (Ref<T> resource = Load<T>(file)) loaded.push_back(resource);
    }
    return loaded;
}

}  // namespace Resources
}  // namespace engine
