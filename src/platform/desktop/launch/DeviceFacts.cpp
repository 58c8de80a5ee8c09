/*
 * Describes the machine to the engine from uname, sysconf, the user id and the locale variables.
 * The language comes from the first locale variable that is set, matched by name or through a
 * table of codes.
 */
#include "platform/desktop/launch/DeviceFacts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/Digest.h"

namespace platform {
namespace {

engine::SystemLanguage LanguageOfEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // An empty variable counts as unset, so the next one is tried.
        if (!locale || !*locale) continue;
        const engine::SystemLanguage language = LanguageOfLocale(locale);
        // The first variable with a value decides: if its language is not known the answer is
        // English, and later variables are not asked.
        return language == engine::SystemLanguage::Unknown ? engine::SystemLanguage::English : language;
    }
    return engine::SystemLanguage::English;
}

}  // namespace

engine::SystemLanguage LanguageOfLocale(std::string_view locale) {
    using enum engine::SystemLanguage;
    // The first match wins. The entries with a country must stay above the bare "zh", which would
    // otherwise take "zh_TW" as well.
    static constexpr std::pair<std::string_view, engine::SystemLanguage> kLocales[] = {
        {"zh_TW", ChineseTraditional},
        {"zh_HK", ChineseTraditional},
        {"zh_CN", ChineseSimplified},
        {"zh", Chinese},
        {"af", Afrikaans},
        {"ar", Arabic},
        {"be", Belarusian},
        {"bg", Bulgarian},
        {"ca", Catalan},
        {"cs", Czech},
        {"da", Danish},
        {"de", German},
        {"el", Greek},
        {"en", English},
        {"es", Spanish},
        {"et", Estonian},
        {"eu", Basque},
        {"fi", Finnish},
        {"fo", Faroese},
        {"fr", French},
        {"he", Hebrew},
        {"hr", SerboCroatian},
        {"hu", Hungarian},
        {"id", Indonesian},
        {"is", Icelandic},
        {"it", Italian},
        {"ja", Japanese},
        {"ko", Korean},
        {"lt", Lithuanian},
        {"lv", Latvian},
        {"nb", Norwegian},
        {"nl", Dutch},
        {"nn", Norwegian},
        {"pl", Polish},
        {"pt", Portuguese},
        {"ro", Romanian},
        {"ru", Russian},
        {"sk", Slovak},
        {"sl", Slovenian},
        {"sr", SerboCroatian},
        {"sv", Swedish},
        {"th", Thai},
        {"tr", Turkish},
        {"uk", Ukrainian},
        {"vi", Vietnamese},
    };
    if (const auto named = engine::ParseEnum<engine::SystemLanguage>(locale)) return *named;
    // Cuts off encoding and modifier: "zh_TW.UTF-8" becomes "zh_TW". Without either mark the whole
    // text stays.
    const std::string_view withCountry = locale.substr(0, locale.find_first_of(".@"));
    for (const auto& [code, language] : kLocales) {
        // "de_AT" has no entry of its own and matches "de" once the country is cut off.
        if (code == withCountry || code == withCountry.substr(0, withCountry.find('_'))) return language;
    }
    return Unknown;
}

void DescribeMachine(engine::Device& device) {
    utsname system{};
    uname(&system);
    device.model = fmt::format("{} desktop", system.sysname);
    device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    // The product is formed before the shift, which turns bytes into units of 2^20: 4,194,304
    // pages of 4,096 bytes give 16,384.
    device.systemMemoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    // It only has to be steady, so nothing that identifies the machine goes into it.
    device.uniqueIdentifier = engine::ToHex(engine::Md5(fmt::format("kelvora {}", getuid())));
    device.language = LanguageOfEnvironment();
}

}  // namespace platform
