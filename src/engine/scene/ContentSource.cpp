/*
 * Serves content files by name from a folder on disk or from a map in memory. The base class cuts
 * a part out of a whole read, and both sources replace that with a cheaper way. In all three, an
 * offset at or past the end gives an empty string.
 */
#include "engine/scene/ContentSource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {

std::string ContentSource::ReadPart(const std::string& file, size_t offset, size_t size) const {
    const std::string bytes = Read(file);
    return offset < bytes.size() ? bytes.substr(offset, size) : std::string();
}

std::vector<std::string> FolderContent::Files() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(_folder));
    }
    return files;
}

std::string FolderContent::Read(const std::string& file) const {
    const std::filesystem::path path = std::filesystem::path(_folder) / file;
    std::string bytes(std::filesystem::file_size(path), '\0');
    // A read that comes up short sets the stream's fail state, so a file that shrank after its
    // size was taken throws instead of giving padded bytes.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

std::string FolderContent::ReadPart(const std::string& file, size_t offset, size_t size) const {
    const std::filesystem::path path = std::filesystem::path(_folder) / file;
    const uintmax_t length = std::filesystem::file_size(path);
    // This must precede the subtraction below, which is unsigned and would wrap. With a length of
    // 10, offset 8 and size 5 give 2 bytes.
    if (offset >= length) return {};
    std::string bytes(std::min<uintmax_t>(size, length - offset), '\0');
    std::ifstream stream(path, std::ios::binary);
    if (!stream.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

std::vector<std::string> MemoryContent::Files() const {
    std::vector<std::string> files;
    files.reserve(_files.size());
    for (const auto& [file, bytes] : _files) files.push_back(file);
    return files;
}

std::string MemoryContent::ReadPart(const std::string& file, size_t offset, size_t size) const {
    // An unknown name throws std::out_of_range.
    const std::string& bytes = _files.at(file);
    return offset < bytes.size() ? bytes.substr(offset, size) : std::string();
}

}  // namespace engine
