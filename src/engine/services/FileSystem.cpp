/*
 * Builds whole-file writes out of the virtual file operations, and takes "/" paths apart and joins
 * them as plain text.
 */
#include "engine/services/FileSystem.h"

#include "engine/core/Text.h"

namespace engine {

void FileSystem::WriteAll(const std::string& path, std::string_view bytes) {
    const auto file = OpenWrite(path, WriteMode::Replace);
    file->Write(bytes);
    file->Sync();
    file->Close();
}

void FileSystem::WriteAtomically(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    // Synced before the rename, so the final name never points to bytes that a power cut could
    // lose. If writing throws, the old file is untouched.
    WriteAll(temporary, bytes);
    Rename(temporary, path);
}

void FileSystem::Append(const std::string& path, std::string_view bytes) {
    const auto file = OpenWrite(path, WriteMode::Append);
    file->Write(bytes);
    file->Close();
}

namespace path {

std::string Combine(std::string_view folder, std::string_view name) {
    // An empty folder returns the name unchanged, without a slash in front.
    if (folder.empty()) return std::string(name);
    if (folder.ends_with('/')) folder.remove_suffix(1);
    if (name.starts_with('/')) name.remove_prefix(1);
    return std::string(folder).append("/").append(name);
}

std::string Parent(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    // "a/b" gives "a", and "/a" gives "/" rather than an empty text.
    return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

std::string FileName(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string Extension(std::string_view path) {
    // Only the last part is searched, so "v1.2/readme" has no extension.
    const std::string name = FileName(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

bool StaysInside(std::string_view name) {
    // The ".." test looks at the text, not at path parts, so "a..b" is refused too.
    return !name.empty() && name.front() != '/' && name.front() != '\\' && !text::Contains(name, "..") &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace path

}  // namespace engine
