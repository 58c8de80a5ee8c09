#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/services/Device.h"
#include "game/tools/UTools.h"

namespace ULanguageUtil {

/// "zh_Hans" for a language that has no code.
std::string SystemLanguageToCode(engine::SystemLanguage language);

}  // namespace ULanguageUtil

/// The texts of the tools library's own panels: "key=text" lines from "Language/<code>", where "/n" is a line break.
/// It starts in the device's language.
class ULanguageManager : public Singleton<ULanguageManager> {
public:
    static constexpr const char* TypeName = "ULanguageManager";
    using Table = engine::OrderedMap<std::string, std::string>;
    static constexpr const char* configPath = "Language/";
    /// The line break as the files write it inside a text.
    static constexpr const char* NEWLINESTR = "/n";

    static void SetLanguage(engine::SystemLanguage language);
    static void SetLanguage(const std::string& langCode);
    static const std::string& GetLang();

    /// A missing key writes an error line.
    static bool HasString(const std::string& key);
    static std::string GetString(const std::string& key);
    /// A key that is present keeps its text.
    static void AddString(const std::string& key, const std::string& value);
    static void RemoveString(const std::string& key);
    static Table& GetAll();
    static int GetCount() { return GetAll().Count(); }
    /// The whole loaded file.
    static const std::string& GetText();

private:
    /// Replaces the table with the file of the current code.
    static void LoadLocalConfig();
};
