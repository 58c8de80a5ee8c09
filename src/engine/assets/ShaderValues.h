#pragma once

#include <vector>

#include "engine/assets/ShaderName.h"
#include "engine/assets/Texture.h"

namespace engine {

struct ShaderValue {
    ShaderName name;
    /// A number is the first of these; for a texture they are its scale and its offset.
    Vector4 numbers;
    Ref<Texture> texture;
};

/// Shader values by name.
class ShaderValues {
public:
    static constexpr Vector4 Untiled{1, 1, 0, 0};

    const ShaderValue* Find(ShaderName name) const;
    const std::vector<ShaderValue>& All() const { return _values; }

    void SetFloat(ShaderName name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(ShaderName name, Color value) { SetVector(name, value.ToVector()); }
    void SetVector(ShaderName name, Vector4 value) { Slot(name).numbers = value; }
    void SetTexture(ShaderName name, Ref<Texture> texture) { Slot(name).texture = texture; }
    void Remove(ShaderName name);

private:
    ShaderValue& Slot(ShaderName name);

    std::vector<ShaderValue> _values;
};

class Cloner;
class ContentReader;
class Json;
template <class T>
struct Codec;

/// Each value is a number, a list of up to four, a "#colour", a texture's path, or `{ texture, scale, offset }`.
template <>
struct Codec<ShaderValues> {
    static void Read(ShaderValues& values, const Json& json, ContentReader& reader);
    static void Copy(ShaderValues& to, const ShaderValues& from, const Cloner&) { to = from; }
};

}  // namespace engine
