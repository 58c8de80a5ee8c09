#include "engine/bundles/ZipContent.h"

#include <fmt/format.h>
#include <zip.h>

#include <array>
#include <stdexcept>

#include "engine/services/FileSystem.h"

namespace engine {
namespace {

/// Far above any real file; it stops a small download from unpacking into all of memory.
constexpr size_t MaxEntryBytes = size_t{512} << 20;

zip* OpenInMemory(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr) : nullptr;
    if (!archive) zip_source_free(source);
    return archive;
}

}  // namespace

ZipContent::ZipContent(const std::string& path) : ZipContent(zip_open(path.c_str(), ZIP_RDONLY, nullptr)) {}

ZipContent::ZipContent(zip* archive) : _archive(archive, zip_discard) {
    if (!archive) throw std::runtime_error("not a readable zip archive");
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        const char* name = zip_get_name(archive, index, 0);
        if (!name || !path::StaysInside(name)) throw std::runtime_error("an entry's name leaves the archive");
        if (!std::string_view(name).ends_with('/')) _files.emplace_back(name);
    }
}

bool ZipContent::IsSound(std::string_view bytes) {
    try {
        const ZipContent content(OpenInMemory(bytes));
        for (const std::string& file : content._files) content.Read(file);
        return !bytes.empty();
    } catch (const std::runtime_error&) {
        return false;
    }
}

std::string ZipContent::Read(const std::string& file) const {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen(_archive.get(), file.c_str(), 0),
                                                                  zip_fclose);
    std::string bytes;
    zip_stat_t facts;
    if (zip_stat(_archive.get(), file.c_str(), 0, &facts) == 0)
        bytes.reserve(std::min<size_t>(facts.size, MaxEntryBytes));
    std::array<char, 1 << 16> block;
    // The checksum is compared by the read that finds the end.
    while (entry && bytes.size() <= MaxEntryBytes) {
        const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size());
        if (count == 0) return bytes;
        if (count < 0) break;
        bytes.append(block.data(), count);
    }
    throw std::runtime_error(fmt::format("cannot read {} from its bundle", file));
}

}  // namespace engine
