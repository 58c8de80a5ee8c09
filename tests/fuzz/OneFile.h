#pragma once

#include <map>

#include "engine/services/FileSystem.h"

namespace fuzz {

/// A file system that holds what a fuzzer gives it and takes nothing else: readers under test read their bytes
/// from it, and any write fails as a full disk would.
class OneFile : public engine::FileSystem {
public:
    static OneFile& Holding(const std::string& path, std::string_view bytes) {
        OneFile& files = engine::FileSystem::Install<OneFile>();
        files._files[path] = std::string(bytes);
        return files;
    }

    bool FileExists(const std::string& path) override { return _files.contains(path); }
    bool DirectoryExists(const std::string&) override { return false; }
    std::string ReadAll(const std::string& path) override {
        if (const auto file = _files.find(path); file != _files.end()) return file->second;
        throw engine::FileError(path + ": no such file");
    }
    std::int64_t FileSize(const std::string& path) override { return static_cast<std::int64_t>(ReadAll(path).size()); }
    engine::DateTime CreationTimeUtc(const std::string&) override { return {}; }
    std::vector<std::string> List(const std::string&) override { return {}; }
    std::unique_ptr<engine::FileWriter> OpenWrite(const std::string& path, WriteMode) override { Refuse(path); }
    void Rename(const std::string& from, const std::string&) override { Refuse(from); }
    void RemoveFile(const std::string& path) override { Refuse(path); }
    void RemoveDirectory(const std::string& path) override { Refuse(path); }
    void CreateDirectory(const std::string& path) override { Refuse(path); }

private:
    [[noreturn]] static void Refuse(const std::string& path) { throw engine::FileError(path + ": the disk is full"); }

    std::map<std::string, std::string> _files;
};

}  // namespace fuzz
