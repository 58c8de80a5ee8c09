/*
 * Reads a prop from a recipe as a tree of shapes and flattens it into painted-later meshes and
 * lamps in the prop's space. `ReadShape` walks the tree, passing each group's look and matrix
 * down, while `CopiesOf` multiplies shapes by repetition and mirroring. Colours may name a tint
 * instead of a value; a `Palette` rolls tints, and `PropShape::Painted` puts them in.
 */
#include "bake/props/Prop.h"

#include "bake/props/Solids.h"

#include <glm/gtc/matrix_transform.hpp>

namespace bake {

namespace {

/// A shape takes from its group whatever it does not set itself.
PropShape ReadLook(const Recipe& recipe, PropShape shape) {
    Finish& finish = shape.finish;
    if (recipe.Has("color")) {
        // A text such as "$wall" names the tint "wall"; the colour turns white so that the tint
        // comes through unaltered. A plain colour clears an inherited tint.
        const bool tinted = recipe["color"].IsText() && recipe.Text("color").starts_with('$');
        finish.tint = tinted ? recipe.Text("color").substr(1) : "";
        finish.color = tinted ? glm::vec4(1.0f) : recipe.Color("color");
    }
    // Tones multiply down the tree: 0.8 on a group and 0.5 on a shape without its own colour give
    // 0.4. A colour set on the shape drops the group's tone with the group's colour.
    finish.color *= glm::vec4(glm::vec3(recipe.Float("tone", 1.0f)), 1.0f);
    if (recipe.Has("pattern")) finish.pattern = ReadPattern(recipe["pattern"]);
    if (recipe.Has("glow")) finish.glow = glm::vec3(recipe.Color("glow"));
    finish.glowShare = recipe.Float("glowShare", finish.glowShare);
    finish.gloss = recipe.Float("gloss", finish.gloss);
    finish.glass = recipe.Bool("glass", finish.glass);
    shape.solid = recipe.Bool("solid", shape.solid);
    if (recipe.Has("shown")) {
        shape.shown = recipe["shown"].Choice<Shown>(
            {{"always", Shown::Always}, {"near", Shown::Near}, {"far", Shown::Far}, {"never", Shown::Never}});
    }
    return shape;
}

/// Runs the brightness from `range.x` at the lowest vertex to `range.y` at the highest.
void ShadeByHeight(Mesh& mesh, glm::vec2 range) {
    // Needs at least one vertex, which `ReadShape` makes sure of before calling.
    const auto [lowest, highest] = std::ranges::minmax(mesh.vertices, {}, [](const Vertex& v) { return v.position.y; });
    // The lower bound prevents a division by zero for a level mesh, which gets `range.x`
    // throughout.
    const float height = std::max(highest.position.y - lowest.position.y, 1e-4f);
    for (Vertex& vertex : mesh.vertices) {
        const float brightness = glm::mix(range.x, range.y, (vertex.position.y - lowest.position.y) / height);
        vertex.color *= glm::vec4(glm::vec3(brightness), 1.0f);
    }
}

/// Where a shape stands in its group: once, or several times when it is repeated or mirrored.
std::vector<glm::mat4> CopiesOf(const Recipe& recipe) {
    const glm::mat4 identity(1.0f);
    // Scales first, then rotates, then moves.
    std::vector<glm::mat4> copies{glm::translate(identity, recipe.Vec3("at", {})) *
                                  RotationMatrix(recipe.Vec3("rotate", {})) *
                                  glm::scale(identity, recipe.Vec3("scale", glm::vec3(1.0f)))};
    const glm::mat4 step = glm::translate(identity, recipe.Vec3("step", {})) * RotationMatrix(recipe.Vec3("turn", {}));
    // `count` includes the first copy, and steps add up: 3 copies with a step of 2 in x stand at
    // 0, 2 and 4 from the first. `turn` swings a copy about the group's origin, not about its own
    // middle.
    for (int copy = 1; copy < recipe.Int("count", 1); ++copy) copies.push_back(step * copies.back());

    for (const char axis : recipe.Text("mirror", "")) {
        if (axis < 'x' || axis > 'z') recipe["mirror"].Fail("expected the letters x, y or z");
        glm::vec3 flip(1.0f);
        flip[axis - 'x'] = -1.0f;
        // Each letter doubles what is there, so "xz" makes four of one shape. The loop runs over a
        // copy of the list, because `push_back` may move the elements being read.
        for (const glm::mat4& copy : std::vector(copies)) copies.push_back(glm::scale(identity, flip) * copy);
    }
    return copies;
}

void ReadShape(const Recipe& recipe, const PropShape& inherited, const glm::mat4& parent, Prop& prop) {
    if (recipe.IsList()) {
        for (const Recipe& item : recipe.Items()) ReadShape(item, inherited, parent, prop);
        return;
    }
    PropShape shape = ReadLook(recipe, inherited);
    for (const glm::mat4& copy : CopiesOf(recipe)) {
        if (recipe.Has("shapes")) {
            // Children add themselves to the prop, so a group's own mesh stays empty and is left
            // out below; `shade` therefore counts only beside a solid.
            ReadShape(recipe["shapes"], shape, parent * copy, prop);
        } else if (recipe.Has("lamp")) {
            // A lamp needs only a position, which is the last column of the matrix. Its colour is
            // the finish's, without any tint.
            prop.lamps.push_back({glm::vec3((parent * copy)[3]), glm::vec3(shape.finish.color), recipe.Float("lamp"),
                                  recipe.Float("halo", 0.0f)});
        } else {
            // All copies share one mesh, so `shade` runs over their joint height rather than over
            // each one.
            shape.mesh.Append(ReadSolid(recipe).Transform(parent * copy));
        }
    }
    if (shape.mesh.vertices.empty()) return;
    if (recipe.Has("shade")) ShadeByHeight(shape.mesh, recipe.Vec2("shade"));
    prop.shapes.push_back(std::move(shape));
}

}  // namespace

Palette::Palette(const Recipe& record) {
    for (const auto& [name, value] : record.Fields()) {
        // A single colour counts as a list of one, so it is what every roll picks.
        for (const Recipe& color : value.IsList() ? value.Items() : std::vector{value})
            _choices[name].push_back(color.Color());
    }
}

Tints Palette::Roll(Dice& dice, Tints given) const {
    // `emplace` keeps a tint that was already given. The dice are rolled for it all the same, so
    // giving one tint does not shift the rolls for the others.
    for (const auto& [name, colors] : _choices) given.emplace(name, dice.Pick(colors));
    return given;
}

Pattern ReadPattern(const Recipe& name) {
    using enum Pattern;
    return name.Choice<Pattern>({{"plain", Plain},
                                 {"plaster", Plaster},
                                 {"brick", Brick},
                                 {"stone", Stone},
                                 {"tiles", Tiles},
                                 {"slabs", Slabs},
                                 {"cobbles", Cobbles},
                                 {"asphalt", Asphalt},
                                 {"grass", Grass},
                                 {"planks", Planks},
                                 {"ribs", Ribs}});
}

glm::vec4 Finish::Albedo(const Tints& tints) const {
    glm::vec3 albedo(color);
    if (!tint.empty()) {
        const auto found = tints.find(tint);
        // A tint without a colour stops the bake rather than leaving the shape white.
        if (found == tints.end()) throw BakeError("no colour is given for the tint \"" + tint + "\"");
        albedo *= glm::vec3(found->second);
    }
    // Alpha holds roughness, so the colour's own alpha is dropped: a gloss of 0.3 gives 0.7.
    return {albedo, 1.0f - gloss};
}

Mesh PropShape::Painted(const Tints& tints) const {
    const glm::vec4 albedo = finish.Albedo(tints);
    // Painting a copy lets the same shape be painted again with other tints.
    Mesh painted = mesh;
    for (Vertex& vertex : painted.vertices) vertex.color = glm::min(vertex.color * albedo, 1.0f);
    return painted;
}

Prop Prop::Read(const Recipe& recipe) {
    Prop prop;
    // The tree starts from a default look and the identity matrix; a recipe without shapes gives a
    // prop with no meshes or lamps.
    if (recipe.Has("shapes")) ReadShape(recipe["shapes"], {}, glm::mat4(1.0f), prop);
    if (recipe.Has("tints")) prop.palette = Palette(recipe["tints"]);
    prop.clutter = recipe.Bool("clutter", false);
    return prop;
}

}  // namespace bake
