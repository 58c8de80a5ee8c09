#pragma once

#include <fmt/format.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` at namespace scope that converts to and from its names, can be authored and formats as
/// its name: `NAMED_ENUM(KillType, Body, Head, Heart = 5);`. Explicit values must be plain integer literals.
/// Forward-declare it as `enum class KillType;`.
#define NAMED_ENUM(Name, ...)                                             \
    enum class Name { __VA_ARGS__ };                                      \
    [[maybe_unused]] inline constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                              \
    }

/// The same inside a class.
#define NESTED_ENUM(Name, ...)                                            \
    enum class Name { __VA_ARGS__ };                                      \
    [[maybe_unused]] friend constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                              \
    }

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

/// The names and values of one enumeration, in the order of their declaration.
class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    std::span<const Entry> Entries() const { return _entries; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> _entries;
};

/// A value without a name gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

/// Letter case matters.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTable::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTable::Of<E>().Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace engine

template <engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(engine::EnumName(value), context);
    }
};
