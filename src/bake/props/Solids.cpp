/*
 * Builds the mesh of one shape from its recipe. `ReadSolid` looks for the first kind whose key is
 * present, calls the function for it, and then roughens, smooths and doubles the result, in that
 * order. The functions for each kind read their own measures; most leave the geometry to `shapes`,
 * while boxes without a bevel and panels are put together here.
 */
#include "bake/props/Solids.h"

#include "bake/frame/Dice.h"
#include "bake/mesh/Shapes.h"
#include "bake/props/Lettering.h"

namespace bake {

namespace {

shapes::Ring ReadRing(const Recipe& points) {
    shapes::Ring ring;
    for (const Recipe& point : points.Items()) ring.push_back(point.Vec3());
    if (ring.size() < 2) points.Fail("expected two or more points");
    return ring;
}

Mesh BoxSolid(const Recipe& shape) {
    const glm::vec3 size = shape.Vec3("box");
    // A bevelled box returns here, so `open` has an effect only on a box without a bevel.
    if (shape.Has("bevel")) return shapes::Box(size, shape.Float("bevel"));

    constexpr std::pair<std::string_view, std::string_view> FaceNames[] = {
        {"left", "right"}, {"bottom", "top"}, {"back", "front"}};
    const std::string open = shape.Text("open", "");
    Mesh box;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // Names are looked for anywhere in the text, so "top front" leaves out both of those
            // faces.
            if (open.find(side < 0.0f ? FaceNames[axis].first : FaceNames[axis].second) != std::string::npos) continue;
            glm::vec3 centre(0.0f), u(0.0f), v(0.0f);
            centre[axis] = side * size[axis] / 2.0f;
            // `u` changes sign with the side and `v` does not, so the cross product of `u` and `v`
            // points outwards on both. For axis 0 they lie along y and z, which gives +x on the
            // right and -x on the left.
            u[(axis + 1) % 3] = side * size[(axis + 1) % 3] / 2.0f;
            v[(axis + 2) % 3] = size[(axis + 2) % 3] / 2.0f;
            box.AddFace(std::array{centre - u - v, centre + u - v, centre + u + v, centre - u + v});
        }
    }
    return box;
}

Mesh PanelSolid(const Recipe& shape) {
    const glm::vec2 half = shape.Vec2("panel") / 2.0f;
    Mesh panel;
    panel.AddFace(shapes::Ring{{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}});
    return panel;
}

Mesh OutlineSolid(const Recipe& shape) {
    const std::vector<glm::vec2> outline = ReadOutline(shape["outline"]);
    if (shape.Has("depth")) return shapes::Extrusion(outline, shape.Float("depth"), shape.Float("bevel", 0.0f));
    shapes::Ring corners;
    for (const glm::vec2& point : outline) corners.emplace_back(point, 0.0f);
    Mesh face = shapes::Polygon(corners);
    // An outline may be drawn either way round. The first normal tells which, and a face that
    // looks down -z is flipped to look along +z.
    return !face.vertices.empty() && face.vertices[0].normal.z < 0.0f ? face.Flip() : face;
}

Mesh FaceSolid(const Recipe& shape) {
    return shapes::Polygon(ReadRing(shape["face"]));
}

Mesh LatheSolid(const Recipe& shape) {
    return shapes::Lathe(ReadOutline(shape["lathe"]), shape.Int("sides", 8));
}

Mesh TubeSolid(const Recipe& shape) {
    const float radius = shape.Float("radius");
    // Without an `endRadius` the tube keeps one width along its whole length.
    return shapes::Tube(ReadRing(shape["tube"]), radius, shape.Float("endRadius", radius), shape.Int("sides", 4),
                        shape.Bool("capped", false));
}

Mesh LoftSolid(const Recipe& shape) {
    std::vector<shapes::Ring> rings;
    for (const Recipe& ring : shape["loft"].Items()) rings.push_back(ReadRing(ring));
    return shapes::Loft(rings, shape.Bool("capped", true));
}

Mesh BallSolid(const Recipe& shape) {
    return shapes::Sphere(shape.Int("detail", 0)).Scale(shape.Vec3("ball"));
}

/// Moves each corner at random by up to `reach`, which makes foliage, rocks and mountains. The move depends on the
/// corner's place alone, so shapes that met before still meet.
Mesh Roughened(const Mesh& mesh, glm::vec3 reach, int seed) {
    const auto corner = [&](size_t index) {
        const glm::vec3 point = mesh.vertices[mesh.indices[index]].position;
        // Rounding to cells of 1/97 gives corners that differ by a tiny error the same seed, and
        // so the same move: x = 1.0 and x = 1.001 both fall in cell 97.
        const glm::i64vec3 cell(glm::round(point * 97.0f));
        Dice dice(
            static_cast<uint64_t>(((static_cast<int64_t>(seed) * 4096 + cell.x) * 4096 + cell.y) * 4096 + cell.z));
        // Braces fix the order of the three rolls as x, y, z, which keeps the result the same with
        // every compiler.
        return point + (glm::vec3{dice.Unit(), dice.Unit(), dice.Unit()} * 2.0f - 1.0f) * reach;
    };
    Mesh rough;
    // Only positions are handed on, so anything else that the old vertices held is not carried
    // over.
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        rough.AddFace(std::array{corner(i), corner(i + 1), corner(i + 2)});
    return rough;
}

Mesh TextSolid(const Recipe& shape) {
    try {
        return Lettering(shape.Text("text"), shape.Float("height"));
    } catch (const std::invalid_argument& error) {
        // Lettering knows nothing of recipes, so its error is raised again at the `text` field,
        // where the reader can find it.
        shape["text"].Fail(error.what());
    }
}

}  // namespace

Mesh ReadSolid(const Recipe& shape) {
    constexpr std::pair<std::string_view, Mesh (*)(const Recipe&)> Kinds[] = {
        {"box", &BoxSolid},   {"panel", &PanelSolid}, {"outline", &OutlineSolid},
        {"face", &FaceSolid}, {"lathe", &LatheSolid}, {"tube", &TubeSolid},
        {"loft", &LoftSolid}, {"ball", &BallSolid},   {"text", &TextSolid}};
    // The order of the table decides when a recipe has several kinds: with both "box" and "ball"
    // it makes a box.
    for (const auto& [kind, read] : Kinds) {
        if (!shape.Has(kind)) continue;
        Mesh mesh = read(shape);
        if (shape.Has("rough")) mesh = Roughened(mesh, shape.Vec3("rough"), shape.Int("seed", 0));
        // Smoothing follows roughening, because `Roughened` builds its faces anew and would
        // discard earlier smoothing.
        if (shape.Has("smooth")) mesh.Smooth(shape.Float("smooth"));
        // `Flip` turns a mesh in place, so it works on a copy and the front faces stay as they
        // were.
        if (shape.Bool("twoSided", false)) mesh.Append(Mesh(mesh).Flip());
        return mesh;
    }
    shape.Fail("expected a box, panel, outline, face, lathe, tube, loft, ball, text, lamp or shapes");
}

std::vector<glm::vec2> ReadOutline(const Recipe& points) {
    std::vector<glm::vec2> outline;
    for (const Recipe& point : points.Items()) outline.push_back(point.Vec2());
    if (outline.size() < 2) points.Fail("expected two or more points");
    return outline;
}

}  // namespace bake
