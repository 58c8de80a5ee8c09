#pragma once

#include <fmt/format.h>

#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "engine/services/Settings.h"

namespace platform {

/// A setting that names an enumerator, in any letter case. The first enumerator is its default.
template <engine::NamedEnum Outcome>
class OutcomeSetting {
public:
    explicit OutcomeSetting(const char* key) : _key(key), _setting(key, engine::EnumName(Outcome{})) {}

    /// Throws for any other text.
    Outcome Get() const {
        for (const Outcome outcome : engine::EnumValues<Outcome>()) {
            if (engine::text::EqualsIgnoreCase(engine::EnumName(outcome), _setting.Get())) return outcome;
        }
        throw std::invalid_argument(
            fmt::format("the setting \"{}\" must be one of {}", _key, fmt::join(engine::EnumValues<Outcome>(), ", ")));
    }

private:
    const char* _key;
    engine::Setting<std::string> _setting;
};

}  // namespace platform
