/*
 * Builds the four walls of a building, in fine cells for near and coarse ones for far, and fills
 * their bays with window and street-floor props. RaiseFacades picks one window scheme for the
 * whole building, then lays masonry and props wall by wall, and adds the bands and the collision
 * shell at the end. Cells and bays hidden by a neighbour are left out.
 */
#include "bake/city/kit/Facades.h"

#include <glm/gtc/matrix_transform.hpp>

namespace bake::city {

namespace {

/// The widths at which window and street-floor props are modelled; they are stretched to fill a wall evenly.
constexpr float WindowBayWidth = 3.0f;
constexpr float StreetBayWidth = 6.0f;
/// Light is baked at the corners of cells of about this size.
constexpr float NearWallCell = 4.5f;
constexpr float FarWallCell = 16.0f;

/// One wall. In its own space x runs along it from its middle, and +z looks out.
struct Wall {
    // Leads from the wall's space to the building's, not to the world; Site applies the last step.
    glm::mat4 matrix;
    float width;
    bool isFront;
    bool isBack;

    // Tests a point 0.4 in front of the wall. Houses in a terrace share a wall plane, and
    // Building::Contains counts a point on a side wall's plane as outside, so a test on the plane
    // itself would miss the neighbour.
    bool IsCovered(const Site& site, float x, float y) const {
        return site.IsCovered(matrix * glm::vec4(x, y, 0.4f, 1.0f));
    }
};

// Rounds to the nearest count, but never below 1: a length of 20 gives 4 near cells of 5, or a
// single far one.
int Divisions(float length, float size) {
    return std::max(1, static_cast<int>(std::round(length / size)));
}

Mesh WallCells(const Site& site, const Wall& wall, float bottom, float top, float cellSize) {
    const glm::ivec2 cells(Divisions(wall.width, cellSize), Divisions(top - bottom, cellSize));
    const glm::vec2 size = glm::vec2(wall.width, top - bottom) / glm::vec2(cells);
    Mesh mesh;
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            const glm::vec2 low = glm::vec2(-wall.width / 2.0f, bottom) + size * glm::vec2(column, row);
            const glm::vec2 high = glm::vec2(-wall.width / 2.0f, bottom) + size * glm::vec2(column + 1, row + 1);
            // The ends and the middle of both the upper and the lower edge are tested, and one
            // point in the open keeps the cell. The 0.01 holds the points just inside the cell.
            const auto hidden = [&](float x) {
                return wall.IsCovered(site, x, high.y - 0.01f) && wall.IsCovered(site, x, low.y + 0.01f);
            };
            if (hidden(low.x + 0.01f) && hidden(high.x - 0.01f) && hidden((low.x + high.x) / 2.0f)) continue;
            mesh.AddFace(std::array<glm::vec3, 4>{{{low, 0}, {high.x, low.y, 0}, {high, 0}, {low.x, high.y, 0}}});
        }
    }
    return mesh.Transform(wall.matrix);
}

void AddMasonry(Site& site, const Wall& wall) {
    const Building& building = site.building;
    const Pattern pattern = ReadPattern(building.style["pattern"]);
    const float plinth = building.StandsOnStreet() ? StreetFloorHeight : 0.0f;
    for (const auto& [shown, cell] : {std::pair{Shown::Near, NearWallCell}, std::pair{Shown::Far, FarWallCell}}) {
        site.Add(WallCells(site, wall, 0.0f, plinth, cell), "base", ReadPattern(building.style["basePattern"]), shown);
        site.Add(WallCells(site, wall, plinth, building.Height(), cell), "wall", pattern, shown);
    }
}

/// `columns` is read from both ends of the wall towards its middle, so that a front is symmetrical.
void FillFloor(Site& site, const Wall& wall, int floor, const std::vector<Recipe>& columns, float spacing,
               float modelled) {
    // Leaves 0.3 free at each corner. A wall of 10 at a spacing of 3 gets 3 bays of 3.13, centred
    // at -3.13, 0 and 3.13.
    const int bays = Divisions(wall.width - 0.6f, spacing);
    const float bay = (wall.width - 0.6f) / static_cast<float>(bays);
    const float level = site.building.FloorLevel(floor);
    // Beyond the limit a prop stops widening, and plain wall shows beside it.
    const glm::vec3 stretch(std::min(bay / modelled, site.building.style.Float("stretch", 1.15f)), 1.0f, 1.0f);
    for (int i = 0; i < bays; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(bays - 1) / 2.0f) * bay;
        if (wall.IsCovered(site, x - bay / 3.0f, level + 0.1f) || wall.IsCovered(site, x + bay / 3.0f, level + 0.1f))
            continue;
        // With 5 bays and 2 columns the picks are 0, 1, 0, 1, 0. The list must not be empty, which
        // RaiseFacades ensures for windows before it fills a wall.
        const Recipe& column = columns[static_cast<size_t>(std::min(i, bays - 1 - i)) % columns.size()];
        site.Place(column, glm::scale(glm::translate(wall.matrix, {x, level, 0.0f}), stretch));
    }
}

void FillWall(Site& site, const Wall& wall, const std::vector<Recipe>& scheme) {
    const Recipe& style = site.building.style;
    const float spacing = style.Float("bay", WindowBayWidth);
    const float modelled = style.Float("modelledBay", WindowBayWidth);
    for (int floor = 0; floor < site.building.floors; ++floor) {
        // The ground floor on a street takes no windows from the scheme. Higher up, the front uses
        // all of it, while the other sides repeat its first entry in wider bays, 3.75 instead of 3
        // by default.
        if (floor == 0 && site.building.StandsOnStreet())
            FillFloor(site, wall, floor, {style[wall.isBack ? "yard" : "street"]}, StreetBayWidth, StreetBayWidth);
        else if (wall.isFront)
            FillFloor(site, wall, floor, scheme, spacing, modelled);
        else
            FillFloor(site, wall, floor, {scheme.front()}, spacing * style.Float("sideSpacing", 1.25f), modelled);
    }
}

void AddBands(Site& site) {
    const Building& building = site.building;
    // Without `bands`, only the line above the lowest floor is marked, and a building of one floor
    // gets none.
    const int banded = building.style.Bool("bands", false) ? building.floors - 1 : std::min(building.floors - 1, 1);
    for (int floor = 1; floor <= banded; ++floor) {
        const float y = building.FloorLevel(floor);
        const float depth = floor == 1 ? 0.14f : 0.07f;
        site.Add(site.Moulding({{depth, y - depth * 1.6f}, {depth, y}, {0.0f, y + 0.04f}}), "trim", Pattern::Plain,
                 Shown::Near);
        if (floor == 1) site.Add(site.Moulding({{depth, y - 0.25f}, {depth, y}}), "trim", Pattern::Plain, Shown::Far);
    }
}

}  // namespace

void RaiseFacades(Site& site) {
    const Building& building = site.building;
    const Recipe chosen = site.Pick(building.style["windows"]);
    const std::vector<Recipe> scheme = chosen.Items();
    if (scheme.empty()) chosen.Fail("expected at least one window");

    for (int side = 0; side < 4; ++side) {
        const glm::mat4 turned = RotationMatrix({0.0f, 90.0f * static_cast<float>(side), 0.0f});
        // The two sizes swap roles from side to side: at 12 by 8, sides 0 and 2 are 12 wide and 4
        // from the centre, and sides 1 and 3 are 8 wide and 6 from it.
        const Wall wall{glm::translate(turned, {0.0f, 0.0f, building.size[1 - side % 2] / 2.0f}),
                        building.size[side % 2], side == 0, side == 2};
        AddMasonry(site, wall);
        FillWall(site, wall, scheme);
    }
    AddBands(site);
    // Collision is four plain faces up to roof level, with no openings and no lid.
    site.AddSolid(site.Moulding({{0.0f, 0.0f}, {0.0f, building.Height()}}));
}

}  // namespace bake::city
