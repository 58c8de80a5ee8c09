/*
 * Fills the districts round the city with simple blocks that go into the distant scenery. A
 * district is split into a grid of plots, and one Dice, seeded from its corner, decides plot by
 * plot whether and how to build. Blocks are stacked from walls, decks and caps, and their windows
 * come from texture coordinates counted in windows, not from geometry.
 */
#include "bake/city/kit/Outskirts.h"

#include "bake/city/kit/Building.h"
#include "bake/mesh/Shapes.h"

namespace bake::city {

namespace {

// Lower than RoadLevel, so that the city's land covers this ground where they overlap.
constexpr float OutskirtsLevel = -0.3f;

shapes::Ring Footprint(glm::vec2 centre, glm::vec2 half, float height) {
    return {AtHeight(centre + glm::vec2(-half.x, half.y), height), AtHeight(centre + half, height),
            AtHeight(centre + glm::vec2(half.x, -half.y), height), AtHeight(centre - half, height)};
}

/// Four walls that darken towards the street, with a whole number of windows on each.
Mesh WindowedWalls(glm::vec2 centre, glm::vec2 half, glm::vec2 levels, glm::vec4 color, Dice& dice) {
    const shapes::Ring low = Footprint(centre, half, levels.x);
    const shapes::Ring high = Footprint(centre, half, levels.y);
    const float floors = std::round((levels.y - levels.x) / StoreyHeight);
    Mesh walls;
    for (size_t i = 0; i < 4; ++i) {
        const size_t next = (i + 1) % 4;
        walls.AddFace(std::array{low[i], low[next], high[next], high[i]}, color);
        // A random first window makes the walls differ, and whole counts keep windows from being
        // cut at a corner: a wall of 16 gets 5 bays.
        const glm::vec2 start{dice.Below(SkylineWindows), dice.Below(SkylineWindows)};
        const float bays = std::round(glm::distance(low[i], low[next]) / StoreyHeight);
        const glm::vec2 corners[] = {{0.0f, 0.0f}, {bays, 0.0f}, {bays, floors}, {0.0f, floors}};
        for (size_t k = 0; k < 4; ++k) {
            // Relies on `walls` starting empty and on each face adding its four vertices in order.
            Vertex& vertex = walls.vertices[i * 4 + k];
            vertex.uv = (start + corners[k]) / static_cast<float>(SkylineWindows);
            if (vertex.position.y < 1.0f) vertex.color *= glm::vec4(0.68f, 0.69f, 0.73f, 1.0f);
        }
    }
    return walls;
}

// The top sets the form: as wide as the foot it makes a box, with one side 0 a ridge, and with
// both 0 a point.
Mesh Cap(glm::vec2 centre, glm::vec2 half, float level, glm::vec2 topHalf, float rise, glm::vec4 color) {
    const shapes::Ring top = Footprint(centre, topHalf, level + rise);
    Mesh cap = shapes::Loft(std::array{Footprint(centre, half, level), top}, false);
    cap.AddFace(top);
    return cap.Paint(color);
}

Mesh DistantBuilding(const Recipe& district, glm::vec2 centre, float plot, Dice& dice) {
    constexpr float TowerFrom = 34.0f;
    const Tints tints = Palette(district["tints"]).Roll(dice);
    const glm::vec2 heights = district.Vec2("heights");
    // Braces fix the order of the two draws, which the arguments of a plain call would not.
    glm::vec2 half = glm::vec2{dice.Range(0.28f, 0.44f), dice.Range(0.28f, 0.44f)} * plot;
    // Squaring favours low buildings: with heights from 10 to 50, a roll of 0.5 gives 20, not 30.
    float height = glm::mix(heights.x, heights.y, std::pow(dice.Unit(), 2.0f));

    Mesh mesh = WindowedWalls(centre, half, {OutskirtsLevel, height}, tints.at("wall"), dice);
    if (height < TowerFrom && dice.Chance(district.Float("pitched", 0.0f))) {
        // Half sizes of 6 and 4 give a ridge 4 long, 2.2 above eaves that overhang by 0.4.
        const float span = std::min(half.x, half.y);
        mesh.Append(Cap(centre, half + 0.4f, height, half - span, span * 0.55f, tints.at("roof")));
        return mesh;
    }
    mesh.AddFace(Footprint(centre, half, height), tints.at("deck"));
    if (height > TowerFrom && dice.Chance(0.6f)) {
        const float top = height * dice.Range(1.12f, 1.3f);
        half *= 0.68f;
        mesh.Append(WindowedWalls(centre, half, {height, top}, tints.at("wall"), dice));
        // Also sets `height` to the new top, so that the rooftop box added last stands on the
        // upper block.
        mesh.AddFace(Footprint(centre, half, height = top), tints.at("deck"));
        if (dice.Chance(0.35f)) mesh.Append(Cap(centre, glm::vec2(1.2f), top, {}, top * 0.25f, tints.at("deck")));
    }
    // The shift of up to 0.4 and the box's 0.35 reach at most 0.75 of the half size, which keeps
    // the box on the deck.
    const glm::vec2 shift = glm::vec2{dice.Range(-0.4f, 0.4f), dice.Range(-0.4f, 0.4f)} * half;
    mesh.Append(Cap(centre + shift, half * 0.35f, height, half * 0.35f, 2.6f, tints.at("wall")));
    return mesh;
}

}  // namespace

void RaiseOutskirts(const Recipe& city, Scenery& scenery) {
    for (const Recipe& district : city.Items("outskirts")) {
        const glm::vec2 from = district.Vec2("from");
        const glm::vec2 size = district.Vec2("to") - from;
        if (district.Has("ground")) {
            Mesh ground;
            ground.AddFace(Footprint(from + size / 2.0f, size / 2.0f, OutskirtsLevel), district.Color("ground"));
            scenery.AddDistant(ground);
        }
        if (!district.Has("plot")) continue;
        const float plot = district.Float("plot");
        // A side of 100 with plots of 30 gets 3, spread 33.3 apart, while buildings are still
        // sized by 30. `from` has to be the lower corner on both axes, as a negative extent counts
        // as one plot.
        const glm::ivec2 plots(glm::max(size / plot, 1.0f));
        Dice dice(static_cast<uint64_t>(static_cast<int64_t>(from.x * 131.0f + from.y)));
        for (int i = 0; i < plots.x * plots.y; ++i) {
            const glm::vec2 centre = from + (glm::vec2(i % plots.x, i / plots.x) + 0.5f) / glm::vec2(plots) * size;
            if (dice.Chance(district.Float("chance", 1.0f)))
                scenery.AddDistant(DistantBuilding(district, centre, plot, dice));
        }
    }
}

}  // namespace bake::city
