/*
 * Draws a skin over a row of cross-sections and lays it out on one rectangular chart. The
 * constructor of `Lofter` reads the rings and then runs `Orient`, `CloseEnds` and `Measure` in
 * that order, since the added end rows copy the directions already found and measuring needs the
 * final rows. `Skin` then samples a grid of rows and columns, and can do so again with fewer for
 * the far mesh. Measuring and skinning share `PointAt`, so hems, crowding and bumps count in both.
 */
#include "bake/sculpt/Loft.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace bake {

namespace {

struct Section {
    glm::vec3 centre;
    glm::vec3 reach;  ///< To the sides, the front and the back.
    float squareness = 2.0f;
    glm::vec3 side, front;
    glm::u8vec4 joints;
    glm::vec4 weights;
    glm::vec4 boneSides;  ///< -1 for a left bone, 1 for a right one.
    bool keptFar = false;

    /// `angle` is in radians from the front.
    glm::vec3 PointAt(float angle) const {
        const auto squared = [&](float value) {
            // A squareness of 2 leaves an ellipse and higher values fill out its corners. At 45
            // degrees a squareness of 4 turns 0.707 into 0.841. The power is taken of the absolute
            // value, so the sign has to be put back.
            return std::copysign(std::pow(std::abs(value), 2.0f / squareness), value);
        };
        const float ahead = squared(std::cos(angle));
        return centre + side * (reach.x * squared(std::sin(angle))) + front * (ahead * (ahead > 0 ? reach.y : reach.z));
    }
};

/// A smooth dent or swelling.
struct Bump {
    glm::vec3 centre, radii, push;

    glm::vec3 OffsetAt(glm::vec3 point) const {
        // A bump centred at positive x also acts on the other side: one at x = 0.1 is mirrored to
        // x = -0.1, with its sideways push reversed. A bump centred at zero or below acts only
        // where it is.
        const float side = point.x < 0 && centre.x > 0 ? -1.0f : 1.0f;
        const glm::vec3 flip{side, 1.0f, 1.0f};
        // Squaring the closeness lets the push fade out without a crease at the rim. Halfway out,
        // closeness is 0.75 and the push is 0.5625 of its full strength.
        const float closeness = 1.0f - engine::SquaredLength((point * flip - centre) / radii);
        return closeness > 0 ? push * flip * closeness * closeness : glm::vec3(0.0f);
    }
};

void ReadBones(const Recipe& bones, const JointFinder& findJoint, Section& section) {
    int slot = 0;
    for (const auto& [name, weight] : bones.Fields()) {
        if (slot == 4) bones.Fail("at most four bones");
        section.joints[slot] = static_cast<uint8_t>(findJoint(name, bones));
        // `WeightsAt` uses the side to split a ring between left and right bones, so it depends on
        // how the bone's name starts.
        section.boneSides[slot] = name.starts_with("Left") ? -1.0f : name.starts_with("Right") ? 1.0f : 0.0f;
        section.weights[slot++] = weight.Float();
    }
    section.weights /= glm::dot(section.weights, glm::vec4(1.0f));
}

class Lofter {
public:
    Lofter(const Recipe& shape, const JointFinder& findJoint)
        : _crowding(shape.Float("crowding", 0.0f)), _tuck(shape.Float("tuck", 0.85f)) {
        for (const Recipe& ring : shape.Items("rings")) _sections.push_back(ReadSection(ring, shape, findJoint));
        if (_sections.size() < 2) shape.Fail("a loft needs two rings or more");
        for (const Recipe& point : shape.Items("hem")) _hem.push_back(point.Vec2());
        for (const Recipe& bump : shape.Items("bumps"))
            _bumps.push_back({bump.Vec3("at"), bump.Vec3("radii"), bump.Vec3("push")});
        Orient(shape);
        CloseEnds(shape.Bool("capped", true));
        Measure();
    }

    glm::vec2 ChartSize() const { return {_girth, _distances.back()}; }

    Mesh Skin(int sides, bool far) const {
        Mesh mesh;
        for (size_t row = 0; row < _sections.size(); ++row) {
            if (far && !_sections[row].keptFar) continue;
            // The last column repeats the place of the first with u = 1 instead of 0, so the
            // texture does not run backwards across the seam. A row thus has `sides` + 1 vertices.
            for (int column = 0; column <= sides; ++column) {
                mesh.vertices.push_back(VertexAt(row, static_cast<float>(column) / static_cast<float>(sides)));
            }
        }
        const uint32_t stride = sides + 1;
        for (uint32_t corner = 0; corner + stride + 1 < mesh.vertices.size(); ++corner) {
            // The last column has no neighbour to its right in the same row, so no quad starts
            // there.
            if (corner % stride == stride - 1) continue;
            // The diagonals of the two halves mirror each other, or a face would come out lopsided.
            const uint32_t a = corner, b = corner + 1, c = corner + stride + 1, d = corner + stride;
            // With 8 sides the stride is 9, so columns 0 to 3 are cut from a to c, and columns 4
            // to 7 from b to d.
            const bool firstHalf = corner % stride < stride / 2;
            AddTriangle(mesh, a, b, firstHalf ? c : d);
            AddTriangle(mesh, firstHalf ? a : b, c, d);
        }
        // The winding depends on which way the rings run, so it is settled from the finished mesh.
        if (IsInsideOut(mesh)) mesh.Flip();
        return mesh;
    }

private:
    static Section ReadSection(const Recipe& ring, const Recipe& shape, const JointFinder& findJoint) {
        Section section;
        section.centre = ring.Vec3("at");
        // A single number reaches equally far to the sides, the front and the back.
        section.reach = ring["size"].IsNumber() ? glm::vec3(ring.Float("size")) : ring.Vec3("size");
        section.squareness = ring.Float("square", shape.Float("square", 2.0f));
        section.keptFar = ring.Bool("far", false);
        // A ring's own bones replace those of the shape altogether; the two are not merged.
        if (ring.Has("bones") || shape.Has("bones"))
            ReadBones((ring.Has("bones") ? ring : shape)["bones"], findJoint, section);
        return section;
    }

    void Orient(const Recipe& shape) {
        const glm::vec3 frontHint = shape.Vec3("front", engine::Forward);
        for (size_t i = 0; i < _sections.size(); ++i) {
            const glm::vec3 here = _sections[i].centre;
            const glm::vec3 before = _sections[i == 0 ? 0 : i - 1].centre,
                            after = _sections[std::min(i + 1, _sections.size() - 1)].centre;
            // The direction at a ring averages those from the ring before and to the ring after.
            // At either end one of the two is the ring itself, so just the other counts. An
            // `along` in the recipe overrides this for the whole loft.
            const glm::vec3 along =
                shape.Vec3("along", engine::Normalized(here - before) + engine::Normalized(after - here));
            _sections[i].side = engine::Normalized(glm::cross(along, frontHint));
            if (_sections[i].side == glm::vec3(0.0f)) shape.Fail("`front` must not lie along the loft");
            // The hint need not be square to the loft, as this second cross product makes the
            // front so.
            _sections[i].front = glm::normalize(glm::cross(_sections[i].side, along));
        }
    }

    void CloseEnds(bool capped) {
        _sections.front().keptFar = _sections.back().keptFar = true;
        // These are copies because inserting into `_sections` moves its elements.
        Section first = _sections.front(), last = _sections.back();
        if (!_hem.empty()) {
            // A hem needs a spare first row, which `HemmedPointAt` tucks inwards. It takes the
            // place of a cap at this end.
            _sections.insert(_sections.begin(), first);
        } else if (capped && first.reach != glm::vec3(0.0f)) {
            // A cap is a ring of no size at the same centre, so the end closes flat. A ring that
            // has already shrunk to a point needs none.
            first.reach = {};
            // The far mesh leaves this cap out, while the cap at the other end inherits `keptFar`
            // and stays in.
            first.keptFar = false;
            _sections.insert(_sections.begin(), first);
        }
        if (capped && last.reach != glm::vec3(0.0f)) {
            last.reach = {};
            _sections.push_back(last);
        }
    }

    // Finds the chart's size: the width is the girth of the widest row, and the height adds up the
    // average distance from each row to the next. Narrower rows still span the full width of the
    // chart.
    void Measure() {
        constexpr int Samples = 12;
        _distances.assign(_sections.size(), 0.0f);
        for (size_t row = 0; row < _sections.size(); ++row) {
            float girth = 0.0f, step = 0.0f;
            for (int i = 0; i < Samples; ++i) {
                const float around = static_cast<float>(i) / Samples;
                girth += glm::distance(PointAt(row, around), PointAt(row, around + 1.0f / Samples));
                if (row > 0) step += glm::distance(PointAt(row, around), PointAt(row - 1, around)) / Samples;
            }
            _girth = std::max(_girth, girth);
            if (row > 0) _distances[row] = _distances[row - 1] + step;
        }
    }

    float HemHeight(float angle) const {
        // Hem points hold degrees from the front and a height, in rising order of degrees, and
        // there must be at least two. The absolute angle mirrors the hem left and right. Points
        // (0, 1.0) and (180, 0.6) give a height of 0.8 at 90 degrees.
        const float degrees = std::abs(angle) * engine::RadiansToDegrees;
        size_t next = 1;
        while (next + 1 < _hem.size() && _hem[next].x < degrees) ++next;
        return engine::Lerp(_hem[next - 1].y, _hem.at(next).y,
                            engine::InverseLerp(_hem[next - 1].x, _hem[next].x, degrees));
    }

    /// With a hem, the rows are spread between it and the top, and the first one is tucked in under the second.
    glm::vec3 HemmedPointAt(size_t row, float angle) const {
        const float height = HemHeight(angle);
        const size_t top = _sections.size() - 1;
        // Sections 0 and 1 are the same ring after `CloseEnds`, so the first real gap is between 1
        // and 2. The search expects centres that rise in y.
        size_t above = 2;
        while (above < top && _sections[above].centre.y < height) ++above;
        // The hem becomes a fractional section number: a height midway between sections 1 and 2
        // gives 1.5.
        const float hem = static_cast<float>(above - 1) +
                          engine::InverseLerp(_sections[above - 1].centre.y, _sections[above].centre.y, height);
        // Row 1 lands on the hem and the last row on the top section. With a hem at 1.5 and a top
        // of 4, row 2 lies a third of the way up, at about 2.33.
        const float place =
            engine::Lerp(hem, static_cast<float>(top), (static_cast<float>(row) - 1.0f) / static_cast<float>(top - 1));
        // The limit keeps `below + 1` in range when the place is the top section itself.
        const size_t below = std::min(static_cast<size_t>(place), top - 1);
        const float blend = place - static_cast<float>(below);
        const glm::vec3 point = glm::mix(_sections[below].PointAt(angle), _sections[below + 1].PointAt(angle), blend);
        return row > 0 ? point
                       : glm::mix(glm::mix(_sections[below].centre, _sections[below + 1].centre, blend), point, _tuck);
    }

    /// `around` runs from the back, by the front at 0.5, to the back again.
    glm::vec3 PointAt(size_t row, float around) const {
        // An `around` of 1 is taken as 0, so both edges of the seam get exactly the same position
        // and leave no crack.
        const float even = ((around >= 1.0f ? 0.0f : around) - 0.5f) * 2.0f * engine::Pi;
        // Positive crowding draws columns towards the front and leaves the front and back where
        // they are. With 0.3, a column at 90 degrees moves to about 73.
        const float angle = even - _crowding * std::sin(even);
        const glm::vec3 point = _hem.empty() ? _sections[row].PointAt(angle) : HemmedPointAt(row, angle);
        glm::vec3 pushed = point;
        // Every bump is measured from the point before any push, so the order of the bumps does
        // not alter the shape.
        for (const Bump& bump : _bumps) pushed += bump.OffsetAt(point);
        return pushed;
    }

    Vertex VertexAt(size_t row, float around) const {
        Vertex vertex;
        vertex.position = PointAt(row, around);
        vertex.uv = {around, _distances[row] / _distances.back()};
        vertex.joints = _sections[row].joints;
        vertex.weights = WeightsAt(_sections[row], vertex.position.x);
        return vertex;
    }

    /// A ring that follows both a left and a right bone, as a skirt does, follows each on its own side.
    static glm::vec4 WeightsAt(const Section& section, float x) {
        constexpr float HalfSeam = 0.05f;
        const bool straddles = glm::any(glm::lessThan(section.boneSides, glm::vec4(0.0f))) &&
                               glm::any(glm::greaterThan(section.boneSides, glm::vec4(0.0f)));
        // With weights of 0.5 for a left and a right bone, x = 0 keeps both, x = 0.025 gives 0.25
        // and 0.75, and from x = 0.05 the right bone has it all. The sum holds as long as the two
        // sides weigh the same.
        return straddles ? section.weights * (1.0f + section.boneSides * glm::clamp(x / HalfSeam, -1.0f, 1.0f))
                         : section.weights;
    }

    static void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
        const glm::vec3 corner = mesh.vertices[a].position;
        const glm::vec3 area = glm::cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner);
        // Rows that shrink to a point make triangles with no area, which have no usable normal and
        // are left out.
        if (glm::length(area) > 1e-9f) mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }

    static bool IsInsideOut(const Mesh& mesh) {
        // Adds up the signed volumes of the tetrahedra between a middle point and each triangle; a
        // negative sum means that the faces wind inwards. Measuring from the middle matters for
        // open skins, where the sum would otherwise shift with the distance from the origin.
        glm::vec3 middle{0.0f};
        for (const Vertex& vertex : mesh.vertices) middle += vertex.position / static_cast<float>(mesh.vertices.size());
        const auto corner = [&](size_t index) { return mesh.vertices[mesh.indices[index]].position - middle; };
        float volume = 0.0f;
        for (size_t i = 0; i < mesh.indices.size(); i += 3)
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2)));
        return volume < 0.0f;
    }

    float _crowding;
    float _tuck;
    std::vector<Section> _sections;
    std::vector<glm::vec2> _hem;
    std::vector<Bump> _bumps;
    std::vector<float> _distances;
    float _girth = 0.0f;
};

}  // namespace

Patchwork BuildLoft(const Recipe& shape, const JointFinder& findJoint) {
    constexpr float FarCrease = 120.0f;
    const Lofter lofter(shape, findJoint);
    Patchwork patchwork;
    patchwork.chartSizes = {lofter.ChartSize()};
    patchwork.mesh = lofter.Skin(shape.Int("sides", 8), false).Smooth(shape.Float("crease", 75.0f));
    // Both meshes come from one `Lofter`, so their texture coordinates refer to the same chart.
    if (shape.Has("farSides")) patchwork.farMesh = lofter.Skin(shape.Int("farSides"), true).Smooth(FarCrease);
    return patchwork;
}

}  // namespace bake
