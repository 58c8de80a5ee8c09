#include "engine/bundles/ZipContent.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <array>
#include <stdexcept>

#include "engine/core/Parallel.h"
#include "engine/services/FileSystem.h"

namespace engine {
namespace {

/// Far above any real file; it stops a small download from unpacking into all of memory.
constexpr size_t MaxEntryBytes = size_t{512} << 20;

/// From this size on, a stored entry is read whole and its checksum worked out on several threads.
constexpr zip_uint64_t BytesWorthThreads = zip_uint64_t{4} << 20;
constexpr size_t ChecksumPieceBytes = size_t{1} << 20;

bool IsLargeAndStored(const zip_stat_t& facts) {
    constexpr zip_uint64_t Known = ZIP_STAT_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
    return (facts.valid & Known) == Known && facts.comp_method == ZIP_CM_STORE &&
           facts.encryption_method == ZIP_EM_NONE && facts.size >= BytesWorthThreads && facts.size <= MaxEntryBytes;
}

/// The pages of a large block that is about to be written, mapped at once rather than one by one as they are first
/// written. Nothing where the system cannot.
void MapAhead(std::string& block) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    char* const data = block.data();
    const uintptr_t skip = (page - reinterpret_cast<uintptr_t>(data) % page) % page;
    if (block.capacity() < skip + page) return;
    madvise(data + skip, (block.capacity() - skip) / page * page, MADV_POPULATE_WRITE);
}

uint32_t ChecksumOf(std::string_view bytes) {
    const size_t pieces = (bytes.size() + ChecksumPieceBytes - 1) / ChecksumPieceBytes;
    std::vector<uLong> sums(pieces);
    ParallelFor(pieces, [&](size_t piece) {
        const std::string_view part = bytes.substr(piece * ChecksumPieceBytes, ChecksumPieceBytes);
        sums[piece] = crc32_z(0, reinterpret_cast<const Bytef*>(part.data()), part.size());
    });
    uLong sum = 0;
    for (size_t piece = 0; piece < pieces; ++piece) {
        const size_t length = std::min(ChecksumPieceBytes, bytes.size() - piece * ChecksumPieceBytes);
        sum = crc32_combine(sum, sums[piece], static_cast<z_off_t>(length));
    }
    return static_cast<uint32_t>(sum);
}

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
    const std::scoped_lock reading(_reading);
    zip_stat_t facts;
    const bool stated = zip_stat(_archive.get(), file.c_str(), 0, &facts) == 0;
    if (stated && IsLargeAndStored(facts)) return ReadLargeAndStored(file, facts);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen(_archive.get(), file.c_str(), 0),
                                                                  zip_fclose);
    std::string bytes;
    if (stated) bytes.reserve(std::min<size_t>(facts.size, MaxEntryBytes));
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

std::string ZipContent::ReadLargeAndStored(const std::string& file, const zip_stat_t& facts) const {
    // The archive's own reading would check the sum on this thread alone, as it copies the entry block by block.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(
        zip_fopen(_archive.get(), file.c_str(), ZIP_FL_COMPRESSED), zip_fclose);
    std::string bytes;
    bytes.reserve(facts.size);
    MapAhead(bytes);
    bytes.resize(facts.size);
    size_t read = 0;
    while (entry && read < bytes.size()) {
        const zip_int64_t count = zip_fread(entry.get(), bytes.data() + read, bytes.size() - read);
        if (count <= 0) break;
        read += static_cast<size_t>(count);
    }
    if (read != bytes.size() || ChecksumOf(bytes) != facts.crc)
        throw std::runtime_error(fmt::format("cannot read {} from its bundle", file));
    return bytes;
}

}  // namespace engine
