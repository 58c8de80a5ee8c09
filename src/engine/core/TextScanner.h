#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Reads a short text from left to right. A read that fails consumes nothing.
class TextScanner {
public:
    explicit TextScanner(std::string_view text) : _rest(text) {}

    bool AtEnd() const { return _rest.empty(); }

    bool Take(std::string_view literal) {
        if (!_rest.starts_with(literal)) return false;
        _rest.remove_prefix(literal.size());
        return true;
    }

    /// An unsigned number of `least` to `most` digits; `most` is at most 9.
    std::optional<int> Digits(std::size_t least, std::size_t most) {
        std::size_t count = 0;
        int value = 0;
        for (; count < most && count < _rest.size() && _rest[count] >= '0' && _rest[count] <= '9'; ++count) {
            value = value * 10 + (_rest[count] - '0');
        }
        if (count < least) return std::nullopt;
        _rest.remove_prefix(count);
        return value;
    }

    /// The digits after the point of a number of seconds, as ticks of 100 ns.
    std::optional<std::int64_t> FractionTicks(std::size_t leastDigits = 1) {
        constexpr std::size_t kTickDigits = 7;
        const std::size_t before = _rest.size();
        std::optional<std::int64_t> ticks = Digits(leastDigits, kTickDigits);
        if (!ticks) return std::nullopt;
        for (std::size_t digits = before - _rest.size(); digits < kTickDigits; ++digits) *ticks *= 10;
        return ticks;
    }

private:
    std::string_view _rest;
};

}  // namespace engine
