#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

/// A set of content files, named by relative UTF-8 paths with their extensions.
class ContentSource {
public:
    virtual ~ContentSource() = default;

    virtual std::vector<std::string> Files() const = 0;
    /// Throws when the file cannot be read. Files may be read on several threads at once.
    virtual std::string Read(const std::string& file) const = 0;
    /// Up to `size` bytes from `offset`, fewer past the end. Throws when the file cannot be read. Unless a source
    /// can read a part alone, it reads the whole file.
    virtual std::string ReadPart(const std::string& file, size_t offset, size_t size) const;
};

class FolderContent : public ContentSource {
public:
    explicit FolderContent(std::string folder) : _folder(std::move(folder)) {}

    std::vector<std::string> Files() const override;
    std::string Read(const std::string& file) const override;
    std::string ReadPart(const std::string& file, size_t offset, size_t size) const override;

private:
    std::string _folder;
};

class MemoryContent : public ContentSource {
public:
    explicit MemoryContent(std::map<std::string, std::string> files) : _files(std::move(files)) {}

    std::vector<std::string> Files() const override;
    std::string Read(const std::string& file) const override { return _files.at(file); }
    std::string ReadPart(const std::string& file, size_t offset, size_t size) const override;

private:
    std::map<std::string, std::string> _files;
};

}  // namespace engine
