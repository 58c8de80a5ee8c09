#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/assets/Geometry.h"

namespace engine {

/// The camera as one draw's geometry sees it, in the geometry's own space.
struct GlViewer {
    /// None when the model cannot be inverted. `cullsFront` for a shader that culls the faces turned to the camera.
    static std::optional<GlViewer> Of(const Matrix4& viewProjection, Vector3 eye, const Matrix4& model,
                                      bool cullsFront);

    Vector3 eye;
    /// The view's six clipping planes.
    std::array<Vector4, 6> planes;
    /// Whether culling leaves out the faces whose normals point towards the eye, rather than away from it.
    bool cullsTowards = false;
};

/// The triangles of each large section sorted into runs that face about one way. A draw leaves out the runs whose
/// faces the camera sees only from their culled side, or not at all: the rasteriser would cull those triangles one
/// by one, but only after shading their corners, which costs a software rasteriser as much as the visible ones.
class GlFacingRuns {
public:
    /// The geometry's indices, with each large section's triangles reordered run by run; none when no section is
    /// large enough.
    std::vector<uint32_t> Sort(const Geometry& geometry);
    void Clear() { _splits.clear(); }

    bool Splits(Geometry::Section section) const { return Find(section) != nullptr; }
    /// The stretches of the section's indices that the viewer may see, in order; the whole section when it is not
    /// split.
    void Visible(Geometry::Section section, const GlViewer& viewer, std::vector<Geometry::Section>& stretches) const;

private:
    struct Run {
        Geometry::Section indices;
        Bounds bounds;
        Vector3 axis;
        /// The sine of the widest angle between a face's normal and the axis; above 1 for faces of any direction.
        float spread = 2;
        /// How far along the axis each triangle's nearest corner lies, in the order of the triangles: falling, so
        /// that those that the eye sees from behind come first, and those it sees come nearest first.
        std::vector<float> offsets;
    };

    struct Split {
        Geometry::Section section;
        std::vector<Run> runs;
    };

    const Split* Find(Geometry::Section section) const;
    static bool InView(const Bounds& box, const GlViewer& viewer);
    /// The part of the run that the viewer may see from the front: its end.
    static Geometry::Section Seen(const Run& run, const GlViewer& viewer);
    void SortSection(const Geometry& geometry, Geometry::Section section, std::vector<uint32_t>& indices);

    std::vector<Split> _splits;
};

}  // namespace engine
