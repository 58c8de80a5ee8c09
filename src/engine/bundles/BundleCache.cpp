/*
 * Turns a bundle's name and version into the path of one zip file, and looks for or writes that
 * file. No index is kept: a version counts as cached when its file exists.
 */
#include "engine/bundles/BundleCache.h"

#include <fmt/format.h>

#include "engine/core/Digest.h"
#include "engine/services/Device.h"
#include "engine/services/FileSystem.h"

namespace engine::BundleCache {

bool IsReady() {
    return !Device::Get().temporaryCachePath.empty();
}

std::string Folder() {
    return path::Parent(Device::Get().temporaryCachePath) + "/files/PlexaCache/Shared";
}

std::string FolderNameOf(std::string_view bundle) {
    return ToHex(Sha1(bundle));
}

std::string FileOf(std::string_view bundle, int version) {
    return fmt::format("{}/{}/{}.zip", Folder(), FolderNameOf(bundle), version);
}

bool Contains(std::string_view bundle, int version) {
    // Readiness is asked first, because the path is built from a folder that is empty until then.
    return IsReady() && FileSystem::Get().FileExists(FileOf(bundle, version));
}

void Store(std::string_view bundle, int version, std::string_view bytes) {
    FileSystem& files = FileSystem::Get();
    const std::string file = FileOf(bundle, version);
    // The folder is shared by the bundle's versions, so removing it clears the older ones.
    files.RemoveDirectory(path::Parent(file));
    files.CreateDirectory(path::Parent(file));
    files.WriteAtomically(file, bytes);
}

}  // namespace engine::BundleCache
