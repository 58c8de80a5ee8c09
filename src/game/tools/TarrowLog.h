/*
 * Builds one log line out of values of mixed types. Item picks a Text overload by the value's type
 * and puts the result in brackets; arrays and vectors pass through Items, which calls Item for
 * each element, so they can be nested. The public calls all end in PrintLog, which decides whether
 * anything is written.
 */
#pragma once

#include <fmt/format.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

/// The log call of the tools library and the SDK layer: one line from any number of values, with the time of day.
class TarrowLog {
public:
    // When false, errors are dropped as well.
    static inline bool isOpen = true;

    template <class... Values>
    static void Log(const Values&... values) {
        PrintLog(engine::LogLevel::Info, values...);
    }
    template <class... Values>
    static void Print(const Values&... values) {
        Log(values...);
    }
    template <class... Values>
    static void Error(const Values&... values) {
        PrintLog(engine::LogLevel::Error, values...);
    }
    /// Writes nothing at the level of faults.
    template <class... Values>
    static void PrintLog(engine::LogLevel type, const Values&... values) {
        // The line is put together only if it will be written. Log(5, "a") gives " [5]  [a] "
        // before the time is added.
        if (isOpen && sizeof...(values) > 0 && type != engine::LogLevel::Fault)
            Write(type, (std::string() + ... + Item(values)));
    }

private:
    static void Write(engine::LogLevel type, const std::string& items);

    template <class T>
    static std::string Item(const T& value) {
        return " [" + Text(value) + "] ";
    }
    template <class Range>
    static std::string Items(const Range& values) {
        std::string text;
        // An item is never empty, so the test is true only for the first one. A vector of 1 and 2
        // reads "List: [1] , [2] ".
        for (const auto& value : values) text += (text.empty() ? "" : ",") + Item(value);
        return text;
    }

    static std::string Text(std::nullptr_t) { return "Null"; }
    template <class T>
    static std::string Text(const std::optional<T>& value) {
        return value ? Text(*value) : Text(nullptr);
    }
    template <class T, std::size_t Count>
    static std::string Text(const std::array<T, Count>& values) {
        return "Array:" + Items(values);
    }
    template <class T>
    static std::string Text(const std::vector<T>& values) {
        return "List:" + Items(values);
    }
    template <class T>
    static std::string Text(const T& value) {
        // Numbers and booleans share the engine's number format; any other type must be one that
        // fmt can format, or the call does not compile.
        if constexpr (std::is_arithmetic_v<T>) {
            return engine::ToText(value);
        } else {
            return fmt::format("{}", value);
        }
    }
};
