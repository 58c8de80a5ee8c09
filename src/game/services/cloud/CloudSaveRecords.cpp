/*
 * Converts cloud save records from and to JSON and tracks which devices hold the newest save.
 * Fetched fields that are missing or of the wrong type fall back to defaults instead of failing.
 * CloudSaveDevices moves devices between its two sets in MakeAhead, and what CreateMetadata writes
 * can be read back by its constructor.
 */
#include "game/services/cloud/CloudSaveRecords.h"

#include <fmt/core.h>

#include "game/tools/JsonText.h"

namespace {

std::optional<std::string> FetchedText(const engine::Json* value) {
    return value && value->IsString() ? std::optional(value->AsString()) : std::nullopt;
}

std::set<std::string> DeviceSet(const engine::Json* list) {
    std::set<std::string> devices;
    if (!list || !list->IsArray()) return devices;
    for (const engine::Json& device : list->Items()) {
        if (device.IsString()) devices.insert(device.AsString());
    }
    return devices;
}

}  // namespace

CloudSaveProfileMetadata CloudSaveProfileMetadata::FromFetched(const engine::Json& map) {
    CloudSaveProfileMetadata metadata;
    // Overwrites the empty text set by the constructor, so a missing head ends up as no value and
    // equals no device id.
    metadata.Head = FetchedText(map.Find("head"));
    metadata.Version = JsonText::IntOf(map, "version").value_or(0);
    // Without the key the default "0.0" stays; a key whose value is not text leaves no version at
    // all.
    if (map.Contains("app_version")) metadata.AppVersion = FetchedText(map.Find("app_version"));
    return metadata;
}

std::string CloudSaveProfileMetadata::ToString() const {
    return fmt::format("[CloudSaveProfileMetadata: Head={0}, Version={1}]", Head.value_or(""), Version);
}

CloudSaveProfileInfo CloudSaveProfileInfo::FromFetched(const engine::Json& map) {
    return {JsonText::IntOf(map, "level").value_or(0)};
}

CloudSaveDevices::CloudSaveDevices(const engine::Json& stored)
    : behind(DeviceSet(stored.Find("behind"))), upToDate(DeviceSet(stored.Find("up_to_date"))), allDevices(behind) {
    allDevices.insert(upToDate.begin(), upToDate.end());
}

CloudSaveDevices CloudSaveDevices::Empty(const std::string& currentDevice) {
    CloudSaveDevices devices;
    devices.upToDate = devices.allDevices = {currentDevice};
    return devices;
}

void CloudSaveDevices::MakeAhead(const std::string& device) {
    // With A and B up to date and C behind, MakeAhead(A) leaves A up to date and B behind, and C
    // is in neither set.
    behind = std::exchange(upToDate, {device});
    // The device may have been up to date before; without this it would be in both sets.
    behind.erase(device);
}

engine::Json CloudSaveDevices::CreateMetadata() const {
    engine::Json stored;
    stored.Set("up_to_date", engine::Json::Array(upToDate.begin(), upToDate.end()));
    // An absent "behind" list reads back as an empty set, so leaving it out loses nothing.
    if (!behind.empty()) stored.Set("behind", engine::Json::Array(behind.begin(), behind.end()));
    return stored;
}
