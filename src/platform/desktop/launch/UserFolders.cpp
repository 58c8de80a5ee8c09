/*
 * Works out where a player's files go, creates folders for them and locks a folder against a
 * second game.
 */
#include "platform/desktop/launch/UserFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/services/FileSystem.h"

namespace platform {
namespace {

std::string XdgFolder(const char* variable, const char* underHome) {
    // The XDG rules say to ignore a relative path.
    const char* chosen = std::getenv(variable);
    if (chosen && chosen[0] == '/') return engine::path::Combine(chosen, "kelvora");
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') throw std::runtime_error("HOME is not set; name a folder with --user-dir");
    return engine::path::Combine(home, underHome) + "/kelvora";
}

}  // namespace

UserFolders UserFolders::Resolve(const std::string& userDir) {
    if (userDir.empty()) {
        return {XdgFolder("XDG_DATA_HOME", ".local/share"), XdgFolder("XDG_CONFIG_HOME", ".config"),
                XdgFolder("XDG_CACHE_HOME", ".cache"), XdgFolder("XDG_STATE_HOME", ".local/state")};
    }
    // The added empty part ends the path in a slash, which parent_path() then drops. So "saves",
    // "saves/" and "saves/." give the same root.
    const std::string root = (std::filesystem::absolute(userDir) / "").lexically_normal().parent_path();
    return {root, root, root + "/cache", root};
}

void UserFolders::Create() const {
    // The config folder is not created here. The cache folder comes into being as the parent of
    // the temporary one.
    for (const std::string& folder : {data, Temporary(), state}) engine::FileSystem::Get().CreateDirectory(folder);
}

// O_CLOEXEC keeps a started program from inheriting the descriptor, and the lock with it.
FolderLock::FolderLock(const std::string& folder) : _descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + folder);
    // Any other failure means that the file system has no locks, which is no reason not to play.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed by hand.
        close(_descriptor);
        throw std::runtime_error("another game is already running on " + folder);
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

}  // namespace platform
