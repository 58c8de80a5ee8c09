#pragma once

#include <string>

#include "game/app/save/SaveValue.h"

/// Settings that travel inside the save document. Integers, texts and numbers have separate keys. Setting one changes
/// memory only: call App::SaveGame to keep it.
class CustomPrefs {
public:
    NESTED_ENUM(SaveTag, Ints, Strings, Floats);

    static CustomPrefs& Instance();

    static bool HasKey(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0);

    static Framework::SaveValue Save();
    /// Merges: keys that the saved form lacks stay.
    static void Load(const Framework::SaveValue& saveValue);

    const Framework::SaveObject& Ints() const { return _ints; }
    const Framework::SaveObject& Strings() const { return _strings; }
    const Framework::SaveObject& Floats() const { return _floats; }

private:
    Framework::SaveObject _ints;
    Framework::SaveObject _strings;
    Framework::SaveObject _floats;
};
