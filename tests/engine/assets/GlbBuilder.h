#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Json.h"

/// Writes small binary glTF files by hand, so that the loader is checked against the format and not against our baker.
class GlbBuilder {
public:
    /// Adds an accessor of floats; they are numbered from 0 in the order of these calls.
    GlbBuilder& Floats(const char* type, size_t count, const std::vector<float>& values) {
        return Elements(5126, type, count, Bytes(values));
    }

    /// Adds an accessor of any component type over `bytes`, whose elements lie `stride` bytes apart (0: packed).
    GlbBuilder& Elements(int componentType, const char* type, size_t count, const std::string& bytes,
                         bool normalized = false, size_t stride = 0) {
        engine::Json accessor = engine::Json::Object{
            {"bufferView", _views.Size()}, {"componentType", componentType}, {"count", count}, {"type", type}};
        if (normalized) accessor.Set("normalized", true);
        _accessors.Append(accessor);
        engine::Json view =
            engine::Json::Object{{"buffer", 0}, {"byteOffset", _buffer.size()}, {"byteLength", bytes.size()}};
        if (stride != 0) view.Set("byteStride", stride);
        _views.Append(view);
        _buffer += bytes;
        _buffer.resize((_buffer.size() + 3) / 4 * 4, '\0');
        return *this;
    }

    /// Adds a view of the buffer that no accessor reads, wherever it may point.
    GlbBuilder& View(size_t offset, size_t length) {
        _views.Append(engine::Json::Object{{"buffer", 0}, {"byteOffset", offset}, {"byteLength", length}});
        return *this;
    }

    template <class T>
    static std::string Bytes(const std::vector<T>& values) {
        return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
    }

    /// `document` holds the scenes, nodes, meshes and so on.
    std::string Build(const std::string& document) const {
        engine::Json json = engine::Json::Parse(document);
        json.Set("asset", engine::Json::Object{{"version", "2.0"}})
            .Set("accessors", _accessors)
            .Set("bufferViews", _views);
        json.Set("buffers", engine::Json::Array{engine::Json::Object{{"byteLength", _buffer.size()}}});
        std::string text = json.Dump();
        text.resize((text.size() + 3) / 4 * 4, ' ');
        const std::string chunks = Word(text.size()) + "JSON" + text + Word(_buffer.size()) + "BIN" + '\0' + _buffer;
        return "glTF" + Word(2) + Word(chunks.size() + 12) + chunks;
    }

private:
    static std::string Word(size_t value) {
        const auto word = static_cast<uint32_t>(value);
        return {reinterpret_cast<const char*>(&word), sizeof word};
    }

    engine::Json _accessors;
    engine::Json _views;
    std::string _buffer;
};

/// A flat green flag, 1 wide and 2 high, that faces -z in the engine. Its top edge follows the bone "Top".
inline std::string SkinnedFlag() {
    const std::vector<float> corners{0.5, 0, 0, 0.5, 2, 0, -0.5, 2, 0, 0.5, 0, 0, -0.5, 2, 0, -0.5, 0, 0};
    std::vector<float> positions, joints, weights;
    for (const int corner : {0, 2, 1, 3, 5, 4}) {
        positions.insert(positions.end(), &corners[corner * 3], &corners[corner * 3] + 3);
        joints.insert(joints.end(), {corners[corner * 3 + 1] / 2, 0, 0, 0});
        weights.insert(weights.end(), {1, 0, 0, 0});
    }
    return GlbBuilder()
        .Floats("VEC3", 6, positions)
        .Floats("VEC4", 6, joints)
        .Floats("VEC4", 6, weights)
        .Floats("MAT4", 2,
                {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -2, 0, 1})
        .Floats("SCALAR", 2, {0, 1})
        .Floats("VEC3", 2, {0, 2, 0, -2, 2, 0})
        .Build(R"({"scenes": [{"nodes": [0, 1]}],
            "nodes": [{"name": "Cloth", "mesh": 0, "skin": 0}, {"name": "Foot", "children": [2]},
                      {"name": "Top", "translation": [0, 2, 0]}],
            "skins": [{"joints": [1, 2], "inverseBindMatrices": 3}],
            "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0, 1, 0, 1]}}],
            "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}, "material": 0}]}],
            "animations": [{"name": "Lean", "samplers": [{"input": 4, "output": 5}],
                            "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]}]})");
}
