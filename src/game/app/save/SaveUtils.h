#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "game/app/save/SaveValue.h"

/// The fixed shapes of values that are no plain number, text or truth value. A stored value of the right kind that
/// makes no sense is logged and reads as the default, so that one bad field does not end the load.
namespace Framework::SaveUtils {

/// Throws std::invalid_argument unless the time is UTC.
SaveValue SaveDateTime(engine::DateTime dateTime);
/// Also reads a number of ticks.
engine::DateTime LoadDateTime(const SaveValue& saveValue, engine::DateTime defaultDate = {});

SaveValue SaveTimeSpan(engine::TimeSpan timeSpan);
/// Also reads a number of ticks.
engine::TimeSpan LoadTimeSpan(const SaveValue& saveValue);

SaveValue SaveVector3(engine::Vector3 vector);
engine::Vector3 LoadVector3(const SaveValue& saveValue);

template <engine::NamedEnum T>
SaveValue SaveEnum(T enumValue) {
    return engine::EnumName(enumValue);
}

int LoadEnumValue(const SaveValue& saveValue, const engine::EnumTable& names);

/// Anything but a text that names an enumerator or holds a number gives the value 0.
template <engine::NamedEnum T>
T LoadEnum(const SaveValue& saveValue) {
    return static_cast<T>(LoadEnumValue(saveValue, engine::EnumTable::Of<T>()));
}

}  // namespace Framework::SaveUtils
