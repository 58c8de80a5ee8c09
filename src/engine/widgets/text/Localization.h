#pragma once

#include "engine/core/Event.h"
#include "engine/core/Format.h"

/// The texts of every file in the resource folder `Texts/`, by key, in the current language.
namespace engine::Localization {

/// A missing key gives the key; a text that lacks the current language gives its English.
std::string Get(std::string_view key);
bool Exists(std::string_view key);

/// The text with "{0}" and so on filled in.
template <class... Args>
std::string Format(std::string_view key, const Args&... args) {
    return engine::Format(Get(key), args...);
}

/// "English" until it is set.
const std::string& Language();
/// Setting the current language again does nothing.
void SetLanguage(const std::string& language);
Event<>& LanguageChanged();

/// Every language that some text has, and every key, sorted.
std::vector<std::string> Languages();
std::vector<std::string> Keys();
/// Whether the key has a text of its own in that language.
bool IsTranslated(std::string_view key, const std::string& language);

}  // namespace engine::Localization
