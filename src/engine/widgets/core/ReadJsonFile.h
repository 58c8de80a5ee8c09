#pragma once

#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"

namespace engine {

/// Reads a content file as one authorable value. Throws a `ContentError` that names the file.
template <class T>
T ReadJsonFile(const std::string& file) {
    const std::optional<std::string> bytes = Resources::ReadFile(file);
    if (!bytes) throw ContentError(file + " is missing");
    try {
        T value;
        ReadValue(value, Json::Parse(*bytes));
        return value;
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
}

}  // namespace engine
