/*
 * Keeps shader values in a flat list searched from the front, and fills it from the members of a
 * JSON object. Numbers and textures share one slot per name, where a texture's scale and offset
 * take the place of the numbers. A name occurs at most once, as new entries come only from the
 * slot lookup.
 */
#include "engine/assets/ShaderValues.h"

#include <algorithm>

#include "engine/scene/Reflect.h"

namespace engine {
namespace {

struct TiledTexture {
    static void Reflect(Type<TiledTexture>& type) {
        type.Field("texture", &TiledTexture::texture);
        type.Field("scale", &TiledTexture::scale).Field("offset", &TiledTexture::offset);
    }

    Ref<Texture> texture;
    Vector2 scale{1};
    Vector2 offset;
};

Vector4 ReadShaderNumbers(const Json& json) {
    if (json.IsNumber()) return {json.AsFloat(), 0, 0, 0};
    if (json.IsString()) {
        Color color;
        coding::ReadPlain(color, json);
        return color.ToVector();
    }
    if (json.Items().size() > 4) throw ContentError("expected at most 4 numbers");
    // Parts left out are 0, but the last is 1: `[0.5, 0.2]` becomes (0.5, 0.2, 0, 1).
    Vector4 numbers(0, 0, 0, 1);
    for (size_t i = 0; i < json.Size(); ++i) numbers[static_cast<int>(i)] = json.At(i).AsFloat();
    return numbers;
}

void ReadShaderValue(ShaderValues& values, ShaderName name, const Json& json, ContentReader& reader) {
    // A string that starts with '#' is a colour; any other is a texture's path.
    const bool isPath = json.IsString() && !json.AsString().starts_with('#');
    if (!isPath && !json.IsObject()) return values.SetVector(name, ReadShaderNumbers(json));
    TiledTexture tiled;
    // A bare path is wrapped as an object, so both forms are read alike and the path keeps scale 1
    // and offset 0.
    Codec<TiledTexture>::Read(tiled, isPath ? Json(Json::Object{{"texture", json}}) : json, reader);
    values.SetTexture(name, tiled.texture);
    values.SetVector(name, {tiled.scale, tiled.offset});
}

}  // namespace

const ShaderValue* ShaderValues::Find(ShaderName name) const {
    const auto found = std::ranges::find(_values, name, &ShaderValue::name);
    return found != _values.end() ? &*found : nullptr;
}

void ShaderValues::Remove(ShaderName name) {
    std::erase_if(_values, [name](const ShaderValue& value) { return value.name == name; });
}

ShaderValue& ShaderValues::Slot(ShaderName name) {
    const auto found = std::ranges::find(_values, name, &ShaderValue::name);
    // A new slot starts untiled, so that a texture set alone has scale 1. The reference holds only
    // until another name is added, which may move the list.
    return found != _values.end() ? *found : _values.emplace_back(ShaderValue{name, Untiled});
}

void Codec<ShaderValues>::Read(ShaderValues& values, const Json& json, ContentReader& reader) {
    for (const auto& [name, value] : json.Members()) {
        try {
            ReadShaderValue(values, name, value, reader);
        } catch (const std::exception&) {
            coding::RethrowAt(name);
        }
    }
}

}  // namespace engine
