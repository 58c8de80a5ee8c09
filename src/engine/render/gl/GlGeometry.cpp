#include "engine/render/gl/GlGeometry.h"

#include <algorithm>
#include <glm/gtc/packing.hpp>

namespace engine {
namespace {

enum Location : GLuint { PositionAt, NormalAt, ColorAt, UvAt, LightMapUvAt, LightAt, JointsAt, WeightsAt };
static_assert(WeightsAt + 1 == GlGeometry::AttributeCount);

/// GL takes an offset into the bound buffer as a pointer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

using DeviceAttribute = GlDeviceAttribute;

template <class T>
DeviceAttribute AsIs(const std::vector<T>& values, GLint components, GLenum type, bool normalized = false) {
    const auto* first = reinterpret_cast<const char*>(values.data());
    return {{first, first + values.size() * sizeof(T)}, components, type, normalized};
}

template <class T>
void AppendValue(std::vector<char>& bytes, T value) {
    const auto* first = reinterpret_cast<const char*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof(T));
}

/// Sixteen bits a component: the shaders normalise them again, and light them as they would the floats.
DeviceAttribute PackedDirections(const std::vector<Vector3>& directions) {
    DeviceAttribute packed{{}, 3, GL_SHORT, true};
    packed.bytes.reserve(directions.size() * 3 * sizeof(int16_t));
    for (const Vector3& direction : directions) {
        const float length = Length(direction);
        const Vector3 unit = length > 0 ? direction / length : direction;
        for (int i = 0; i < 3; ++i) AppendValue(packed.bytes, glm::packSnorm1x16(unit[i]));
    }
    return packed;
}

/// Half floats when every value is one exactly, as the tiled coordinates of scenery are; otherwise floats.
DeviceAttribute ExactCoordinates(const std::vector<Vector2>& coordinates) {
    DeviceAttribute halves{{}, 2, GL_HALF_FLOAT};
    halves.bytes.reserve(coordinates.size() * 2 * sizeof(uint16_t));
    for (const Vector2& uv : coordinates) {
        for (const float value : {uv.x, uv.y}) {
            const uint16_t half = glm::packHalf1x16(value);
            if (glm::unpackHalf1x16(half) != value) return AsIs(coordinates, 2, GL_FLOAT);
            AppendValue(halves.bytes, half);
        }
    }
    return halves;
}

/// Weights in 65535ths that add up to what the weights did, rounded: a vertex stays where its bones put it.
DeviceAttribute PackedWeights(const std::vector<Vector4>& weights) {
    constexpr int Whole = 65535;
    DeviceAttribute packed{{}, 4, GL_UNSIGNED_SHORT, true};
    packed.bytes.reserve(weights.size() * 4 * sizeof(uint16_t));
    for (const Vector4& weight : weights) {
        std::array<float, 4> scaled{};
        std::array<int, 4> parts{};
        int total = 0;
        for (int i = 0; i < 4; ++i) {
            scaled.at(i) = Clamp01(weight[i]) * Whole;
            parts.at(i) = static_cast<int>(scaled.at(i));
            total += parts.at(i);
        }
        const int wanted = std::min(RoundToInt(scaled[0] + scaled[1] + scaled[2] + scaled[3]), Whole);
        // The largest remainders take the parts that truncating left out.
        for (; total < wanted; ++total) {
            int most = 0;
            for (int i = 1; i < 4; ++i) {
                if (scaled.at(i) - parts.at(i) > scaled.at(most) - parts.at(most)) most = i;
            }
            parts.at(most) += 1;
        }
        for (const int part : parts) AppendValue(packed.bytes, static_cast<uint16_t>(part));
    }
    return packed;
}

/// Each attribute in a buffer of its own. Laid one after another in a single buffer, attributes of the same size
/// would be read by the device as one array at offsets that follow the number of vertices, and a software
/// rasteriser compiles its vertex fetching anew for every such layout: a particle system or a run of text whose
/// vertices change in number would then cost a compile on the frames that first see each count.
void BindAttribute(std::optional<GlBuffer>& buffer, Location location,
                   const std::optional<DeviceAttribute>& attribute) {
    if (!attribute) {
        buffer.reset();
        return glDisableVertexAttribArray(location);
    }
    if (!buffer) buffer.emplace();
    glBindBuffer(GL_ARRAY_BUFFER, *buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(attribute->bytes.size()), attribute->bytes.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, attribute->components, attribute->type, attribute->normalized, 0, BufferOffset(0));
}

/// Left out when the attribute does not cover every vertex.
template <class Values, class Packing>
std::optional<DeviceAttribute> Covering(const Values& values, size_t vertexCount, Packing pack) {
    if (values.size() != vertexCount || values.empty()) return std::nullopt;
    return pack(values);
}

/// Two bytes an index where every vertex can be told apart so.
std::vector<char> PackedIndices(const std::vector<uint32_t>& indices, bool narrow) {
    if (!narrow) return AsIs(indices, 1, GL_UNSIGNED_INT).bytes;
    std::vector<char> bytes;
    bytes.reserve(indices.size() * sizeof(uint16_t));
    for (const uint32_t index : indices) AppendValue(bytes, static_cast<uint16_t>(index));
    return bytes;
}

}  // namespace

void GlGeometry::SetAttributeDefaults() {
    glVertexAttrib3f(NormalAt, 0, 1, 0);
    glVertexAttrib4f(ColorAt, 1, 1, 1, 1);
    glVertexAttrib4f(WeightsAt, 1, 0, 0, 0);
}

GlGeometry::Packed GlGeometry::Pack(const Geometry& geometry, bool sortByFacing) {
    Packed packed;
    const size_t vertexCount = packed.vertexCount = geometry.positions.size();
    const bool valid = std::ranges::all_of(geometry.indices, [&](uint32_t index) { return index < vertexCount; });
    packed.indexCount = valid ? geometry.indices.size() : 0;
    // Bones bend faces round, so only rigid geometry can be told which way it faces.
    std::vector<uint32_t> sorted;
    if (valid && sortByFacing && geometry.joints.empty()) sorted = packed.facing.Sort(geometry);
    const std::vector<uint32_t>& indices = sorted.empty() ? geometry.indices : sorted;

    std::array<std::optional<DeviceAttribute>, AttributeCount>& into = packed.attributes;
    const auto asIs = [](GLint components, GLenum type, bool normalized = false) {
        return [=](const auto& values) { return AsIs(values, components, type, normalized); };
    };
    into.at(PositionAt) = Covering(geometry.positions, vertexCount, asIs(3, GL_FLOAT));
    into.at(NormalAt) = Covering(geometry.normals, vertexCount, PackedDirections);
    into.at(ColorAt) = Covering(geometry.colors, vertexCount, asIs(4, GL_UNSIGNED_BYTE, true));
    into.at(UvAt) = Covering(geometry.uvs, vertexCount, ExactCoordinates);
    into.at(LightMapUvAt) = Covering(geometry.lightMapUvs, vertexCount, ExactCoordinates);
    into.at(JointsAt) = Covering(geometry.joints, vertexCount, asIs(4, GL_UNSIGNED_BYTE));
    into.at(WeightsAt) = Covering(geometry.weights, vertexCount, PackedWeights);

    constexpr size_t NarrowVertexCount = size_t{1} << 16;
    packed.narrowIndices = vertexCount <= NarrowVertexCount;
    packed.indexBytes = PackedIndices(valid ? indices : std::vector<uint32_t>(), packed.narrowIndices);
    return packed;
}

void GlGeometry::Upload(Packed packed) {
    _vertexCount = packed.vertexCount;
    _indexCount = packed.indexCount;
    _facing = std::move(packed.facing);

    glBindVertexArray(_layout);
    for (const Location location : {PositionAt, NormalAt, ColorAt, UvAt, LightMapUvAt, JointsAt, WeightsAt})
        BindAttribute(_attributes.at(location), location, packed.attributes.at(location));
    // The vertex light of one variant at a time, in a buffer of its own.
    glDisableVertexAttribArray(LightAt);
    _lightVariant = _lightAskedFor = NotYet;

    _indexType = packed.narrowIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    _indexSize = packed.narrowIndices ? sizeof(uint16_t) : sizeof(uint32_t);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.indexBytes.size()), packed.indexBytes.data(),
                 GL_STATIC_DRAW);
}

void GlGeometry::SelectLight(const Geometry& geometry, int variant) {
    if (variant == _lightAskedFor) return;
    _lightAskedFor = variant;
    // Geometry that has let its data go reads it again, which only a change of variant asks for.
    Geometry reread;
    const Geometry& data = geometry.Readable(reread);
    // A variant that the geometry lacks falls back on the first.
    const auto has = [&](int at) { return data.light.at(at).size() == _vertexCount && _vertexCount > 0; };
    const int chosen = has(variant) ? variant : has(0) ? 0 : NoLight;
    if (chosen == _lightVariant) return;
    _lightVariant = chosen;
    glBindVertexArray(_layout);
    if (chosen == NoLight) return glDisableVertexAttribArray(LightAt);
    const std::vector<PackedColor>& light = data.light.at(chosen);
    if (!_light) _light.emplace();
    glBindBuffer(GL_ARRAY_BUFFER, *_light);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(light.size() * sizeof(PackedColor)), light.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(LightAt);
    glVertexAttribPointer(LightAt, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, BufferOffset(0));
}

DrawStatistics GlGeometry::Draw(Geometry::Section section, const GlViewer* viewer) {
    if (section.indexCount == 0 || size_t{section.firstIndex} + section.indexCount > _indexCount) return {};
    glBindVertexArray(_layout);
    _stretches.assign(1, section);
    if (viewer) _facing.Visible(section, *viewer, _stretches);
    DrawStatistics drawn;
    for (const Geometry::Section& stretch : _stretches) {
        glDrawRangeElements(GL_TRIANGLES, 0, _vertexCount - 1, stretch.indexCount, _indexType,
                            BufferOffset(stretch.firstIndex * _indexSize));
        drawn.draws += 1;
        drawn.triangles += static_cast<int>(stretch.indexCount / 3);
    }
    return drawn;
}

}  // namespace engine
