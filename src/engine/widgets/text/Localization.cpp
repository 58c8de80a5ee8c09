/*
 * Looks texts up by key in a table that is read from the JSON files under Texts when a lookup
 * first needs it. The table, the current language and the keys already reported live in one system
 * that the functions here share. Lookups of a text go through FindText, whose null lets Get try
 * the current language, then English, and at last settle for the key itself. Setting a different
 * language raises an event, on which listeners can ask for their texts again.
 */
#include "engine/widgets/text/Localization.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/widgets/core/ReadJsonFile.h"

namespace engine::Localization {
namespace {

const std::string FallbackLanguage = "English";

using Translations = std::map<std::string, std::string>;
using TextsByKey = std::map<std::string, Translations, std::less<>>;

struct TextTable : System {
    std::string language = FallbackLanguage;
    Event<> languageChanged;
    /// Read on first use, and again for as long as it is empty.
    TextsByKey texts;
    std::set<std::string, std::less<>> reportedMissing;
};

TextsByKey ReadTexts() {
    TextsByKey all;
    for (const std::string& file : Resources::FilesIn("Texts")) {
        TextsByKey texts = ReadJsonFile<TextsByKey>(file);
        // merge moves over only the keys that `all` lacks, so what stays behind in `texts` is a
        // duplicate: if two files have "ok", the second keeps its "ok" and reading stops with an
        // error that names it.
        all.merge(texts);
        if (!texts.empty()) {
            throw ContentError(fmt::format("{}: another file has the key \"{}\" too", file, texts.begin()->first));
        }
    }
    return all;
}

const TextsByKey& AllTexts() {
    TextsByKey& texts = SystemOf<TextTable>().texts;
    if (texts.empty()) texts = ReadTexts();
    return texts;
}

// Null stands both for an unknown key and for a key without that language. The pointer leads into
// the shared table, so Get copies the text.
const std::string* FindText(std::string_view key, const std::string& language) {
    const auto translations = AllTexts().find(key);
    if (translations == AllTexts().end()) return nullptr;
    const auto found = translations->second.find(language);
    return found == translations->second.end() ? nullptr : &found->second;
}

}  // namespace

std::string Get(std::string_view key) {
    if (const std::string* translated = FindText(key, Language())) return *translated;
    if (const std::string* fallback = FindText(key, FallbackLanguage)) return *fallback;
    // emplace tells whether the key is new to the set, so a key that is asked for every frame is
    // logged once. An empty key goes unreported.
    if (!key.empty() && SystemOf<TextTable>().reportedMissing.emplace(key).second) {
        Log::Warning("There is no text for the key \"{}\"", key);
    }
    return std::string(key);
}

bool Exists(std::string_view key) {
    return AllTexts().contains(key);
}

const std::string& Language() {
    return SystemOf<TextTable>().language;
}

void SetLanguage(const std::string& language) {
    if (language == Language()) return;
    // Stored before the event is raised, because listeners such as Localize read Language() while
    // they handle it.
    SystemOf<TextTable>().language = language;
    LanguageChanged()();
}

Event<>& LanguageChanged() {
    return SystemOf<TextTable>().languageChanged;
}

std::vector<std::string> Languages() {
    std::set<std::string> languages;
    for (const auto& [key, translations] : AllTexts()) {
        for (const auto& [language, translated] : translations) languages.insert(language);
    }
    return {languages.begin(), languages.end()};
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    // The map is ordered by key, so the list comes out sorted.
    for (const auto& [key, translations] : AllTexts()) keys.push_back(key);
    return keys;
}

bool IsTranslated(std::string_view key, const std::string& language) {
    return FindText(key, language) != nullptr;
}

}  // namespace engine::Localization
