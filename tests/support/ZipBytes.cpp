/*
 * Builds a zip archive in memory, in one pass over the files. Each file adds a local entry and a
 * matching directory record, and the end record then gives the directory's size and offset.
 */
#include "support/ZipBytes.h"

#include <zlib.h>

namespace test {
namespace {

std::string LittleEndian(size_t value, int bytes) {
    std::string text;
    // Low byte first: 258 in 2 bytes gives 2, 1. Higher bytes are dropped, so the value must fit.
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> i * 8);
    return text;
}

}  // namespace

std::string ZipBytes(const std::map<std::string, std::string>& files) {
    std::string entries;
    std::string directory;
    for (const auto& [name, bytes] : files) {
        const size_t checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
        const std::string facts = LittleEndian(10, 2) + std::string(8, '\0') + LittleEndian(checksum, 4) +
                                  LittleEndian(bytes.size(), 4) + LittleEndian(bytes.size(), 4) +
                                  LittleEndian(name.size(), 4);
        // Must precede the append below, as entries.size() is still this entry's offset.
        directory +=
            "PK\1\2" + LittleEndian(10, 2) + facts + std::string(10, '\0') + LittleEndian(entries.size(), 4) + name;
        entries += "PK\3\4" + facts + name + bytes;
    }
    return entries + directory + "PK\5\6" + std::string(4, '\0') + LittleEndian(files.size(), 2) +
           LittleEndian(files.size(), 2) + LittleEndian(directory.size(), 4) + LittleEndian(entries.size(), 4) +
           LittleEndian(0, 2);
}

}  // namespace test
