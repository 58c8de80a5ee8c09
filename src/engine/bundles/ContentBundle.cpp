/*
 * Makes the files of bundles available as resources by mounting them, and withdraws them on
 * unload. For installed content, the loose folder is mounted first and its archives beneath it.
 */
#include "engine/bundles/ContentBundle.h"

#include <algorithm>

#include "engine/bundles/ZipContent.h"
#include "engine/core/Log.h"

namespace engine {

ContentBundle::ContentBundle(std::string name, std::shared_ptr<const ContentSource> files)
    : _name(std::move(name)), _files(std::move(files)) {
    Resources::MountBeneath(_files);
}

bool ContentBundle::Contains(std::string_view asset) const {
    return _files && std::ranges::any_of(_files->Files(), [asset](std::string_view file) {
               // Compares without the extension: "Art/Tree.png" matches "Art/Tree". A name without
               // a dot is compared whole.
               return file.substr(0, file.rfind('.')) == asset;
           });
}

void ContentBundle::Unload() {
    // Emptying `_files` makes a second unload do nothing, and `Contains` false from then on.
    if (const auto files = std::exchange(_files, nullptr)) Resources::Unmount(*files);
}

void MountInstalledContent(const std::string& folder) {
    const auto loose = std::make_shared<FolderContent>(folder);
    Resources::Mount(loose);
    for (const std::string& file : loose->Files()) {
        if (!file.starts_with("Bundles/") || file == "Bundles/Manifest") continue;
        try {
            Resources::MountBeneath(std::make_shared<ZipContent>(fmt::format("{}/{}", folder, file)));
        } catch (const std::runtime_error& error) {
            // One damaged archive is skipped, and the rest are still mounted.
            Log::Error("{} is damaged: {}", file, error.what());
        }
    }
}

}  // namespace engine
