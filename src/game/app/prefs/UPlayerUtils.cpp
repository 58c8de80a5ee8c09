/*
 * Keeps values as scrambled texts in the engine's preference store. Numbers become text and share
 * the path of strings: the key gets the installation's identifier appended, then key and value are
 * encoded separately. Reading runs the same steps backwards.
 */
#include "game/app/prefs/UPlayerUtils.h"

#include "engine/core/NumberText.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"
#include "game/app/prefs/MD5Code.h"

namespace {

constexpr std::string_view kIdentifierKey = "imei";

/// The device's identifier as it was on the first run, so that the keys outlive a change of it.
std::string InstallationIdentifier() {
    // The first use of any key, even a mere HasKey, stores the identifier. It is flushed at once,
    // because entries written under an identifier that was then lost could not be found again.
    engine::Preferences& preferences = engine::Preferences::Get();
    if (!preferences.HasKey(kIdentifierKey)) {
        preferences.SetString(kIdentifierKey, engine::Device::Get().uniqueIdentifier);
        preferences.Save();
    }
    return preferences.GetString(kIdentifierKey);
}

std::string StoredKey(std::string_view key) {
    return MD5Code::Encode(std::string(key) + InstallationIdentifier());
}

}  // namespace

void UPlayerUtils::Save(std::string_view key, int value) {
    Save(key, engine::ToText(value));
}

void UPlayerUtils::Save(std::string_view key, float value) {
    Save(key, engine::ToText(value));
}

void UPlayerUtils::Save(std::string_view key, std::string_view value) {
    engine::Preferences::Get().SetString(StoredKey(key), MD5Code::Encode(value));
    engine::Preferences::Get().Save();
}

int UPlayerUtils::GetInt(std::string_view key, int defaultValue) {
    // The default makes the trip as text too, so it comes back through the same parser as a stored
    // value.
    return engine::TryParseInt(GetString(key, engine::ToText(defaultValue))).value_or(0);
}

float UPlayerUtils::GetFloat(std::string_view key, float defaultValue) {
    return engine::TryParseFloat(GetString(key, engine::ToText(defaultValue))).value_or(0);
}

std::string UPlayerUtils::GetString(std::string_view key, std::string_view defaultValue) {
    // The default is encoded because Decode runs on whatever the store returns, found or not.
    return MD5Code::Decode(engine::Preferences::Get().GetString(StoredKey(key), MD5Code::Encode(defaultValue)));
}

bool UPlayerUtils::HasKey(std::string_view key) {
    return engine::Preferences::Get().HasKey(StoredKey(key));
}

void UPlayerUtils::DeleteKey(std::string_view key) {
    engine::Preferences::Get().DeleteKey(StoredKey(key));
}
