/*
 * Maps resource paths to mounted files, and files to the entities loaded from them. Load picks
 * candidates with FilesFor; LoadFile gets the bytes through Take and hands them to the loader for
 * the extension, while Reading keeps the stack of files under way. _loaded holds a file's main
 * entity under the file name, and Load looks up named parts under the file name plus "#" and the
 * part. Queued assets get OnEnable only after the outermost read has ended. ReadAhead can fetch
 * and prepare bytes on other threads beforehand.
 */
#include "engine/scene/internal/ResourceCache.h"

#include <filesystem>
#include <functional>

#include "engine/scene/ContentSource.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/internal/ContentReader.h"

namespace engine {
namespace {

Ref<Authored> LoadTemplateFile(const ResourceFile& file) {
    return ContentReader(&file).ReadTemplate(Json::Parse(file.bytes));
}

Ref<Authored> LoadAssetFile(const ResourceFile& file) {
    return ContentReader(&file).ReadAsset(Json::Parse(file.bytes));
}

Ref<Authored> LoadTextFile(const ResourceFile& file) {
    return CreateAsset<TextAsset>(file.bytes);
}

std::map<std::string, Resources::Loader, std::less<>>& Loaders() {
    // Built on the first call, so loaders can be registered even while other static objects are
    // being initialized.
    static std::map<std::string, Resources::Loader, std::less<>> loaders = {
        {".template", LoadTemplateFile}, {".asset", LoadAssetFile}, {".txt", LoadTextFile},
        {".json", LoadTextFile},         {".csv", LoadTextFile},    {".bytes", LoadTextFile}};
    return loaders;
}

std::map<std::string, Resources::Preparer, std::less<>>& Preparers() {
    static std::map<std::string, Resources::Preparer, std::less<>> preparers;
    return preparers;
}

/// Every string of a JSON document.
void VisitStrings(const Json& json, const std::function<void(const std::string&)>& visit) {
    if (json.IsString()) visit(json.AsString());
    if (json.IsArray()) {
        for (const Json& item : json.Items()) VisitStrings(item, visit);
    }
    if (json.IsObject()) {
        // Member names are not visited, only their values.
        for (const auto& [key, value] : json.Members()) VisitStrings(value, visit);
    }
}

std::string_view ExtensionOf(std::string_view file) {
    // Without a dot, rfind gives npos, which min turns into the size, so the result is empty
    // instead of substr throwing.
    return file.substr(std::min(file.rfind('.'), file.size()));
}

std::string_view FileOfKey(std::string_view key) {
    // "ui/theme.asset#Red" gives "ui/theme.asset"; a key without '#' is returned whole.
    return key.substr(0, key.find('#'));
}

/// Whether the cache's own references are the only ones. A template is a tree whose parts refer to one another, so
/// it is never found unused; nor is data that keeps run-time state.
bool HeldByCacheAlone(const Authored& entity, uint32_t cacheReferences) {
    const auto* asset = dynamic_cast<const Asset*>(&entity);
    return asset && asset->IsReloadable() && entity.ReferenceCount() == cacheReferences;
}

}  // namespace

bool ResourceCache::RegisterLoader(std::string extension, Resources::Loader loader) {
    // The first registration of an extension stays; a second one changes nothing and returns
    // false.
    return Loaders().emplace(std::move(extension), loader).second;
}

bool ResourceCache::RegisterPreparer(std::string extension, Resources::Preparer preparer) {
    return Preparers().emplace(std::move(extension), preparer).second;
}

void ResourceCache::Mount(std::shared_ptr<const ContentSource> source) {
    // A source mounted later hides files of the same name in earlier ones.
    for (std::string& file : source->Files()) _files[std::move(file)] = source.get();
    _sources.push_back(std::move(source));
}

void ResourceCache::MountBeneath(std::shared_ptr<const ContentSource> source) {
    // try_emplace keeps the entries already there, so this source only fills gaps. It goes to the
    // front of _sources to keep that order of precedence for Unmount.
    for (std::string& file : source->Files()) _files.try_emplace(std::move(file), source.get());
    _sources.insert(_sources.begin(), std::move(source));
}

void ResourceCache::Unmount(const ContentSource& source) {
    // Rebuilt from the remaining sources in their order, so that files the removed source had
    // hidden show up again. Entities already loaded stay in _loaded.
    _files.clear();
    for (auto& other : std::exchange(_sources, {})) {
        if (other.get() != &source) Mount(std::move(other));
    }
}

std::vector<std::string> ResourceCache::FilesFor(std::string_view path) const {
    // A path that already carries a known extension names exactly one file.
    if (_files.contains(path) && Loaders().contains(ExtensionOf(path))) return {std::string(path)};
    std::vector<std::string> files;
    const std::string prefix = std::string(path) + ".";
    for (auto entry = _files.lower_bound(prefix); entry != _files.end() && entry->first.starts_with(prefix); ++entry) {
        // All that follows the path must be a registered extension: "hero" finds "hero.txt", but
        // not "hero.old.txt" unless ".old.txt" is registered.
        if (Loaders().contains(std::string_view(entry->first).substr(path.size()))) files.push_back(entry->first);
    }
    // Templates and assets come before plain data, each group in name order: of "hero.json" and
    // "hero.template", the template is tried first.
    std::ranges::stable_partition(
        files, [](const std::string& file) { return file.ends_with(".template") || file.ends_with(".asset"); });
    return files;
}

Authored* ResourceCache::Load(std::string_view path, const Kind& kind) {
    const size_t hash = path.find('#');
    for (const std::string& file : FilesFor(path.substr(0, hash))) {
        Authored* resource = LoadFile(file);
        // The file must be loaded first, as reading it is what can publish the part.
        // "ui/theme#Red" found in "ui/theme.asset" is looked up as "ui/theme.asset#Red".
        if (hash != std::string_view::npos) resource = Loaded(file + std::string(path.substr(hash)));
        // An entity of the wrong kind does not end the search; the next file of that path may fit.
        if (Authored* fitting = reflecting::Adapt(resource, kind)) return fitting;
    }
    return nullptr;
}

bool ResourceCache::IsBeingRead(const Authored& entity) const {
    // Looks only under plain file names, so a named part of a file being read does not count.
    return std::ranges::any_of(_beingRead, [&](const std::string& file) { return Loaded(file) == &entity; });
}

void ResourceCache::Reading(const std::string& file, const std::function<void()>& read) {
    _beingRead.push_back(file);
    try {
        read();
    } catch (const std::exception& error) {
        // The file must leave the stack before EnableLoadedAssets, which does nothing while any
        // file is on it. Assets queued by other reads still get enabled although this one failed.
        _beingRead.pop_back();
        _loaded.erase(file);
        EnableLoadedAssets();
        throw ContentError(file + ": " + error.what());
    }
    _beingRead.pop_back();
    EnableLoadedAssets();
}

void ResourceCache::EnableWhenLoaded(Asset& asset) {
    _toEnable.emplace_back(asset);
    EnableLoadedAssets();
}

void ResourceCache::Discard(Asset& asset) {
    // Taken off the queue first, so that a discarded asset is not enabled later.
    std::erase(_toEnable, &asset);
    DestroyNow(&asset);
}

size_t ResourceCache::UnloadUnused() {
    // A file half read may hold references that are not yet counted as its own.
    if (!_beingRead.empty()) return 0;
    std::map<const Authored*, uint32_t> cacheReferences;
    std::map<std::string_view, std::vector<const Authored*>> byFile;
    for (const auto& [key, entity] : _loaded) {
        if (!entity) continue;
        // One entity can be cached under several keys. With two keys and a reference count of 2 it
        // is unused; a count of 3 means someone else holds it.
        ++cacheReferences[entity.Get()];
        byFile[FileOfKey(key)].push_back(entity.Get());
    }
    std::vector<std::string> unused;
    for (const auto& [file, entities] : byFile) {
        const auto isUnused = [&](const Authored* entity) {
            return HeldByCacheAlone(*entity, cacheReferences[entity]);
        };
        // One entity in use keeps its whole file loaded. The names are copied, because the views
        // point into keys that Drop erases.
        if (std::ranges::all_of(entities, isUnused)) unused.emplace_back(file);
    }
    for (const std::string& file : unused) Drop(file);
    return unused.size();
}

void ResourceCache::Drop(const std::string& file) {
    // Collected without duplicates before the keys go, so that each entity is destroyed once.
    std::vector<Authored*> entities;
    for (const auto& [key, entity] : _loaded) {
        if (FileOfKey(key) == file && entity && std::ranges::count(entities, entity.Get()) == 0)
            entities.push_back(entity);
    }
    // Every key of those entities goes, also one under another file, so that none is left pointing at a destroyed one.
    std::erase_if(_loaded, [&](const auto& entry) {
        return FileOfKey(entry.first) == file || std::ranges::count(entities, entry.second.Get()) > 0;
    });
    for (Authored* entity : entities) DestroyNow(entity);
}

Authored* ResourceCache::Loaded(const std::string& key) const {
    const auto entry = _loaded.find(key);
    // Also null when the entity has been destroyed and its reference emptied, which makes LoadFile
    // read the file again.
    return entry != _loaded.end() ? entry->second.Get() : nullptr;
}

Authored* ResourceCache::LoadFile(const std::string& file) {
    if (Authored* loaded = Loaded(file)) return loaded;
    // Checked after the lookup, so a file that refers back to an entity already in _loaded gets
    // it, and only one with nothing there yet is refused.
    if (std::ranges::count(_beingRead, file) > 0) throw ContentError(file + " contains itself");
    Reading(file, [&] {
        const ContentSource* from = _files.at(file);
        // _files holds bare pointers; the shared one is looked up so that the ResourceFile can
        // share ownership of its source.
        const auto owner = std::ranges::find_if(_sources, [&](const auto& source) { return source.get() == from; });
        ReadAheadFile read = Take(file, *from);
        const ResourceFile source{file, std::filesystem::path(file).stem(), std::move(read.bytes), *owner,
                                  std::move(read.prepared)};
        const Ref<Authored> resource = Loaders().find(ExtensionOf(file))->second(source);
        // An asset without a name takes the file's stem: "ui/theme.asset" becomes "theme".
        if (const auto asset = resource.As<Asset>(); asset && asset->AssetName().empty())
            asset->SetAssetName(source.name);
        _loaded[file] = resource;
    });
    return Loaded(file);
}

std::vector<std::string> ResourceCache::PreparableFilesNamedIn(const Json& document) const {
    std::vector<std::string> files;
    VisitStrings(document, [&](const std::string& text) {
        // "@ui/theme#Red" is looked up as "ui/theme". Any string is tried, and one that names no
        // file yields no candidates.
        const std::string_view path = FileOfKey(std::string_view(text).substr(text.starts_with('@') ? 1 : 0));
        if (path.empty()) return;
        // The file that a load of the path reads first.
        const std::vector<std::string> named = FilesFor(path);
        if (!named.empty() && Preparers().contains(ExtensionOf(named.front())) &&
            std::ranges::count(files, named.front()) == 0)
            files.push_back(named.front());
    });
    return files;
}

void ResourceCache::ReadAhead(const std::vector<std::string>& files, const std::string& reason) {
    for (const std::string& file : files) {
        const auto preparer = Preparers().find(ExtensionOf(file));
        // A file already on its way keeps its first reason, and only that reason decides when it
        // is forgotten.
        if (preparer == Preparers().end() || Loaded(file) || _ahead.contains(file) || !_files.contains(file)) continue;
        const ContentSource* from = _files.at(file);
        const auto owner = std::ranges::find_if(_sources, [&](const auto& source) { return source.get() == from; });
        const Resources::Preparer prepare = preparer->second;
        // The task holds the source by shared pointer, so unmounting cannot end it during the
        // read. Read and the preparer run on another thread and must allow that. An exception from
        // Read is kept in the future until Take asks for it.
        _ahead[file] = {*owner, reason, std::async(std::launch::async, [source = *owner, file, prepare] {
                            ReadAheadFile read{source->Read(file), nullptr};
                            try {
                                read.prepared = prepare(read.bytes);
                            } catch (const std::exception&) {
                                // The load meets the fault again and tells it.
                            }
                            return read;
                        })};
    }
}

void ResourceCache::ForgetReadAhead(std::string_view reason) {
    // Erasing an entry whose task still runs waits for it, as the destructor of a future from
    // std::async blocks.
    std::erase_if(_ahead, [&](const auto& entry) { return entry.second.reason == reason; });
}

void ResourceCache::ForgetReadAheadBut(std::string_view reason) {
    std::erase_if(_ahead, [&](const auto& entry) { return entry.second.reason != reason; });
}

ResourceCache::ReadAheadFile ResourceCache::Take(const std::string& file, const ContentSource& from) {
    const auto ahead = _ahead.find(file);
    if (ahead != _ahead.end()) {
        // Moved out and erased, so that a result is used once and a later load reads the file
        // anew.
        Ahead taken = std::move(ahead->second);
        _ahead.erase(ahead);
        try {
            // Read from a source since hidden, it may not be the file that is loaded now.
            if (taken.from.get() == &from) return taken.done.get();
        } catch (const std::exception&) {
            // Read again below, so that the fault is met where it is told.
        }
    }
    // With no prepared data, the loader has to work from the bytes alone.
    return {from.Read(file), nullptr};
}

void ResourceCache::EnableLoadedAssets() {
    if (!_beingRead.empty()) return;
    // OnEnable may load further assets and queue them, so the list is emptied before the loop. An
    // asset destroyed since it was queued is skipped.
    for (const auto& asset : std::exchange(_toEnable, {})) {
        if (asset) Guarded(asset, [&] { asset->OnEnable(); });
    }
}

}  // namespace engine
