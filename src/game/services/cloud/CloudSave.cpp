/*
 * Compares this device's save version with fetched metadata and keeps the related flags in
 * preferences. FetchResult draws on the device id, both metadata records and madeProgress to
 * choose a state. Reset puts these into an agreeing state and writes them out, while
 * ResetLocalMetadata clears only the local side. The route helpers build paths from URL-encoded
 * ids.
 */
#include "game/services/cloud/CloudSave.h"

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/prefs/PreferenceUtils.h"
#include "game/delivery/BuildInfo.h"

REGISTER_TYPE(CloudSave);

namespace {

constexpr const char* kCloudHeadKey = "CloudSave_CurrentHead";
constexpr const char* kCloudVersionKey = "CloudSave_CurrentVersion";
constexpr const char* kCloudMarkKey = "CloudSave_MarkThisAsActive";

// Splitting into numbers makes versions compare part by part: "1.10" becomes {1, 10} and ranks
// above {1, 9}, which plain text comparison would reverse. A part that is not a number counts as
// 0.
std::vector<int> VersionNumbers(const std::string& version) {
    std::vector<int> numbers;
    for (const std::string& number : engine::text::Split(version, '.'))
        numbers.push_back(engine::TryParseInt(number).value_or(0));
    return numbers;
}

}  // namespace

void CloudSave::ResetLocalMetadata() {
    engine::Preferences::Get().DeleteKey(kCloudHeadKey);
    engine::Preferences::Get().DeleteKey(kCloudVersionKey);
    localMetadata = CloudSaveProfileMetadata(deviceId);
}

void CloudSave::Reset() {
    // Both records name this device as head at version 0, so FetchResult reports UpToDate right
    // after a reset.
    fetchedMetadata = localMetadata = CloudSaveProfileMetadata(deviceId);
    fetchedInfo = CloudSaveProfileInfo::Empty();
    madeProgress = isConnected = false;
    hasEverFetched = true;
    Utils::PlayerPrefsSetBool("CloudSave_IsConnected_" + profileId, isConnected);
    engine::Preferences::Get().SetString(kCloudHeadKey, deviceId);
    engine::Preferences::Get().SetInt(kCloudVersionKey, localMetadata.Version);
    Utils::PlayerPrefsSetBool("CloudSave_MadeProgress", madeProgress);
}

CloudSaveFetchResult CloudSave::FetchResult() const {
    using enum CloudSaveFetchResult::CloudSaveFetchResultType;
    // With nothing fetched the default result stands, whose type is Offline.
    if (!fetchedMetadata) return {};
    const bool appUpToDate =
        VersionNumbers(AppVersion()) >= VersionNumbers(fetchedMetadata->AppVersion.value_or("0.0"));
    // A fetched record without a head never matches the device id, so then the versions alone
    // decide.
    const bool hasNewest = deviceId == fetchedMetadata->Head || localMetadata.Version >= fetchedMetadata->Version;
    if (hasNewest) return {madeProgress ? Ahead : UpToDate, std::nullopt, appUpToDate};
    // With local version 4 and version 5 fetched from another device, unsaved progress here gives
    // Conflict, and no progress gives CanFastForward. Both carry the fetched info.
    return {madeProgress ? Conflict : CanFastForward, fetchedInfo, appUpToDate};
}

bool CloudSave::ShouldMarkThisAsActive() {
    // The preference is read once and then cached; SetShouldMarkThisAsActive updates both, which
    // keeps them equal.
    if (!markThisAsActive) markThisAsActive = Utils::PlayerPrefsGetBool(kCloudMarkKey);
    return *markThisAsActive;
}

void CloudSave::SetShouldMarkThisAsActive(bool mark) {
    markThisAsActive = mark;
    Utils::PlayerPrefsSetBool(kCloudMarkKey, mark);
}

std::string CloudSave::AppVersion() {
    // Without build info the high number lets FetchResult treat the app as up to date against any
    // lower version.
    return App::GetBuildInfo() ? App::GetBuildInfo()->AppVersion : "999.999";
}

std::string CloudSave::ProfileRoute(const std::string& id) {
    return fmt::format("acc/{0}/profiles/{0}", engine::text::UrlEncode(id));
}

std::string CloudSave::FacebookProfilesRoute() const {
    return "acc/" + engine::text::UrlEncode(facebookId) + "/profiles";
}

void CloudSave::FbMarkOtherAsOld() {
    if (!otherMetadata || facebookId.empty()) return;
    const engine::Json* profile = otherMetadata->Find("profile_id");
    FbMarkAsOld(profile && profile->IsString() ? profile->AsString() : "", *otherMetadata);
}
