#pragma once

#include <optional>
#include <set>
#include <string>

namespace engine {
class Json;
}

/// Which device wrote the newest version of a cloud profile.
struct CloudSaveProfileMetadata {
    explicit CloudSaveProfileMetadata(std::string device = {}) : Head(std::move(device)) {}
    static CloudSaveProfileMetadata FromFetched(const engine::Json& map);
    std::string ToString() const;

    std::optional<std::string> Head;
    int Version = 0;
    std::optional<std::string> AppVersion = "0.0";
};

struct CloudSaveProfileInfo {
    static CloudSaveProfileInfo Empty() { return {}; }
    static CloudSaveProfileInfo FromFetched(const engine::Json& map);
    std::string LevelString() const { return "Level " + std::to_string(Level); }

    int Level = 0;
};

struct CloudSaveFetchResult {
    enum class CloudSaveFetchResultType { Ahead, UpToDate, CanFastForward, Conflict, Offline };

    CloudSaveFetchResultType type = CloudSaveFetchResultType::Offline;
    /// Only when the cloud has what this device lacks.
    std::optional<CloudSaveProfileInfo> serverMetadata;
    bool isAppUpToDate = false;
};

/// The devices that share a cloud profile.
class CloudSaveDevices {
public:
    CloudSaveDevices() = default;
    explicit CloudSaveDevices(const engine::Json& stored);
    /// Only that device, up to date.
    static CloudSaveDevices Empty(const std::string& currentDevice);

    /// Those that were up to date fall behind, and those that were behind are dropped.
    void MakeAhead(const std::string& device);
    engine::Json CreateMetadata() const;
    bool IsUpToDate(const std::string& device) const { return upToDate.contains(device); }
    bool IsRegistered(const std::string& device) const { return allDevices.contains(device); }

private:
    std::set<std::string> behind;
    std::set<std::string> upToDate;
    std::set<std::string> allDevices;
};
