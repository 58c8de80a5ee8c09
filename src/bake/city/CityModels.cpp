/*
 * Turns the lit scenery into models for the renderer. Each model starts with a root node, and the
 * later nodes hang from it as node 0. Surfaces carry light baked into their vertices, except the
 * ground, which has coordinates into a light map instead. Near meshes give way to far ones, or to
 * nothing, once they fill too little of the view, and the share at which this happens is worked
 * out from the size of the mesh.
 */
#include "bake/city/CityModels.h"

#include "bake/frame/Parallel.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake::city {

namespace {

using engine::Json;

/// Where the view is taller than this many units, a piece is drawn from its far mesh, and clutter is left out.
constexpr float NearViewHeight = 52.0f;
constexpr float ClutterViewHeight = 75.0f;

/// The share of such a view's height that a mesh fills, which is what the renderer compares.
float ShareOfView(const Mesh& mesh, float viewHeight) {
    // The box starts inside out, so that the first vertex sets both corners. An empty mesh leaves
    // it so, which is why the result is then replaced by zero.
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high = -low;
    for (const Vertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // The size is the diagonal of the box: a piece 13 units across in a view of 52 gives 0.25, and
    // it changes form when it fills less than that.
    return mesh.vertices.empty() ? 0.0f : glm::distance(low, high) / viewHeight;
}

// The material holds only a name and a reference to the shared one, so its look is not defined
// here.
int AddSharedMaterial(Model& model, const std::string& name) {
    return model.AddMaterial({.name = name, .extras = Json::Object{{"material", "Cities/Shared/" + name}}});
}

ModelNode& AddChild(Model& model, const std::string& name, Json renderer) {
    ModelNode& node = model.nodes[static_cast<size_t>(model.AddNode(name, 0))];
    node.extras.Set("renderer", std::move(renderer));
    return node;
}

std::vector<ModelSurface> LitSurfaces(const Surface& surface, int material, const Lighting& lighting) {
    // A piece without a near or far form gets no surface at all, rather than an empty one.
    if (surface.mesh.vertices.empty()) return {};
    return {{.mesh = surface.mesh, .material = material, .lights = lighting.LightVertices(surface)}};
}

void AddPieces(Model& model, const Scenery& scenery, const Lighting& lighting) {
    const int material = AddSharedMaterial(model, "Scenery");
    const size_t first = model.nodes.size();
    // All nodes are added before the parallel loop, so that the list no longer grows while the
    // threads fill their own entries. Piece i is at node first + i.
    for (const Piece& piece : scenery.pieces) AddChild(model, piece.name, Json::Object{{"static", true}});
    ParallelFor(scenery.pieces.size(), [&](size_t i) {
        const Piece& piece = scenery.pieces[i];
        ModelNode& node = model.nodes[first + i];
        node.surfaces = LitSurfaces(piece.near, material, lighting);
        // The near mesh sets the threshold for both cases: a piece with a far form swaps to it
        // there, and one without is hidden there.
        const float farBelow = ShareOfView(piece.near.mesh, NearViewHeight);
        if (piece.far.mesh.vertices.empty())
            node.hideBelow = farBelow;
        else
            node.lods.push_back({farBelow, LitSurfaces(piece.far, material, lighting)});
    });
}

/// Pavings lie in layers. With the highest first, the depth test spares shading those below.
Mesh HighestFirst(Mesh mesh) {
    std::vector<std::array<uint32_t, 3>> triangles;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        triangles.push_back({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
    // Only the first corner's height is compared, which is exact for level triangles. The sort is
    // stable, so triangles of equal height keep the order in which they were laid.
    std::ranges::stable_sort(triangles, std::greater(),
                             [&](const auto& corners) { return mesh.vertices[corners[0]].position.y; });
    mesh.indices.clear();
    for (const auto& corners : triangles) mesh.indices.insert(mesh.indices.end(), corners.begin(), corners.end());
    return mesh;
}

void AddGround(Model& model, const Scenery& scenery, const Lighting& lighting) {
    ModelSurface ground{.mesh = HighestFirst(scenery.ground.mesh), .material = AddSharedMaterial(model, "Ground")};
    // The coordinates follow the order of the vertices. Sorting moved only the indices, so each
    // coordinate still belongs to its vertex.
    for (const Vertex& vertex : ground.mesh.vertices)
        ground.lightMapUvs.push_back(lighting.GroundCoordinate(vertex.position));
    AddChild(model, "Ground", Json::Object{{"lightMapIndex", 0}}).surfaces.push_back(std::move(ground));
}

/// Bodies rest unsteadily on triangles that are far larger than they are.
void AddInSmallTriangles(Mesh& mesh, std::array<glm::vec3, 3> corners) {
    constexpr float LongestEdge = 24.0f;
    // Each turn looks at the edge from a to b, then rotates the corners, which keeps the winding.
    // Only the longest edge is halved, so the pieces do not turn into slivers. An edge of 60
    // becomes two of 30, and then four of 15, which are short enough. After three turns without a
    // split the corners are back in their first order.
    for (int edge = 0; edge < 3; ++edge) {
        const auto [a, b, c] = corners;
        const float length = glm::distance(a, b);
        if (length > LongestEdge && length >= glm::distance(b, c) && length >= glm::distance(c, a)) {
            AddInSmallTriangles(mesh, {a, (a + b) / 2.0f, c});
            AddInSmallTriangles(mesh, {(a + b) / 2.0f, b, c});
            return;
        }
        corners = {b, c, a};
    }
    mesh.AddFace(corners);
}

void AddCollider(Model& model, const Mesh& collision) {
    Mesh mesh;
    const auto corner = [&](size_t i) { return collision.vertices[collision.indices[i]].position; };
    for (size_t i = 0; i < collision.indices.size(); i += 3)
        AddInSmallTriangles(mesh, {corner(i), corner(i + 1), corner(i + 2)});
    ModelNode& node = AddChild(model, "Collider", Json::Object{{"enabled", false}});
    // The mesh is there for the collider and its renderer is disabled. Material 0 is the one that
    // AddPieces added first, so this must run after it.
    node.surfaces.push_back({.mesh = std::move(mesh), .material = 0});
    node.extras.Set("components", Json::Array{Json::Object{{"$type", "MeshCollider"}}});
}

}  // namespace

Model BaseModel(const Scenery& scenery, const Lighting& lighting) {
    Model model;
    model.AddNode("Scenery");
    AddPieces(model, scenery, lighting);
    AddGround(model, scenery, lighting);
    const int backdrop = AddSharedMaterial(model, "Backdrop");
    // The backdrop is added without baked light or a threshold for hiding, as it is always far
    // away.
    for (const auto& [sector, mesh] : scenery.distant)
        model.AddSurface(model.AddNode(fmt::format("Backdrop{}", sector), 0), mesh, backdrop);
    AddCollider(model, scenery.collision);
    return model;
}

Model DetailModel(const Scenery& scenery, const Lighting& lighting) {
    Model model;
    model.AddNode("Clutter");
    const int material = AddSharedMaterial(model, "Scenery");
    for (const auto& [cell, piece] : scenery.clutter) {
        // The name takes the count of nodes before this one is added. The root is already there,
        // so the first is Clutter1.
        ModelNode& node = AddChild(model, fmt::format("Clutter{}", model.nodes.size()), Json::Object{{"static", true}});
        node.surfaces = LitSurfaces(piece.near, material, lighting);
        node.hideBelow = ShareOfView(piece.near.mesh, ClutterViewHeight);
    }
    return model;
}

Model HaloModel(const Scenery& scenery) {
    Mesh halos;
    for (const Lamp& lamp : scenery.lamps) {
        // A lamp without a halo still lights the scenery, but needs no square.
        if (lamp.halo == 0.0f) continue;
        // All four vertices lie at the lamp itself, and the texture coordinates hold their
        // offsets: a halo of 2 gives corners from (-2, -2) to (2, 2). Until a shader spreads them,
        // the square has no area.
        Mesh square{.indices = {0, 1, 2, 0, 2, 3}};
        for (const glm::vec2& corner : {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)})
            square.vertices.push_back(
                {.position = lamp.position, .uv = corner * lamp.halo, .color = {lamp.color, 1.0f}});
        halos.Append(square);
    }
    Model model;
    const int material = AddSharedMaterial(model, "Halo");
    model.AddSurface(model.AddNode("Halos"), std::move(halos), material);
    return model;
}

}  // namespace bake::city
