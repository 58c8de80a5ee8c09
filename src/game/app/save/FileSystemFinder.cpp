/*
 * Chooses the folder for save files by asking Android's activity through the Java bridge, with the
 * engine's own data folder as the last resort. Failures along the way become empty texts, which
 * make GetFilePath try the next source. The remaining methods put fixed folder names together
 * without looking at the disk.
 */
#include "game/app/save/FileSystemFinder.h"

#include "engine/services/Device.h"
#include "engine/services/JavaBridge.h"
#include "engine/services/Settings.h"

namespace {

const engine::Setting<std::string> kPackageId("app.packageId", "com.kelvora.game");

std::string AskFilesFolder(const std::string& pathMethod, std::string& error) {
    // Cleared on entry, so the text describes this call alone. After a second attempt nothing is
    // left of the first one's error.
    error.clear();
    try {
        const engine::JavaHandle activity = engine::JavaBridge::Get().CurrentActivity();
        const engine::JavaHandle folder = activity ? activity->Call<engine::JavaHandle>("getFilesDir") : nullptr;
        // A missing activity or folder gives an empty text without an error; an exception gives an
        // empty text with one.
        return folder ? folder->Call<std::string>(pathMethod) : std::string();
    } catch (const std::exception& failure) {
        error = std::string("exception: ") + failure.what();
        return {};
    }
}

std::string PackageFolder(const std::string& base) {
    // The base must end in a slash: "/sdcard/Android/data/" and the id "a.b" give
    // "/sdcard/Android/data/a.b/files".
    return base + kPackageId.Get() + "/files";
}

}  // namespace

std::string FileSystemFinder::GetFilePath() {
    const engine::Device& device = engine::Device::Get();
    const bool isWindows = device.platform == engine::RuntimePlatform::WindowsEditor ||
                           device.platform == engine::RuntimePlatform::WindowsPlayer;
    std::string error;
    // Windows does not ask the bridge at all. On other platforms without an activity both ways
    // come back empty, and the persistent folder is used.
    std::string folder = isWindows ? std::string() : GetAndroidDataPathWay1(error);
    if (folder.empty() && !isWindows) folder = GetAndroidDataPathWay2(error);
    return folder.empty() ? device.persistentDataPath : folder;
}

std::string FileSystemFinder::GetAndroidDataPathWay1(std::string& error) {
    return AskFilesFolder("getAbsolutePath", error);
}

std::string FileSystemFinder::GetAndroidDataPathWay2(std::string& error) {
    return AskFilesFolder("getCanonicalPath", error);
}

std::string FileSystemFinder::PackageId() {
    return kPackageId.Get();
}

std::string FileSystemFinder::InternalDataPath() {
    return PackageFolder("/data/data/");
}

std::string FileSystemFinder::ExternalDataPath() {
    return PackageFolder("/mnt/sdcard/Android/data/");
}

std::string FileSystemFinder::NoMountDataPath() {
    return PackageFolder("/sdcard/Android/data/");
}
