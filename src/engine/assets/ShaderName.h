#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The name of a shader value, interned so that drawing compares addresses.
class ShaderName {
public:
    ShaderName(std::string_view text);
    ShaderName(const char* text) : ShaderName(std::string_view(text)) {}
    ShaderName(const std::string& text) : ShaderName(std::string_view(text)) {}

    const std::string& Text() const { return *_text; }
    bool operator==(const ShaderName&) const = default;

private:
    const std::string* _text;
};

}  // namespace engine
