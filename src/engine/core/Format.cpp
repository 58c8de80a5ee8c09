/*
 * Expands the numbered places of a run-time pattern. FormatList walks the pattern, copies plain
 * characters and hands what stands between two braces to FillPlace, which picks the argument, has
 * FormatArg::Text render it and pads the result. FillPlace reports a bad place as an empty
 * optional, and FormatList turns that into the exception.
 */
#include "engine/core/Format.h"

#include <optional>
#include <stdexcept>

#include "engine/core/Text.h"

namespace engine {
namespace {

constexpr int kWidestPlace = 1000;

/// `place` is what stands between the braces.
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArg> args) {
    // The first colon is sought before the split, so a format may itself hold commas: "1,-8:a,b"
    // means index 1, width -8 and format "a,b".
    const std::size_t colon = place.find(':');
    const std::vector<std::string> head = text::Split(place.substr(0, colon), ',');
    const auto index = TryParseInt(head[0]);
    const auto width = head.size() > 1 ? TryParseInt(head[1]) : 0;
    if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
    if (!width || *width > kWidestPlace || *width < -kWidestPlace) return std::nullopt;

    const std::string value = args[*index].Text(colon == std::string_view::npos ? "" : place.substr(colon + 1));
    return *width < 0 ? text::PadRight(value, -*width) : text::PadLeft(value, *width);
}

}  // namespace

std::string FormatArg::Text(std::string_view format) const {
    return std::visit(
        [format]<class T>(const T& value) -> std::string {
            // Text ignores the format, and so do truth values and durations, which the
            // constructors have already turned into text.
            if constexpr (std::same_as<T, std::string>) {
                return value;
            } else if constexpr (std::same_as<T, DateTime>) {
                return format.empty() ? value.ToString() : value.ToString(format);
            } else {
                return ToText(value, format);
            }
        },
        _value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            result += c;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
            // The extra increment skips the twin, so "{{0}}" comes out as "{0}".
            result += pattern[++i];
        } else {
            // A lone '}' or an unclosed '{' ends up as npos and so in the throw below.
            const std::size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
            const auto filled =
                close == std::string_view::npos ? std::nullopt : FillPlace(pattern.substr(i + 1, close - i - 1), args);
            if (!filled) {
                throw std::invalid_argument("cannot fill \"" + std::string(pattern) + "\" from " + ToText(args.size()) +
                                            " values");
            }
            result += *filled;
            i = close;
        }
    }
    return result;
}

}  // namespace engine
