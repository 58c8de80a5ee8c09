#pragma once

#include <memory>
#include <optional>

#include "platform/desktop/launch/LaunchOptions.h"
#include "platform/desktop/launch/UserFolders.h"

namespace engine {
class GlRenderer;
class World;
}  // namespace engine

namespace platform {

class GameWindow;

/// Everything the game needs from a desktop: the services, the content, a window and a world. MainLoop runs it on the
/// real clock; a script may call Frame itself.
class DesktopHost {
public:
    static constexpr const char* FirstScene = "Main";

    /// Checks all that can be wrong before it touches any of the player's files, and throws one clear line.
    /// A clock or a random seed of the caller's own is installed before this.
    explicit DesktopHost(const LaunchOptions& options);
    /// Quits the game in order and writes the preferences.
    ~DesktopHost();

    /// Asks for the scene, which appears in the next frame. Throws when the content lacks it.
    void Start(const std::string& scene = FirstScene);
    /// Runs one frame that is `realSeconds` after the last, and draws it unless told not to. Does not present it.
    void Frame(double realSeconds, bool draw = true);
    void SetPaused(bool paused);

    engine::World& World() { return *_world; }
    /// Both are null when the options say not to draw.
    GameWindow* Window() { return _window.get(); }
    engine::GlRenderer* Renderer() { return _renderer.get(); }
    const UserFolders& Folders() const { return _folders; }
    /// How often freed memory has been handed back to the system: once after each chain of scene loads has settled.
    int MemoryReturns() const;

private:
    void MountContent(const LaunchOptions& options);
    void OpenWindow(const LaunchOptions& options);
    void ClaimUserFolders(const LaunchOptions& options);
    void InstallServices(const LaunchOptions& options);

    UserFolders _folders;
    std::optional<FolderLock> _lock;
    std::unique_ptr<GameWindow> _window;
    std::unique_ptr<engine::GlRenderer> _renderer;
    std::unique_ptr<engine::World> _world;
    bool _drawThisFrame = true;
};

}  // namespace platform
