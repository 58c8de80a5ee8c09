/*
 * Turns a city recipe into a flat list of buildings, then raises each one into the scenery. Single
 * buildings are taken as written, while terraces are cut into houses by dice. For raising, each
 * building gets a Site that carries its dice, tints and piece through the facade and roof steps;
 * these work in the building's own space, and the Site moves their results into the world.
 */
#include "bake/city/kit/Building.h"

#include "bake/city/kit/Facades.h"
#include "bake/city/kit/Roofs.h"

namespace bake::city {

namespace {

// Rounding lets a building move slightly within its cell and keep its look. The sum is 64 bits
// wide because 4099 * 4099 * 128 no longer fits in a 32-bit int.
uint64_t SeedAt(glm::vec2 point, int salt) {
    const glm::ivec2 cell(glm::round(point));
    return static_cast<uint64_t>((int64_t{salt} * 4099 + cell.x) * 4099 + cell.y);
}

Recipe FindStyle(const Recipe& city, const Recipe& name) {
    if (!city["styles"].Has(name.Text())) name.Fail("there is no such style");
    return city["styles"][name.Text()];
}

// Height is left out of the seed, so a building stacked at the same x and z needs another `seed`
// to roll differently.
Building PlanSingle(const Recipe& city, const Recipe& recipe) {
    return {.style = FindStyle(city, recipe["style"]),
            .position = recipe.Vec3("at"),
            .yaw = recipe.Float("yaw", 0.0f),
            .size = recipe.Vec2("size"),
            .floors = recipe.Int("floors"),
            .seed = SeedAt({recipe.Vec3("at").x, recipe.Vec3("at").z}, recipe.Int("seed", 0)),
            .bare = recipe.Bool("bare", false),
            .palette = recipe.Has("tints") ? Palette(recipe["tints"]) : Palette()};
}

/// Fronts stand on the line from `from` to `to`, and look to its left.
void PlanTerrace(const Recipe& city, const Recipe& terrace, std::vector<Building>& buildings) {
    const glm::vec2 from = terrace.Vec2("from");
    const float length = glm::distance(from, terrace.Vec2("to"));
    // `from` and `to` have to differ, since the length is a divisor.
    const glm::vec2 along = (terrace.Vec2("to") - from) / length;
    const glm::vec2 front(-along.y, along.x);
    const glm::ivec2 floors(terrace.Vec2("floors"));
    const float depth = terrace.Float("depth");
    Dice dice(SeedAt(from, terrace.Int("seed", 0)));

    for (float start = 0.0f; start < length - 0.01f;) {
        const Recipe style = FindStyle(city, dice.Pick(terrace["styles"].Items()));
        const glm::vec2 widths = style.Vec2("widths");
        float width = dice.Range(widths.x, widths.y);
        // The last house takes up a remainder too narrow for another, or is cut to fit. With 10
        // left, a minimum of 6 and a width of 7, the 3 that would remain are under 4.2, so it
        // grows to 10.
        if (length - start - width < widths.x * 0.7f) width = length - start;
        const glm::vec2 centre = from + along * (start + width / 2.0f) - front * depth / 2.0f;
        buildings.push_back({.style = style,
                             .position = AtHeight(centre, 0.0f),
                             .yaw = glm::degrees(std::atan2(front.x, front.y)),
                             .size = {width, depth},
                             .floors = floors.x + dice.Below(floors.y - floors.x + 1),
                             .seed = dice.Next()});
        start += width;
    }
}

}  // namespace

float Building::FloorLevel(int floor) const {
    // The taller street floor lifts all floors above it by 1: floor 2 is at 7.4 on the street, but
    // at 6.4 in a stacked building.
    const float tallerStreetFloor = StandsOnStreet() && floor > 0 ? StreetFloorHeight - StoreyHeight : 0.0f;
    return static_cast<float>(floor) * StoreyHeight + tallerStreetFloor;
}

bool Building::Contains(glm::vec3 point) const {
    // The cheap sum test comes before the matrix. It loses nothing, as no corner of a turned
    // footprint reaches the sum of both full sizes.
    const glm::vec3 offset = point - position;
    if (offset.y < 0.0f || offset.y > Height() || std::abs(offset.x) + std::abs(offset.z) > size.x + size.y)
        return false;
    const glm::vec3 local = glm::transpose(glm::mat3(Matrix())) * offset;
    return std::abs(local.x) < size.x / 2.0f && std::abs(local.z) < size.y / 2.0f;
}

std::vector<Building> PlanBuildings(const Recipe& city) {
    std::vector<Building> buildings;
    for (const Recipe& single : city.Items("buildings")) buildings.push_back(PlanSingle(city, single));
    for (const Recipe& terrace : city.Items("terraces")) PlanTerrace(city, terrace, buildings);
    return buildings;
}

void Site::Add(const Mesh& mesh, const std::string& tint, Pattern pattern, Shown shown) {
    scenery.Add(piece, {mesh, {.tint = tint, .pattern = pattern}, shown}, building.Matrix(), tints);
}

void Site::AddSolid(Mesh mesh) {
    scenery.collision.Append(mesh.Transform(building.Matrix()));
}

void Site::Place(const Recipe& choice, const glm::mat4& local) {
    const Prop& prop = scenery.FindProp(Pick(choice));
    scenery.Place(piece, prop, building.Matrix() * local, dice, tints);
}

bool Site::IsCovered(glm::vec3 local) const {
    const glm::vec3 point = building.Matrix() * glm::vec4(local, 1.0f);
    // `building` has to be an element of `neighbours` and not a copy, because it is told from the
    // others by address.
    return std::ranges::any_of(neighbours,
                               [&](const Building& other) { return &other != &building && other.Contains(point); });
}

Recipe Site::Pick(const Recipe& choice) {
    // A lone value leaves the dice untouched.
    if (!choice.IsList()) return choice;
    const std::vector<Recipe> items = choice.Items();
    if (items.empty()) choice.Fail("expected something to choose from");
    return dice.Pick(items);
}

std::vector<glm::vec3> Site::Ring(float margin, float height) const {
    const glm::vec2 half = building.size / 2.0f + margin;
    return {{-half.x, height, half.y}, {half.x, height, half.y}, {half.x, height, -half.y}, {-half.x, height, -half.y}};
}

Mesh Site::Moulding(std::initializer_list<glm::vec2> profile) const {
    Mesh mesh;
    // Each pair of neighbouring points adds four faces, one per side, so (0, 0) to (0, 17) makes
    // plain walls 17 high. The loop starts at the second point, so the profile must not be empty.
    for (const glm::vec2* point = profile.begin() + 1; point != profile.end(); ++point) {
        const std::vector<glm::vec3> low = Ring(point[-1].x, point[-1].y);
        const std::vector<glm::vec3> high = Ring(point->x, point->y);
        for (size_t i = 0; i < 4; ++i) mesh.AddFace(std::array{low[i], low[(i + 1) % 4], high[(i + 1) % 4], high[i]});
    }
    return mesh;
}

void RaiseBuildings(const std::vector<Building>& buildings, Scenery& scenery) {
    for (const Building& building : buildings) {
        Site site{scenery, building, buildings, scenery.AddBuildingPiece(), Dice(building.seed), {}};
        // The building's own tints are rolled first because the style's roll takes them in.
        // Facades and roof go on with the same dice, so one more draw here changes them too.
        const Tints own = building.palette.Roll(site.dice);
        site.tints = Palette(building.style["tints"]).Roll(site.dice, own);
        RaiseFacades(site);
        RaiseRoof(site);
    }
}

}  // namespace bake::city
