/*
 * Collects a city while it is built. Props are looked up by name and painted, and each of their
 * shapes goes to the near mesh, the far mesh and the collision mesh as it calls for. Loose props
 * share a piece per square cell of the plan, clutter is kept apart in cells of its own, and the
 * backdrop is split by direction. Every surface keeps one glow per vertex, which the lighting
 * needs.
 */
#include "bake/city/Scenery.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace bake::city {

namespace {

constexpr float CellSize = 36.0f;
constexpr float BackdropSectors = 12.0f;
/// Lamps and signs come on before any home does.
constexpr float LampsOnFrom = 0.25f;

std::pair<int, int> CellOf(glm::vec3 position) {
    // Rounding down keeps the cells equal in size: x = -1 is in cell -1, where a plain cast would
    // put it in cell 0 with x = 1.
    return {static_cast<int>(std::floor(position.x / CellSize)), static_cast<int>(std::floor(position.z / CellSize))};
}

/// `luck` is rolled once for a prop, so that the panes of one window light together.
Glow GlowOf(const Finish& finish, float luck) {
    if (finish.glowShare >= 1.0f) return {*finish.glow, LampsOnFrom};
    constexpr glm::vec3 DimRoom(0.78f, 0.62f, 0.45f);
    // A second, seemingly unrelated number is drawn from the same luck, so dimming costs no
    // further roll.
    const float dimming = glm::fract(luck * 61.0f);
    // With a share of 0.4, a luck of 0.2 shines above a darkness of 0.5, while a luck of 0.5 gives
    // 1.25, which a darkness of up to 1 never reaches.
    return {*finish.glow * glm::mix(glm::vec3(1.0f), DimRoom, dimming), luck / finish.glowShare};
}

/// A shape's shading shows faintly in its glow too, or a lit window would be one flat colour.
std::vector<Glow> GlowsOf(const PropShape& shape, float luck) {
    if (!shape.finish.glow) return {};
    const Glow glow = GlowOf(shape.finish, luck);
    std::vector<Glow> glows;
    glows.reserve(shape.mesh.vertices.size());
    for (const Vertex& vertex : shape.mesh.vertices)
        glows.push_back(
            {glow.color * glm::mix(glm::vec3(1.0f), glm::vec3(vertex.color), glm::vec3(0.25f, 0.5f, 0.8f)), glow.from});
    return glows;
}

}  // namespace

void Surface::Add(const Mesh& painted, Pattern pattern, std::span<const Glow> shining) {
    const size_t first = mesh.vertices.size();
    mesh.Append(painted);
    for (size_t i = first; i < mesh.vertices.size(); ++i) mesh.vertices[i].uv = {static_cast<float>(pattern), 0.0f};
    glows.insert(glows.end(), shining.begin(), shining.end());
    // Shapes that do not shine are filled up with dark glows, so that glows and vertices stay in
    // step for the next shape.
    glows.resize(mesh.vertices.size());
}

Scenery::Scenery(const Recipe& props) {
    for (const auto& [name, prop] : props.Fields()) _props[name] = Prop::Read(prop);
}

const Prop& Scenery::FindProp(const Recipe& name) const {
    const auto found = _props.find(name.Text());
    if (found == _props.end()) name.Fail(fmt::format("there is no prop \"{}\"", name.Text()));
    return found->second;
}

Piece& Scenery::AddBuildingPiece() {
    // The deque keeps references to earlier pieces valid as it grows, and the pointers in `_cells`
    // depend on that.
    return pieces.emplace_back(Piece{.name = fmt::format("Building{}", pieces.size())});
}

Piece& Scenery::CellAt(glm::vec3 position) {
    // A new entry starts as null, so the piece is made on the first visit and the reference stores
    // it for later ones.
    Piece*& cell = _cells[CellOf(position)];
    if (!cell) cell = &pieces.emplace_back(Piece{.name = fmt::format("Street{}", pieces.size())});
    return *cell;
}

void Scenery::Add(Piece& piece, const PropShape& shape, const glm::mat4& matrix, const Tints& tints, float luck) {
    const Mesh mesh = shape.Painted(tints).Transform(matrix);
    const std::vector<Glow> glows = GlowsOf(shape, luck);
    if (shape.ShowsNear()) piece.near.Add(mesh, shape.finish.pattern, glows);
    if (shape.ShowsFar()) piece.far.Add(mesh, shape.finish.pattern, glows);
    if (shape.solid) collision.Append(mesh);
}

void Scenery::Place(Piece& piece, const Prop& prop, const glm::mat4& matrix, Dice& dice, const Tints& tints) {
    // The palette is rolled first, then the luck, and both for every prop, whether it uses them or
    // not. Changing this shifts all later rolls of the same dice.
    const Tints rolled = prop.palette.Roll(dice, tints);
    const float luck = dice.Unit();
    // The matrix's last column is the point where the prop stands, which picks the cell.
    Piece& target = prop.clutter ? clutter[CellOf(matrix[3])] : piece;
    for (const PropShape& shape : prop.shapes) Add(target, shape, matrix, rolled, luck);
    // The lamp is copied, since the prop is shared by all its placements.
    for (Lamp lamp : prop.lamps) {
        lamp.position = matrix * glm::vec4(lamp.position, 1.0f);
        lamps.push_back(lamp);
    }
}

void Scenery::AddDistant(const Mesh& mesh) {
    if (mesh.vertices.empty()) return;
    const glm::vec3 point = mesh.vertices[0].position;
    // The first vertex stands for the whole mesh. The angle becomes a share of the circle:
    // straight along +z gives 0.5, and so sector 6.
    distant[static_cast<int>((std::atan2(point.x, point.z) / glm::two_pi<float>() + 0.5f) * BackdropSectors)].Append(
        mesh);
}

glm::mat4 Standing(glm::vec3 position, float yaw) {
    // The turn is applied first, about the prop's own origin, and then the move.
    return glm::translate(glm::mat4(1.0f), position) * RotationMatrix({0.0f, yaw, 0.0f});
}

}  // namespace bake::city
