#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

/// A fault in what was authored. The text names the file and, where there is one, the field.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of an evaluated recipe, which knows where it stands so that every complaint names its file and field.
///
/// Each reader has three forms: of this value, of a required field, and of a field with a default.
/// A field that is null counts as absent.
class Recipe {
public:
    static Recipe Parse(std::string_view json, std::string file);

    bool Has(std::string_view key) const;
    Recipe operator[](std::string_view key) const;

    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    std::vector<Recipe> Items() const;
    /// Empty when the field is absent.
    std::vector<Recipe> Items(std::string_view key) const;
    std::vector<std::pair<std::string, Recipe>> Fields() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    std::string Text() const;
    glm::vec2 Vec2() const;
    glm::vec3 Vec3() const;
    /// "#rrggbb", "#rrggbbaa" or a list of three or four numbers; sRGB, 0 to 1.
    glm::vec4 Color() const;

    bool Bool(std::string_view key) const { return (*this)[key].Bool(); }
    int Int(std::string_view key) const { return (*this)[key].Int(); }
    float Float(std::string_view key) const { return (*this)[key].Float(); }
    std::string Text(std::string_view key) const { return (*this)[key].Text(); }
    glm::vec2 Vec2(std::string_view key) const { return (*this)[key].Vec2(); }
    glm::vec3 Vec3(std::string_view key) const { return (*this)[key].Vec3(); }
    glm::vec4 Color(std::string_view key) const { return (*this)[key].Color(); }

    bool Bool(std::string_view key, bool absent) const { return Has(key) ? Bool(key) : absent; }
    int Int(std::string_view key, int absent) const { return Has(key) ? Int(key) : absent; }
    float Float(std::string_view key, float absent) const { return Has(key) ? Float(key) : absent; }
    std::string Text(std::string_view key, const std::string& absent) const { return Has(key) ? Text(key) : absent; }
    glm::vec2 Vec2(std::string_view key, glm::vec2 absent) const { return Has(key) ? Vec2(key) : absent; }
    glm::vec3 Vec3(std::string_view key, glm::vec3 absent) const { return Has(key) ? Vec3(key) : absent; }
    glm::vec4 Color(std::string_view key, glm::vec4 absent) const { return Has(key) ? Color(key) : absent; }

    /// The option that this text names.
    template <class T>
    T Choice(std::initializer_list<std::pair<std::string_view, T>> options) const {
        const std::string name = Text();
        std::string names;
        for (const auto& [option, value] : options) {
            if (option == name) return value;
            names.append(names.empty() ? "" : ", ").append(option);
        }
        Fail("expected one of " + names + ", not \"" + name + "\"");
    }

    /// Refuses a record with any other field, which catches misspelt optional ones.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    const nlohmann::json& Json() const { return *_value; }
    /// This value as compact JSON.
    std::string Dump() const;
    const std::string& File() const;

private:
    struct Document;

    Recipe(std::shared_ptr<const Document> document, const nlohmann::json& value);

    void Expect(bool holds, std::string_view kind) const;
    std::vector<float> Numbers(size_t least, size_t most, std::string_view kind) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::json* _value;
};

}  // namespace bake
