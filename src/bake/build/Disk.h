#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// Nothing when there is no such file.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

/// Makes the folders on the way. A reader sees the old file or the new one, never half of either.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// SHA-256, in hexadecimal.
std::string DigestOf(std::string_view bytes);

/// Keeps other threads and processes that lock the same file waiting for as long as it lives.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int _descriptor = -1;
};

}  // namespace bake
