#include "engine/scene/ContentSource.h"

#include <filesystem>
#include <fstream>

namespace engine {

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
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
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

}  // namespace engine
