#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

/// Flags and counters in the preference store, under scrambled keys that are tied to the installation.
/// Every Save writes the store to storage.
class UPlayerUtils {
public:
    static void Save(std::string_view key, int value);
    static void Save(std::string_view key, float value);
    static void Save(std::string_view key, std::string_view value);

    /// A missing key gives the default, but a stored text that is no number gives 0.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    /// A flag is stored as 1 or 0 and is set only when it reads 1.
    static bool GetFlag(std::string_view key) { return GetInt(key) == 1; }
    static void SaveFlag(std::string_view key, bool value) { Save(key, value ? 1 : 0); }

    /// A date is stored as its general text, in whole seconds and without a kind. A missing one is the earliest date.
    static engine::DateTime GetDate(std::string_view key) {
        return engine::DateTime::TryParse(GetString(key)).value_or(engine::DateTime());
    }
    static void SaveDate(std::string_view key, engine::DateTime date) { Save(key, date.ToString()); }

    static bool HasKey(std::string_view key);
    /// Not written to storage until the next flush.
    static void DeleteKey(std::string_view key);
};
