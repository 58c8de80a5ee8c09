#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"

namespace engine {

/// One value for Format: a text, number, truth value, date or duration.
class FormatArg {
public:
    FormatArg(std::string text) : _value(std::move(text)) {}
    FormatArg(std::string_view text) : _value(std::string(text)) {}
    FormatArg(const char* text) : _value(std::string(text)) {}
    FormatArg(char character) : _value(std::string(1, character)) {}
    FormatArg(bool truth) : _value(ToText(truth)) {}
    template <std::integral T>
    FormatArg(T number) : _value(static_cast<std::int64_t>(number)) {}
    FormatArg(float number) : _value(number) {}
    FormatArg(double number) : _value(number) {}
    FormatArg(DateTime time) : _value(time) {}
    FormatArg(TimeSpan span) : _value(span.ToString()) {}

    std::string Text(std::string_view format) const;

private:
    std::variant<std::string, std::int64_t, float, double, DateTime> _value;
};

/// Fills the places "{index[,width][:format]}" of a pattern that is only known at run time, such as a translated
/// text. "{{" and "}}" are braces; for the formats see ToText and DateTime::ToString.
/// Throws std::invalid_argument for a malformed place or an index without an argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::vector<FormatArg>{FormatArg(args)...});
}

}  // namespace engine
