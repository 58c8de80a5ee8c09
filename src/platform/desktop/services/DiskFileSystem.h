#pragma once

#include "engine/services/FileSystem.h"

namespace platform {

/// The real file system, with every system call checked.
class DiskFileSystem : public engine::FileSystem {
public:
    bool FileExists(const std::string& path) override;
    bool DirectoryExists(const std::string& path) override;
    std::string ReadAll(const std::string& path) override;
    std::int64_t FileSize(const std::string& path) override;
    engine::DateTime CreationTimeUtc(const std::string& path) override;
    std::vector<std::string> List(const std::string& path) override;

    std::unique_ptr<engine::FileWriter> OpenWrite(const std::string& path, WriteMode mode) override;
    void Rename(const std::string& from, const std::string& to) override;
    void RemoveFile(const std::string& path) override;
    void RemoveDirectory(const std::string& path) override;
    void CreateDirectory(const std::string& path) override;
};

}  // namespace platform
