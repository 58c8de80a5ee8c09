#pragma once

#include <string_view>

/// Values that replace authored ones wherever a type, or one derived from it, is loaded.
namespace engine::FieldOverrides {

/// "Type.field=value", or "Type.field.inner=value". The value is JSON, or else a text. Throws `ContentError` for an
/// unknown type or field, or a value that does not fit. Needs a world.
void Add(std::string_view assignment);

}  // namespace engine::FieldOverrides
