#include "engine/render/gl/GlGeometry.h"

#include <algorithm>

namespace engine {
namespace {

enum Location : GLuint { PositionAt, NormalAt, ColorAt, UvAt, LightMapUvAt, LightAt, JointsAt, WeightsAt };

/// GL takes an offset into the bound buffer as a pointer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Lays whole attributes one after another.
class AttributePacker {
public:
    explicit AttributePacker(size_t vertexCount) : _vertexCount(vertexCount) {
        constexpr size_t MostBytesInVertex = 80;
        _bytes.reserve(vertexCount * MostBytesInVertex);
    }

    /// Answers where the values start, or nothing when they do not cover every vertex.
    template <class T>
    std::optional<size_t> Append(const std::vector<T>& values) {
        if (values.size() != _vertexCount) return std::nullopt;
        const size_t offset = _bytes.size();
        const auto* first = reinterpret_cast<const char*>(values.data());
        _bytes.insert(_bytes.end(), first, first + values.size() * sizeof(T));
        return offset;
    }

    template <class T>
    void Bind(Location location, const std::vector<T>& values, GLint components, GLenum type, bool normalized = false) {
        const std::optional<size_t> offset = Append(values);
        if (!offset) return glDisableVertexAttribArray(location);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, type, normalized, 0, BufferOffset(*offset));
    }

    const std::vector<char>& Bytes() const { return _bytes; }

private:
    size_t _vertexCount;
    std::vector<char> _bytes;
};

}  // namespace

void GlGeometry::SetAttributeDefaults() {
    glVertexAttrib3f(NormalAt, 0, 1, 0);
    glVertexAttrib4f(ColorAt, 1, 1, 1, 1);
    glVertexAttrib4f(WeightsAt, 1, 0, 0, 0);
}

void GlGeometry::Upload(const Geometry& geometry, bool sortByFacing) {
    _vertexCount = geometry.positions.size();
    const bool valid = std::ranges::all_of(geometry.indices, [this](uint32_t index) { return index < _vertexCount; });
    _indexCount = valid ? geometry.indices.size() : 0;
    // Bones bend faces round, so only rigid geometry can be told which way it faces.
    _facing.Clear();
    std::vector<uint32_t> sorted;
    if (valid && sortByFacing && geometry.joints.empty()) sorted = _facing.Sort(geometry);
    const std::vector<uint32_t>& indices = sorted.empty() ? geometry.indices : sorted;

    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    AttributePacker packer(_vertexCount);
    packer.Bind(PositionAt, geometry.positions, 3, GL_FLOAT);
    packer.Bind(NormalAt, geometry.normals, 3, GL_FLOAT);
    packer.Bind(ColorAt, geometry.colors, 4, GL_UNSIGNED_BYTE, true);
    packer.Bind(UvAt, geometry.uvs, 2, GL_FLOAT);
    packer.Bind(LightMapUvAt, geometry.lightMapUvs, 2, GL_FLOAT);
    packer.Bind(JointsAt, geometry.joints, 4, GL_UNSIGNED_BYTE);
    packer.Bind(WeightsAt, geometry.weights, 4, GL_FLOAT);
    for (size_t i = 0; i < _lightOffsets.size(); ++i) _lightOffsets[i] = packer.Append(geometry.light[i]).value_or(0);
    _lightVariant = -1;

    glBufferData(GL_ARRAY_BUFFER, packer.Bytes().size(), packer.Bytes().data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, _indexCount * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
}

DrawStatistics GlGeometry::Draw(Geometry::Section section, int lightVariant, const GlViewer* viewer) {
    if (section.indexCount == 0 || size_t{section.firstIndex} + section.indexCount > _indexCount) return {};
    glBindVertexArray(_layout);
    if (lightVariant != _lightVariant) SelectLight(lightVariant);
    _stretches.assign(1, section);
    if (viewer) _facing.Visible(section, *viewer, _stretches);
    DrawStatistics drawn;
    for (const Geometry::Section& stretch : _stretches) {
        glDrawRangeElements(GL_TRIANGLES, 0, _vertexCount - 1, stretch.indexCount, GL_UNSIGNED_INT,
                            BufferOffset(stretch.firstIndex * sizeof(uint32_t)));
        drawn.draws += 1;
        drawn.triangles += static_cast<int>(stretch.indexCount / 3);
    }
    return drawn;
}

void GlGeometry::SelectLight(int variant) {
    _lightVariant = variant;
    const size_t offset = _lightOffsets.at(variant) != 0 ? _lightOffsets[variant] : _lightOffsets[0];
    if (offset == 0) return glDisableVertexAttribArray(LightAt);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glEnableVertexAttribArray(LightAt);
    glVertexAttribPointer(LightAt, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, BufferOffset(offset));
}

}  // namespace engine
