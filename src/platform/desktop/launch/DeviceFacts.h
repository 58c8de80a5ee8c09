#pragma once

#include <string_view>

#include "engine/services/Device.h"

namespace platform {

/// The language of a locale such as "zh_TW.UTF-8" or "en", or of a name such as "Chinese".
engine::SystemLanguage LanguageOfLocale(std::string_view locale);

/// Fills in the model, memory, identifier and language of this machine.
void DescribeMachine(engine::Device& device);

}  // namespace platform
