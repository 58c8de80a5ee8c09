/*
 * Turns dates, durations, vectors and enumerators into save values and back. The first three
 * become arrays in which position alone gives a number its meaning, so each Save and Load pair
 * must keep the same order. Values that cannot be rebuilt pass through ReadOrDefault, which logs
 * them and supplies the default.
 */
#include "game/app/save/SaveUtils.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace Framework::SaveUtils {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

template <class Number>
SaveArray ArrayOf(std::initializer_list<Number> numbers) {
    SaveArray array;
    for (const Number number : numbers) array.Add(number);
    return array;
}

// A std::logic_error covers both the std::out_of_range of a short array and std::invalid_argument.
// Other exceptions pass through.
template <class T, class Reader>
T ReadOrDefault(std::string_view what, T defaultValue, Reader read) {
    try {
        return read();
    } catch (const std::logic_error& error) {
        engine::Log::Error("A saved {} is unusable and takes its default: {}", what, error.what());
        return defaultValue;
    }
}

}  // namespace

SaveValue SaveDateTime(DateTime time) {
    // The array has no place for the kind, and LoadDateTime rebuilds it as UTC, so another kind
    // would come back as a different moment.
    if (time.Kind() != DateTimeKind::Utc) throw std::invalid_argument("DateTime should be UTC");
    return ArrayOf(
        {time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second(), time.Millisecond()});
}

DateTime LoadDateTime(const SaveValue& saveValue, DateTime defaultDate) {
    return ReadOrDefault("date", defaultDate, [&] {
        if (saveValue.AsNumber()) return DateTime::FromTicks(saveValue.ToLong(), DateTimeKind::Utc);
        // A missing value or one of another kind is no error here and gives the default without a
        // log entry.
        if (!saveValue.AsArray()) return defaultDate;
        const auto part = [&](int index) { return saveValue.Elements()[index].ToInt(); };
        return DateTime(part(0), part(1), part(2), part(3), part(4), part(5), part(6), DateTimeKind::Utc);
    });
}

SaveValue SaveTimeSpan(TimeSpan span) {
    return ArrayOf({span.Days(), span.Hours(), span.Minutes(), span.Seconds(), span.Milliseconds()});
}

TimeSpan LoadTimeSpan(const SaveValue& saveValue) {
    return ReadOrDefault("duration", TimeSpan::Zero(), [&] {
        // A value that is neither array nor number gives 0 ticks through ToLong.
        if (!saveValue.AsArray()) return TimeSpan::FromTicks(saveValue.ToLong());
        const auto part = [&](int index) { return saveValue.Elements()[index].ToInt(); };
        return TimeSpan(part(0), part(1), part(2), part(3), part(4));
    });
}

SaveValue SaveVector3(engine::Vector3 vector) {
    return ArrayOf({vector.x, vector.y, vector.z});
}

engine::Vector3 LoadVector3(const SaveValue& saveValue) {
    const SaveArray* parts = saveValue.AsArray();
    if (!parts) return engine::Vector3(0);
    return ReadOrDefault("vector", engine::Vector3(0), [&] {
        // An element of another kind reads as 0, so [1, "a", 3] gives (1, 0, 3); a missing element
        // gives the default vector.
        return engine::Vector3((*parts)[0].ToFloat(), (*parts)[1].ToFloat(), (*parts)[2].ToFloat());
    });
}

int LoadEnumValue(const SaveValue& saveValue, const engine::EnumTable& names) {
    const SaveString* name = saveValue.AsString();
    if (!name) return 0;
    if (const std::optional<int> value = names.ValueOf(*name)) return *value;
    // Names come first; a text such as "3" is then taken as the number, without checking that an
    // enumerator has it.
    return ReadOrDefault("enumerator", 0, [&] { return engine::ParseInt(*name); });
}

}  // namespace Framework::SaveUtils
