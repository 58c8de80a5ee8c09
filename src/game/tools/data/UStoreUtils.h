#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/services/Preferences.h"

/// Lasting counters of item amounts and levels, and storage for any other value.
namespace UStoreUtils {

int GetItemCount(int itemId);
void SetItemCount(int itemId, int count);
void AddItemCount(int itemId, int addNum);
int GetItemLevel(int itemId);
void SetItemLevel(int itemId, int level);
void AddItemLevel(int itemId, int addLevel);

/// An object is a JSON document in the file `saveName` + ".bin" of the data folder. Both throw engine::FileError.
void SaveDataS(const std::string& saveName, const engine::Json& obj);
/// Null when there is no such file.
engine::Json ReadDataS(const std::string& readName);

/// Numbers, truth values and texts go to the plain preferences, and documents to a file.
template <class T>
void SaveData(const std::string& saveName, const T& saveObj) {
    engine::Preferences& preferences = engine::Preferences::Get();
    if constexpr (std::is_same_v<T, int>) {
        preferences.SetInt(saveName, saveObj);
    } else if constexpr (std::is_same_v<T, float>) {
        preferences.SetFloat(saveName, saveObj);
    } else if constexpr (std::is_same_v<T, double>) {
        preferences.SetString(saveName, engine::ToText(saveObj, "R"));
    } else if constexpr (std::is_arithmetic_v<T>) {
        preferences.SetString(saveName, engine::ToText(saveObj));
    } else if constexpr (std::is_same_v<T, engine::Json>) {
        SaveDataS(saveName, saveObj);
    } else {
        preferences.SetString(saveName, saveObj);
    }
}

/// A missing key gives T's default.
template <class T>
T ReadData(const std::string& readName) {
    const engine::Preferences& preferences = engine::Preferences::Get();
    if constexpr (std::is_same_v<T, int>) {
        return preferences.GetInt(readName);
    } else if constexpr (std::is_same_v<T, float>) {
        return preferences.GetFloat(readName);
    } else if constexpr (std::is_same_v<T, double>) {
        return engine::ParseDouble(preferences.GetString(readName, "0"));
    } else if constexpr (std::is_same_v<T, bool>) {
        return engine::ParseBool(preferences.GetString(readName, "False"));
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(engine::ParseLong(preferences.GetString(readName, "0")));
    } else {
        return preferences.GetString(readName);
    }
}

}  // namespace UStoreUtils
