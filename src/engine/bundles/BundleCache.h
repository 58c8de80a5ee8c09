#pragma once

#include <string>
#include <string_view>

/// Downloaded bundles on disk: a folder for each, which holds its one cached version.
namespace engine::BundleCache {

/// False until the device has said where it may be.
bool IsReady();
std::string Folder();
/// The SHA-1 of the name, so no name can lead out of the cache.
std::string FolderNameOf(std::string_view bundle);

std::string FileOf(std::string_view bundle, int version);
bool Contains(std::string_view bundle, int version);
/// All or nothing; older versions go. Throws `FileError`.
void Store(std::string_view bundle, int version, std::string_view bytes);

}  // namespace engine::BundleCache
