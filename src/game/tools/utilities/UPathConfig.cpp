/*
 * Derives the tools' folders from the two root paths of the device service, which is asked again
 * on each call. The functions only join texts; they create no folder.
 */
#include "game/tools/utilities/UPathConfig.h"

#include "engine/services/Device.h"

namespace UPathConfig {

std::string PATH_DIR_LOCAL() {
    return engine::Device::Get().streamingAssetsPath;
}

std::string PATH_DIR_EXTERN() {
    return engine::Device::Get().persistentDataPath;
}

std::string PATH_DIR_TEMP() {
    return PATH_DIR_EXTERN() + "/temp/";
}

std::string getDirPath(UConfigType type) {
    switch (type) {
        case UConfigType::XML: return PATH_DIR_EXTERN() + "/XML/";
        case UConfigType::PREFAB: return PATH_DIR_EXTERN() + "/PREFAB/";
        case UConfigType::TEXT: return PATH_DIR_EXTERN() + "/TEXT/";
        // The folder is "IMG", although the other three folders are named like their enumerators.
        case UConfigType::IMAGE: return PATH_DIR_EXTERN() + "/IMG/";
        // NONE ends up here and gives the root itself.
        default: return PATH_DIR_EXTERN() + "/";
    }
}

}  // namespace UPathConfig
