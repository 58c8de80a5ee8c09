/*
 * Parses a language file into a table held by one engine system. Most of the public functions
 * reach that table through CurrentLanguage, which loads the device's language if none has been
 * set. SetLanguage can be called at any time and replaces the code, the raw text and the table
 * together. Missing and repeated keys are logged, and the caller goes on.
 */
#include "game/tools/language/ULanguageManager.h"

#include "engine/core/Text.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "game/tools/TarrowLog.h"

namespace {

struct LanguageState : engine::System {
    bool started = false;
    std::string data;
    ULanguageManager::Table lanDic;
    std::string languageCode;
};

LanguageState& CurrentLanguage() {
    auto& state = engine::SystemOf<LanguageState>();
    // Skipped when SetLanguage has already been called, so an early explicit choice is not
    // overwritten by the device's language.
    if (!state.started) ULanguageManager::SetLanguage(engine::Device::Get().language);
    return state;
}

}  // namespace

std::string ULanguageUtil::SystemLanguageToCode(engine::SystemLanguage language) {
    using enum engine::SystemLanguage;
    static const std::map<engine::SystemLanguage, const char*> codes = {
        {Afrikaans, "af"},  {Arabic, "ar"},    {Basque, "eu"},        {Belarusian, "be"},
        {Bulgarian, "bg"},  {Catalan, "ca"},   {Czech, "cs"},         {Danish, "da"},
        {Dutch, "nl"},      {English, "en"},   {Estonian, "et"},      {Faroese, "fo"},
        {Finnish, "fi"},    {French, "fr"},    {German, "de"},        {Greek, "el"},
        {Hebrew, "he"},     {Hungarian, "hu"}, {Icelandic, "is"},     {Indonesian, "id"},
        {Italian, "it"},    {Japanese, "ja"},  {Korean, "ko"},        {Latvian, "lv"},
        {Lithuanian, "lt"}, {Norwegian, "nn"}, {Polish, "pl"},        {Portuguese, "pt"},
        {Romanian, "ro"},   {Russian, "ru"},   {SerboCroatian, "sr"}, {Slovak, "sk"},
        {Slovenian, "sl"},  {Spanish, "es"},   {Swedish, "sv"},       {Thai, "th"},
        {Turkish, "tr"},    {Ukrainian, "uk"}, {Vietnamese, "vi"},    {ChineseTraditional, "zh_Hant"},
    };
    return codes.contains(language) ? codes.at(language) : "zh_Hans";
}

void ULanguageManager::SetLanguage(engine::SystemLanguage language) {
    SetLanguage(ULanguageUtil::SystemLanguageToCode(language));
}

void ULanguageManager::SetLanguage(const std::string& langCode) {
    auto& state = engine::SystemOf<LanguageState>();
    // Set before loading, because the load adds its lines through GetAll and CurrentLanguage. If
    // it were still false there, CurrentLanguage would call SetLanguage again, without end.
    state.started = true;
    state.languageCode = langCode;
    LoadLocalConfig();
}

void ULanguageManager::LoadLocalConfig() {
    auto& state = engine::SystemOf<LanguageState>();
    // Cleared before the file is known to load, so a failed load leaves an empty table and not the
    // former language's texts.
    state.lanDic.Clear();
    const auto file = engine::Resources::Load<engine::TextAsset>(configPath + state.languageCode);
    state.data = file ? file->Text() : "";
    if (state.data.empty()) return TarrowLog::Error("Resources/Language/" + state.languageCode + "配置文件加载失败！");

    // Both line end characters split, so any empty piece between them has no equals sign and is
    // skipped below.
    for (const std::string& line : engine::text::SplitAny(state.data, "\r\n")) {
        // Only the first equals sign divides the line: "a=b=c" gives the key "a" and the text
        // "b=c".
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string value = engine::text::Replace(line.substr(equals + 1), NEWLINESTR, "\n");
        AddString(engine::text::Trim(line.substr(0, equals)), engine::text::Trim(value));
    }
}

const std::string& ULanguageManager::GetLang() {
    return CurrentLanguage().languageCode;
}

bool ULanguageManager::HasString(const std::string& key) {
    if (!GetAll().Contains(key)) TarrowLog::Error("语言包中不包含字段:" + key);
    return GetAll().Contains(key);
}

std::string ULanguageManager::GetString(const std::string& key) {
    // HasString comes first, so At is asked only for a key that is present.
    return HasString(key) ? GetAll().At(key) : "";
}

void ULanguageManager::AddString(const std::string& key, const std::string& value) {
    // Within a file, the first of two lines with the same key therefore wins.
    if (GetAll().Contains(key)) return TarrowLog::Error("字段重复:" + key);
    GetAll().Add(key, value);
}

void ULanguageManager::RemoveString(const std::string& key) {
    if (!GetAll().Remove(key)) TarrowLog::Error("移除字段失败:" + key);
}

// This is the live table: changes made through it show in later lookups, and the next SetLanguage
// clears it.
ULanguageManager::Table& ULanguageManager::GetAll() {
    return CurrentLanguage().lanDic;
}

// The raw text as it was loaded; AddString and RemoveString do not change it.
const std::string& ULanguageManager::GetText() {
    return CurrentLanguage().data;
}
