/*
 * Installs the fakes around a temporary folder and removes both again. The constructor fills in a
 * fixed device and seed, so that runs repeat; the destructor uninstalls in the reverse order of
 * installation.
 */
#include "support/FakeServices.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Random.h"

namespace test {
namespace {

std::string MakeTemporaryUserFolder() {
    std::string path = std::filesystem::temp_directory_path() / "kelvora-test-XXXXXX";
    // mkdtemp creates the folder and writes its unique name over the X characters in this same
    // string.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
    return path;
}

}  // namespace

FakeServices::FakeServices()
    : userFolder(MakeTemporaryUserFolder()),
      clock(engine::Clock::Install<engine::ManualClock>(engine::DateTime(2027, 3, 3, 12))),
      device(engine::Device::Install()),
      preferences(engine::Preferences::Install()),
      settings(engine::Settings::Install()),
      files(engine::FileSystem::Install<FaultyFileSystem>()),
      web(engine::Web::Install<FakeWeb>()),
      java(engine::JavaBridge::Install<FakeJava>()),
      browser(engine::Browser::Install<FakeBrowser>()) {
    engine::Random::Seed(1);
    device.uniqueIdentifier = "test-device";
    device.model = "Test device";
    device.systemMemoryMegabytes = 4096;
    device.persistentDataPath = userFolder;
    device.temporaryCachePath = userFolder + "/cache/temporary";
    // Points at the content folder beside the running test program, not into the temporary folder.
    device.streamingAssetsPath = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
    std::filesystem::create_directories(device.temporaryCachePath);
}

FakeServices::~FakeServices() {
    // With whatever a test installed in their place, so that the next test finds none of them.
    engine::Browser::Uninstall();
    engine::JavaBridge::Uninstall();
    engine::Web::Uninstall();
    engine::FileSystem::Uninstall();
    engine::Settings::Uninstall();
    engine::Preferences::Uninstall();
    engine::Device::Uninstall();
    engine::Clock::Uninstall();
    std::error_code ignored;
    // Goes straight to the standard library, so faults scripted by a test cannot hinder it. The
    // error code keeps a failure from throwing out of the destructor, which would end the program.
    std::filesystem::remove_all(userFolder, ignored);
}

}  // namespace test
