/*
 * Keeps named integers, strings and floats in three separate stores that live in one engine
 * system. Setters and getters reach them through Instance(), Save packs them under three tags, and
 * Load writes them back through the setters.
 */
#include "game/app/prefs/CustomPrefs.h"

#include "engine/scene/World.h"
#include "engine/services/Preferences.h"

namespace {

/// Earlier versions kept it in the plain preferences.
constexpr const char* kMigratedKey = "ShowedControlsPopup";

struct CustomPrefsOfThisRun : engine::System {
    CustomPrefs prefs;
};

}  // namespace

CustomPrefs& CustomPrefs::Instance() {
    return engine::SystemOf<CustomPrefsOfThisRun>().prefs;
}

// True if any of the three stores has the key. The same key can hold an integer and a string at
// once, as setting one leaves the other in place.
bool CustomPrefs::HasKey(const std::string& key) {
    return Instance()._ints.Has(key) || Instance()._strings.Has(key) || Instance()._floats.Has(key);
}

void CustomPrefs::SetInt(const std::string& key, int value) {
    Instance()._ints.Set(key, value);
}

int CustomPrefs::GetInt(const std::string& key, int defaultValue) {
    return Instance()._ints.Get(key, defaultValue).ToInt();
}

void CustomPrefs::SetString(const std::string& key, const std::string& value) {
    Instance()._strings.Set(key, value);
}

std::string CustomPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Instance()._strings.Get(key, defaultValue).ToText();
}

void CustomPrefs::SetFloat(const std::string& key, float value) {
    Instance()._floats.Set(key, value);
}

float CustomPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Instance()._floats.Get(key, defaultValue).ToFloat();
}

Framework::SaveValue CustomPrefs::Save() {
    Framework::SaveObject save;
    save.Set(SaveTag::Ints, Instance()._ints);
    save.Set(SaveTag::Strings, Instance()._strings);
    save.Set(SaveTag::Floats, Instance()._floats);
    return save;
}

// Loading merges: saved keys overwrite, and keys absent from the save keep their values. A save
// that is not an object changes nothing and skips the migration below.
void CustomPrefs::Load(const Framework::SaveValue& save) {
    if (!save.IsObject()) return;
    for (const auto& [key, value] : save[SaveTag::Ints].Entries()) SetInt(key, value.ToInt());
    for (const auto& [key, value] : save[SaveTag::Strings].Entries()) SetString(key, value.ToText());
    for (const auto& [key, value] : save[SaveTag::Floats].Entries()) SetFloat(key, value.ToFloat());
    // Comes after the entries so that a value in the save wins over the one in the plain
    // preferences.
    if (!HasKey(kMigratedKey)) SetInt(kMigratedKey, engine::Preferences::Get().GetInt(kMigratedKey));
}
