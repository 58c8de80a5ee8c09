#pragma once

#include <string>

namespace platform {

/// Where one player's files go: the XDG folders, or all under one folder with the save directly in it.
struct UserFolders {
    /// Touches nothing. `userDir` may be empty.
    static UserFolders Resolve(const std::string& userDir);
    void Create() const;

    std::string SettingsFile() const { return config + "/settings.json"; }
    std::string PreferencesFile() const { return data + "/preferences.json"; }
    std::string LogFile() const { return state + "/kelvora.log"; }
    std::string Temporary() const { return cache + "/temporary"; }

    std::string data;
    std::string config;
    std::string cache;
    std::string state;
};

/// Keeps a second game away from a folder for as long as it lives, or until the process dies.
class FolderLock {
public:
    /// Throws when another game holds the folder.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

}  // namespace platform
