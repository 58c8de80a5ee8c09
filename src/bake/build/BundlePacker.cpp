#include "bake/build/BundlePacker.h"

#include <fmt/format.h>
#include <fnmatch.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <deque>
#include <nlohmann/json.hpp>

#include "bake/build/SourceDigests.h"
#include "engine/core/Text.h"

namespace bake {
namespace {

constexpr std::string_view HostFolder = "1218/Android/Bundles/";
constexpr std::string_view SceneEnding = ".scene";
/// 1 January 1980, the first date of the format: the same files always give the same bytes.
constexpr zip_uint16_t FirstZipDate = 1 << 5 | 1;

bool BelongsTo(const Recipe& recipe, const std::string& path) {
    if (path.ends_with(SceneEnding) != recipe.Bool("scenes", false)) return false;
    return std::ranges::any_of(recipe["files"].Items(), [&](const Recipe& pattern) {
        return fnmatch(pattern.Text().c_str(), path.c_str(), 0) == 0;
    });
}

/// A scene goes by its name, and anything else by its resource path.
std::vector<std::string> AssetNamesOf(const Digests& files) {
    std::vector<std::string> names;
    for (const auto& [file, digest] : files) {
        const std::string name =
            file.ends_with(SceneEnding) ? std::filesystem::path(file).stem().string() : file.substr(0, file.rfind('.'));
        if (std::ranges::count(names, name) == 0) names.push_back(name);
    }
    return names;
}

void RequireZip(bool succeeded) {
    if (!succeeded) throw BakeError("cannot pack a bundle");
}

std::string BytesOf(zip_source_t* source) {
    zip_stat_t facts;
    RequireZip(zip_source_stat(source, &facts) == 0 && zip_source_open(source) == 0);
    std::string bytes(facts.size, '\0');
    const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    RequireZip(count == std::ssize(bytes));
    return bytes;
}

}  // namespace

void BundlePacker::Pack(const std::vector<Recipe>& recipes) {
    if (recipes.empty()) return;
    auto entries = nlohmann::ordered_json::array();
    for (const Recipe& recipe : recipes) {
        recipe.AllowOnly({"baker", "name", "files", "scenes", "remote", "preload"});
        const Digests files = _out.TakeBack([&](const std::string& path) { return BelongsTo(recipe, path); });
        if (files.empty()) continue;

        const std::string key = fmt::format("bundle {} {}", SourceDigest("bake/build"), nlohmann::json(files).dump());
        const Outcome packed = _cache.Recall(key, {}, [&] {
            const std::string bytes = Zip(files);
            const nlohmann::json facts{{"Crc", crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size())},
                                       {"Size", bytes.size()}};
            return Outcome{{}, {{"zip", _cache.Store(bytes)}, {"facts", _cache.Store(facts.dump())}}};
        });

        const bool included = !_host || !recipe.Bool("remote", false);
        const std::string file = engine::text::ToLower(recipe.Text("name"));
        (included ? _out : *_host)
            .Place(std::string(included ? "Bundles/" : HostFolder) + file, packed.outputs.at("zip"), recipe.File());
        const auto facts = nlohmann::json::parse(_cache.Load(packed.outputs.at("facts")));
        entries.push_back({{"Name", recipe.Text("name")},
                           {"Crc", facts["Crc"]},
                           {"Size", facts["Size"]},
                           {"Included", included},
                           {"Preload", recipe.Bool("preload", true)},
                           {"IsScene", recipe.Bool("scenes", false)},
                           {"Assets", AssetNamesOf(files)},
                           {"Dependencies", nlohmann::ordered_json::array()}});
    }
    _out.Place("Bundles/Manifest", _cache.Store(nlohmann::ordered_json{{"Bundles", entries}}.dump()),
               recipes.front().File());
}

std::string BundlePacker::Zip(const Digests& files) const {
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                     zip_discard);
    RequireZip(archive != nullptr);
    zip_source_keep(memory.get());

    // The archive reads these only when it is closed.
    std::deque<std::string> contents;
    for (const auto& [path, digest] : files) {
        const std::string& bytes = contents.emplace_back(_cache.Load(digest));
        zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), path.c_str(), source, ZIP_FL_ENC_UTF_8);
        // Stored as they are: packing then costs no more than copying, and neither does loading.
        RequireZip(index >= 0 && zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0) == 0 &&
                   zip_file_set_dostime(archive.get(), index, 0, FirstZipDate, 0) == 0);
    }
    RequireZip(zip_close(archive.get()) == 0);
    static_cast<void>(archive.release());
    return BytesOf(memory.get());
}

}  // namespace bake
