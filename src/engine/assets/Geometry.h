#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/assets/Revision.h"
#include "engine/core/Math.h"

namespace engine {

/// Indexed triangles. Every attribute is either empty or as long as `positions`. Call `MarkChanged` after editing.
///
/// Geometry that can read its data again (`SetSource`) lets the data go once the device holds it (`OnUploaded`): then
/// only its counts, sections, bounds and whether it has vertex light stay, and a reader of the data goes through
/// `Readable`. Edit no geometry that has let its data go.
struct Geometry {
    static constexpr int LightVariants = 4;
    /// Reads the same data again, from wherever it first came from.
    using Source = std::function<Geometry()>;

    /// The run of indices that one material draws.
    struct Section {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    void Clear();
    /// Recomputes the bounds and has the device take the new data.
    void MarkChanged();
    void ComputeNormals();
    /// Two triangles over the last four vertices, which go round the quad clockwise as seen from its front.
    void CloseQuad();

    /// With no `sections`, all indices are one.
    size_t SectionCount() const { return sections.empty() ? 1 : sections.size(); }
    Section SectionAt(size_t index) const;
    const Bounds& GetBounds() const { return _bounds; }
    const Revision& GetRevision() const { return _revision; }

    /// These stay when the data goes.
    size_t VertexCount() const { return IsReleased() ? _released->vertices : positions.size(); }
    size_t IndexCount() const { return IsReleased() ? _released->indices : indices.size(); }
    bool HasVertexLight() const { return IsReleased() ? _released->vertexLight : !light[0].empty(); }

    void SetSource(Source source) { _source = std::move(source); }
    /// Whether it lets its data go once the device holds it.
    bool HasSource() const { return static_cast<bool>(_source); }
    /// Told by the device once it holds the data: geometry with a source lets it go.
    void OnUploaded() const;
    bool IsReleased() const { return _released.has_value(); }
    /// The data: this geometry's own, or, once that has gone, a fresh reading of it into `reread`.
    const Geometry& Readable(Geometry& reread) const;

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<PackedColor> colors;
    std::vector<Vector2> uvs;
    std::vector<Vector2> lightMapUvs;
    std::array<std::vector<PackedColor>, LightVariants> light;
    std::vector<std::array<uint8_t, 4>> joints;
    std::vector<Vector4> weights;
    std::vector<uint32_t> indices;
    std::vector<Section> sections;

private:
    struct Released {
        size_t vertices = 0;
        size_t indices = 0;
        bool vertexLight = false;
    };

    void Release();

    Bounds _bounds;
    Revision _revision;
    Source _source;
    std::optional<Released> _released;
};

/// A unit cube around the origin.
Geometry MakeCube();
/// A unit square around the origin, facing -z: a camera that looks the same way as the object sees its front.
Geometry MakeQuad();
/// Of diameter 1, facing -z as the square does.
Geometry MakeDisc();
/// Of diameter 1.
Geometry MakeSphere();

}  // namespace engine
