/*
 * Takes built files back out of the output folder, groups them into bundles, and places one zip
 * archive per bundle and a manifest of them all. Pack goes through the recipes in order, splits
 * the files of each by bundle name and hands each share to PackOne, which asks the cache before it
 * zips. Files travel as digests, and their bytes are loaded only while an archive is being made.
 */
#include "bake/build/BundlePacker.h"

#include <fmt/format.h>
#include <fnmatch.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <deque>

#include "bake/build/SourceDigests.h"
#include "engine/core/Text.h"

namespace bake {
namespace {

constexpr std::string_view HostFolder = "1218/Android/Bundles/";
constexpr std::string_view SceneEnding = ".scene";
/// 1 January 1980, the first date of the format: the same files always give the same bytes.
constexpr zip_uint16_t FirstZipDate = 1 << 5 | 1;

/// The folder directly inside `parent` that holds the path; empty if there is none.
std::string SubfolderOf(const std::string& path, const std::string& parent) {
    // With the parent "maps", "maps/desert/a.mesh" has start 5 and end 11, which gives "desert".
    // "maps/a.mesh" has no second slash and gives nothing.
    const size_t start = parent.size() + 1;
    const size_t end = path.find('/', start);
    return path.starts_with(parent + '/') && end != std::string::npos ? path.substr(start, end - start) : "";
}

bool BelongsTo(const Recipe& recipe, const std::string& path) {
    // A recipe takes scenes or other files, but not both.
    if (path.ends_with(SceneEnding) != recipe.Bool("scenes", false)) return false;
    if (recipe.Has("each") && SubfolderOf(path, recipe.Text("each")).empty()) return false;
    return !recipe.Has("files") || std::ranges::any_of(recipe["files"].Items(), [&](const Recipe& pattern) {
        return fnmatch(pattern.Text().c_str(), path.c_str(), 0) == 0;
    });
}

// With "each", one recipe gives a bundle per subfolder: the name "map-*" and the folders desert
// and forest make "map-desert" and "map-forest".
std::map<std::string, Digests> SplitByName(const Recipe& recipe, const Digests& files) {
    std::map<std::string, Digests> bundles;
    for (const auto& file : files) {
        const std::string folder = SubfolderOf(file.first, recipe.Text("each", ""));
        bundles[engine::text::Replace(recipe.Text("name"), "*", folder)].insert(file);
    }
    return bundles;
}

/// A scene goes by its name, and anything else by its resource path.
engine::Json::Array AssetNamesOf(const Digests& files) {
    engine::Json::Array names;
    for (const auto& [file, digest] : files) {
        const std::string name =
            file.ends_with(SceneEnding) ? std::filesystem::path(file).stem().string() : file.substr(0, file.rfind('.'));
        // Files that differ only in their ending share a name, so "art/box.mesh" and "art/box.png"
        // are listed once as "art/box".
        if (std::ranges::count(names, engine::Json(name)) == 0) names.emplace_back(name);
    }
    return names;
}

void RequireZip(bool succeeded) {
    if (!succeeded) throw BakeError("cannot pack a bundle");
}

std::string BytesOf(zip_source_t* source) {
    zip_stat_t facts;
    // The size has to be known before reading, as it sets the length of the buffer.
    RequireZip(zip_source_stat(source, &facts) == 0 && zip_source_open(source) == 0);
    std::string bytes(facts.size, '\0');
    const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    // Catches a short read as well as the -1 of a failed one.
    RequireZip(count == std::ssize(bytes));
    return bytes;
}

}  // namespace

void BundlePacker::Pack(const std::vector<Recipe>& recipes) {
    if (recipes.empty()) return;
    engine::Json::Array entries;
    for (const Recipe& recipe : recipes) {
        recipe.AllowOnly({"baker", "name", "each", "files", "scenes", "remote"});
        // Matched files leave the output folder here, so later recipes cannot see them and Write
        // does not put them loose beside their bundle. The order of the recipes therefore decides
        // who gets a file.
        const Digests files = _out.TakeBack([&](const std::string& path) { return BelongsTo(recipe, path); });
        for (const auto& [name, share] : SplitByName(recipe, files)) entries.push_back(PackOne(recipe, name, share));
    }
    _out.Place("Bundles/Manifest", _cache.Store(engine::Json().Set("Bundles", entries).Dump()), recipes.front().File());
}

engine::Json BundlePacker::PackOne(const Recipe& recipe, const std::string& name, const Digests& files) {
    std::string key = fmt::format("bundle {}", SourceDigest("bake/build"));
    for (const auto& [path, digest] : files) key += fmt::format(" {} {}", path, digest);
    // The key already holds the path and digest of each file and the digest of the packer's own
    // sources. The outcome thus lists no inputs, and the empty digest function is not called; an
    // outcome with inputs would make it throw.
    const Outcome packed = _cache.Recall(key, {}, [&] {
        const std::string bytes = Zip(files);
        engine::Json facts;
        // Stored beside the archive, so that a recalled bundle gets its manifest entry without its
        // bytes being read again.
        facts.Set("Crc", crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()))
            .Set("Size", bytes.size());
        return Outcome{{}, {{"zip", _cache.Store(bytes)}, {"facts", _cache.Store(facts.Dump())}}};
    });

    // Without a host folder, remote bundles stay in the game too.
    const bool included = !_host || !recipe.Bool("remote", false);
    const std::string path = std::string(included ? "Bundles/" : HostFolder) + engine::text::ToLower(name);
    (included ? _out : *_host).Place(path, packed.outputs.at("zip"), recipe.File());

    const engine::Json facts = engine::Json::Parse(_cache.Load(packed.outputs.at("facts")));
    return engine::Json::Object{{"Name", name},
                                {"Crc", facts.At("Crc")},
                                {"Size", facts.At("Size")},
                                {"Included", included},
                                {"Preload", included},
                                {"IsScene", recipe.Bool("scenes", false)},
                                {"Assets", AssetNamesOf(files)},
                                {"Dependencies", engine::Json::Array()}};
}

std::string BundlePacker::Zip(const Digests& files) const {
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                     zip_discard);
    RequireZip(archive != nullptr);
    // The opened archive owns one reference to the source, and zip_close gives it up. This second
    // one keeps the buffer alive for BytesOf. It comes after the check because a failed open takes
    // no reference.
    zip_source_keep(memory.get());

    // The archive reads these only when it is closed.
    std::deque<std::string> contents;
    for (const auto& [path, digest] : files) {
        // A deque does not move its elements as it grows, so the pointers given to libzip stay
        // valid.
        const std::string& bytes = contents.emplace_back(_cache.Load(digest));
        zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), path.c_str(), source, ZIP_FL_ENC_UTF_8);
        // Stored as they are: packing then costs no more than copying, and neither does loading.
        RequireZip(index >= 0 && zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0) == 0 &&
                   zip_file_set_dostime(archive.get(), index, 0, FirstZipDate, 0) == 0);
    }
    RequireZip(zip_close(archive.get()) == 0);
    // A successful zip_close has freed the archive, so the deleter must not discard it again. When
    // closing fails, the line above throws and the deleter still does its work.
    static_cast<void>(archive.release());
    return BytesOf(memory.get());
}

}  // namespace bake
