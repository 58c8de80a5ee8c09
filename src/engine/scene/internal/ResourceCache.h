#pragma once

#include <future>
#include <map>

#include "engine/core/Json.h"
#include "engine/scene/Resources.h"

namespace engine {

struct FieldOverride {
    std::string typeName;
    Json fields;
};

/// The mounted files and what has been loaded from them.
class ResourceCache {
public:
    using FileIndex = std::map<std::string, const ContentSource*, std::less<>>;

    static bool RegisterLoader(std::string extension, Resources::Loader loader);
    static bool RegisterPreparer(std::string extension, Resources::Preparer preparer);

    void Mount(std::shared_ptr<const ContentSource> source);
    void MountBeneath(std::shared_ptr<const ContentSource> source);
    void Unmount(const ContentSource& source);
    const FileIndex& Files() const { return _files; }
    /// The loadable files that a path may mean, templates and assets first.
    std::vector<std::string> FilesFor(std::string_view path) const;

    Authored* Load(std::string_view path, const Kind& kind);
    /// The files with a preparer that strings of the document name as a load would take them.
    std::vector<std::string> PreparableFilesNamedIn(const Json& document) const;
    /// Reads and prepares the files not loaded yet, each on a thread of its own, for their loads to take. `reason`
    /// names what they are for.
    void ReadAhead(const std::vector<std::string>& files, const std::string& reason);
    /// Lets go of what was read ahead for that reason and not taken by a load.
    void ForgetReadAhead(std::string_view reason);
    /// Lets go of what was read ahead for any other reason.
    void ForgetReadAheadBut(std::string_view reason);
    void Publish(std::string key, Authored& entity) { _loaded[std::move(key)] = entity; }
    bool IsBeingRead(const Authored& entity) const;
    /// The innermost file that is being read, or "" outside any.
    std::string FileBeingRead() const { return _beingRead.empty() ? std::string() : _beingRead.back(); }

    /// Runs `read` as the reading of that file: its errors name the file, and assets are enabled only when the
    /// outermost read has ended.
    void Reading(const std::string& file, const std::function<void()>& read);
    void EnableWhenLoaded(Asset& asset);
    /// Destroys an asset of a file that turned out to be bad.
    void Discard(Asset& asset);
    /// Destroys the assets of every file whose assets are all reloadable and referred to by the cache alone, and
    /// forgets them, so that a later load reads the file again. Answers how many files it dropped.
    size_t UnloadUnused();

private:
    struct ReadAheadFile {
        std::string bytes;
        std::shared_ptr<const void> prepared;
    };
    struct Ahead {
        std::shared_ptr<const ContentSource> from;
        std::string reason;
        std::future<ReadAheadFile> done;
    };

    Authored* Loaded(const std::string& key) const;
    /// The file's bytes, and what was prepared of them if it was read ahead from the source it is mounted from.
    ReadAheadFile Take(const std::string& file, const ContentSource& from);
    Authored* LoadFile(const std::string& file);
    void EnableLoadedAssets();
    void Drop(const std::string& file);

    std::vector<std::shared_ptr<const ContentSource>> _sources;
    FileIndex _files;
    /// By file, or by file + "#" + part.
    std::map<std::string, Ref<Authored>> _loaded;
    std::vector<std::string> _beingRead;
    std::vector<Ref<Asset>> _toEnable;
    std::map<std::string, Ahead, std::less<>> _ahead;
};

}  // namespace engine
