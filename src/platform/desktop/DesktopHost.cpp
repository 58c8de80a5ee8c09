#include "platform/desktop/DesktopHost.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Log.h"
#include "engine/input/InputDevice.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/FieldOverrides.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/services/JavaBridge.h"
#include "engine/services/ServicePump.h"
#include "platform/desktop/GameWindow.h"
#include "platform/desktop/launch/DeviceFacts.h"
#include "platform/desktop/launch/LaunchPreferences.h"
#include "platform/desktop/launch/SettingsFile.h"
#include "platform/desktop/services/CurlWeb.h"
#include "platform/desktop/services/DiskFileSystem.h"
#include "platform/desktop/services/FilePreferences.h"
#include "platform/desktop/services/SystemBrowser.h"
#include "platform/publisher/LocalSocialPlatform.h"
#include "platform/publisher/OfflinePublisher.h"
#include "platform/publisher/RankServerStandIn.h"
#include "platform/publisher/StandInBrowser.h"

namespace platform {
namespace {

/// Hands what was freed back to the system once the scene loads have settled: when the last of a chain of loads (a
/// mission's scenery, details and screens come one after another) has been drawn, the scene before has gone, the
/// device has let go of what it no longer draws and has taken what the new scenes show. Kept otherwise, what the
/// loads and that first drawing freed would stay with the process for as long as it plays.
struct FreedMemoryReturn : engine::System {
    /// The last load's own frame draws and destroys; the next one may still free what those left.
    static constexpr int FramesToSettle = 2;

    FreedMemoryReturn() {
        engine::Scenes::Loaded().Add(this, [this](const std::string&, engine::Scenes::Mode) { framesSinceLoad = 0; });
    }

    void EndFrame() override {
        if (!framesSinceLoad || ++*framesSinceLoad < FramesToSettle) return;
        framesSinceLoad.reset();
        malloc_trim(0);
        ++returns;
    }

    /// None once the memory has been handed back.
    std::optional<int> framesSinceLoad;
    int returns = 0;
};

/// A software rasteriser frees and takes large blocks on every frame; handing them back to the system each time can
/// double the frame time, so that happens only after scene loads. Its threads and those that decode pictures would
/// each be given a heap of their own, which keeps what they freed: four heaps took 40 MiB off a mission's peak with
/// no frame time measurably lost, where one cost about a millisecond a frame. A heap that grows by more than it is
/// asked for serves large blocks from that spare room rather than from mappings of their own, and a thread's heap
/// never hands back what it took that way. So the heaps grow by the system's default, and a large block, such as a
/// decoded picture or the device's copy of one, is given back whole when it is freed: 50 MiB off a mission's peak.
void KeepFreedMemory() {
    mallopt(M_ARENA_MAX, 4);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    engine::SystemOf<FreedMemoryReturn>();
}

/// Points standard error at nothing for as long as it lives.
class SilencedTerminal {
public:
    SilencedTerminal()
        : _nothing(open("/dev/null", O_WRONLY | O_CLOEXEC)),
          _terminal(_nothing < 0 ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        if (_terminal >= 0) dup2(_nothing, STDERR_FILENO);
    }
    ~SilencedTerminal() {
        std::fflush(stderr);
        if (_terminal >= 0) dup2(_terminal, STDERR_FILENO);
        for (const int file : {_terminal, _nothing}) {
            if (file >= 0) close(file);
        }
    }
    SilencedTerminal(const SilencedTerminal&) = delete;
    SilencedTerminal& operator=(const SilencedTerminal&) = delete;

private:
    int _nothing;
    int _terminal;
};

/// The sound libraries tell the terminal themselves when there is no device. Unless the log is shown there, they speak
/// into nothing while the speakers open; the engine logs the outcome.
void OpenSpeakers(bool verbose) {
    std::optional<SilencedTerminal> silence;
    if (!verbose) silence.emplace();
    engine::Audio::OpenSpeakers();
}

void InstallDevice(const LaunchOptions& options, const UserFolders& folders) {
    engine::Device& device = engine::Device::Install();
    DescribeMachine(device);
    device.applicationVersion = KELVORA_VERSION;
    device.isEditor = options.editor;
    device.persistentDataPath = folders.data;
    device.temporaryCachePath = folders.Temporary();
    if (options.language.empty()) return;
    device.language = LanguageOfLocale(options.language);
    if (device.language == engine::SystemLanguage::Unknown) {
        throw std::runtime_error("--language: \"" + options.language + "\" is not a known language");
    }
}

}  // namespace

DesktopHost::DesktopHost(const LaunchOptions& options)
    : _folders(UserFolders::Resolve(options.userDir)), _world(std::make_unique<engine::World>()) {
    KeepFreedMemory();
    if (options.verbose) engine::Log::AttachTerminal();
    engine::FileSystem::Install<DiskFileSystem>();
    InstallDevice(options, _folders);
    LoadSettings(_folders.SettingsFile(), options.settings);
    const std::string remoteConfig = options.remoteConfigFile.empty() ? "" : ReadRemoteConfig(options.remoteConfigFile);
    engine::JavaBridge::Install<OfflinePublisher>();
    MountContent(options);
    OpenWindow(options);

    ClaimUserFolders(options);
    InstallServices(options);
    StoreQuality(options.quality);
    DropStaleBundles();
    if (!remoteConfig.empty()) StoreRemoteConfig(remoteConfig);
}

DesktopHost::~DesktopHost() {
    _world.reset();
    engine::Preferences::Get().Commit();
    engine::JavaBridge::Uninstall();
    engine::Web::Uninstall();
}

int DesktopHost::MemoryReturns() const {
    return engine::SystemOf<FreedMemoryReturn>().returns;
}

void DesktopHost::MountContent(const LaunchOptions& options) {
    const std::string folder = options.contentDir.empty()
                                   ? std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content"
                                   : std::filesystem::absolute(options.contentDir);
    if (!engine::FileSystem::Get().DirectoryExists(folder)) {
        throw std::runtime_error("the content is missing from " + folder + "; run.sh builds it");
    }
    engine::Device::Get().streamingAssetsPath = folder;
    engine::MountInstalledContent(folder);
    for (const std::string& assignment : options.fieldOverrides) engine::FieldOverrides::Add(assignment);
}

void DesktopHost::OpenWindow(const LaunchOptions& options) {
    engine::Screen::SetSize(options.width, options.height);
    if (!options.draw) return;
    _window = std::make_unique<GameWindow>(options);
    _renderer = std::make_unique<engine::GlRenderer>();
    engine::Device::Get().graphicsDeviceName = _renderer->Name();
    _world->Drawing.Add(engine::NoOwner, [this] {
        if (_drawThisFrame) _renderer->DrawFrame();
    });
}

void DesktopHost::ClaimUserFolders(const LaunchOptions& options) {
    engine::FileSystem::Get().CreateDirectory(_folders.data);
    _lock.emplace(_folders.data);
    _folders.Create();
    engine::Log::AttachFile(_folders.LogFile());
    engine::Log::Info("Kelvora {}, {}x{}, {}", KELVORA_VERSION, options.width, options.height,
                      _renderer ? _renderer->Name() : "not drawing");
}

void DesktopHost::InstallServices(const LaunchOptions& options) {
    engine::Preferences::Install<FilePreferences>(_folders.PreferencesFile());
    engine::Web::Install<StandInWeb>(std::make_unique<CurlWeb>());
    engine::Browser::Install<StandInBrowser>(std::make_unique<SystemBrowser>(!options.offscreen));
    engine::SocialPlatform::Install<LocalSocialPlatform>();
    engine::InputDevice::Current().SetDebugKeys(options.debugKeys);
    engine::SystemOf<engine::ServicePump>();
    if (!options.offscreen) OpenSpeakers(options.verbose);
}

void DesktopHost::Start(const std::string& scene) {
    if (!engine::Scenes::Exists(scene)) {
        throw std::runtime_error("the content in " + engine::Device::Get().streamingAssetsPath + " has no scene " +
                                 scene);
    }
    engine::Scenes::Load(scene);
}

void DesktopHost::Frame(double realSeconds, bool draw) {
    _drawThisFrame = draw;
    _world->Frame(realSeconds);
}

void DesktopHost::SetPaused(bool paused) {
    _world->SetPaused(paused);
    engine::Preferences::Get().Commit();
}

}  // namespace platform
