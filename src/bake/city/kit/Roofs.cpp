/*
 * Builds what stands above a building's walls. RaiseRoof picks a roof recipe, adds the cornice and
 * hands over to the flat, mansard or pitched builder. Each builder adds visible surfaces to the
 * site by material, passes plainer shapes to AddSolid, and then stands props or dormers on top.
 * Profiles given to Moulding pair a distance out from the wall, negative when inward, with a
 * height. The rolls here come from site.dice, so adding or reordering one changes the later ones.
 */
#include "bake/city/kit/Roofs.h"

#include "bake/mesh/Shapes.h"

namespace bake::city {

namespace {

constexpr float ParapetHeight = 0.6f;
constexpr float ParapetWidth = 0.35f;
constexpr float Eaves = 0.4f;
constexpr float RoofPlot = 4.2f;

Mesh RoofFace(std::span<const glm::vec3> corners) {
    Mesh mesh;
    mesh.AddFace(corners);
    return mesh;
}

// The near profile has an underside sloping out from the wall. The far one drops it and starts its
// face at y - 0.35, between that underside's two ends.
void AddCornice(Site& site) {
    const float reach = site.building.style.Float("cornice", 0.0f);
    const float y = site.building.Height();
    if (reach == 0.0f) return;
    site.Add(site.Moulding({{0.04f, y - 0.5f}, {reach, y - 0.18f}, {reach, y}, {0.0f, y + 0.06f}}), "trim",
             Pattern::Plain, Shown::Near);
    site.Add(site.Moulding({{reach, y - 0.35f}, {reach, y}, {0.0f, y + 0.06f}}), "trim", Pattern::Plain, Shown::Far);
}

/// Divides a level roof into plots and stands a prop on some of them.
void ScatterOnDeck(Site& site, const Recipe& roof, float margin, float level) {
    if (site.building.bare || !roof.Has("props")) return;
    const glm::vec2 room = site.building.size - 2.0f * margin;
    // Truncation gives whole plots, which then stretch to fill the room. A 20 by 12 roof with
    // margin 1 leaves 18 by 10, so 4 by 2 plots of 4.5 by 5. A side shorter than one plot gives 0,
    // and the loop, which divides by these counts, makes no pass.
    const glm::ivec2 plots(room / RoofPlot);
    for (int plot = 0; plot < plots.x * plots.y; ++plot) {
        // Braces fix the order of the two rolls. The jitter is a share of a plot, so a centre
        // stays between 0.4 and 0.6 of its plot.
        const glm::vec2 jitter{site.dice.Range(-0.1f, 0.1f), site.dice.Range(-0.1f, 0.1f)};
        // In a 4 by 2 layout over 18 by 10, plot 5 is column 1, row 1, and without jitter its
        // centre is (-2.25, 2.5).
        const glm::vec2 centre =
            ((glm::vec2(plot % plots.x, plot / plots.x) + 0.5f + jitter) / glm::vec2(plots) - 0.5f) * room;
        const float yaw = 90.0f * static_cast<float>(site.dice.Below(4));
        // The chance is rolled before the cover test, so a covered plot spends that roll too.
        if (site.dice.Chance(roof.Float("crowding", 0.55f)) && !site.IsCovered(AtHeight(centre, level + 1.0f)))
            site.Place(roof["props"], Standing(AtHeight(centre, level), yaw));
    }
}

/// A rim that darkens towards the parapet stands in for the light that the corner loses.
Mesh Deck(const Site& site, float margin, float level) {
    constexpr float Rim = 1.1f;
    Mesh deck = site.Moulding({{-margin, level}, {-margin - Rim, level}});
    for (size_t i = 0; i < deck.vertices.size(); ++i) {
        // This relies on Moulding giving four vertices for each side, the two at the first, outer
        // profile point coming first.
        if (i % 4 < 2) deck.vertices[i].color = {0.74f, 0.74f, 0.77f, 1.0f};
    }
    // Added after the tinting loop, so that the middle of the deck keeps its colour.
    deck.AddFace(site.Ring(-margin - Rim, level));
    return deck;
}

void RaiseFlatRoof(Site& site, const Recipe& roof) {
    const float y = site.building.Height();
    const float top = y + ParapetHeight;
    const Mesh outside = site.Moulding({{0.0f, y}, {0.0f, top}});
    const Mesh coping = site.Moulding({{0.0f, top}, {-ParapetWidth, top}});
    const Mesh inside = site.Moulding({{-ParapetWidth, top}, {-ParapetWidth, y}});
    site.Add(outside, "wall", ReadPattern(site.building.style["pattern"]));
    site.Add(coping, "deck", Pattern::Stone);
    site.Add(inside, "wall", Pattern::Plaster);
    site.Add(Deck(site, ParapetWidth, y), "deck", ReadPattern(roof["pattern"]));
    // The solid floor is one face over the whole footprint, running beneath the parapet, without
    // the rim that Deck draws.
    for (const Mesh& solid : {outside, coping, inside, RoofFace(site.Ring(0.0f, y))}) site.AddSolid(solid);
    ScatterOnDeck(site, roof, 1.0f, y);
}

/// Stands dormers along the front and the back, `inset` behind the wall.
void AddDormers(Site& site, const Recipe& roof, float inset, float level) {
    if (!roof.Has("dormer")) return;
    // A front 20 wide gives (20 - 2.5) / 3.4 = 5.1, so five dormers, at -6.8, -3.4, 0, 3.4 and
    // 6.8. A front under 5.9 gets none.
    const int count = static_cast<int>((site.building.size.x - 2.5f) / 3.4f);
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * 3.4f;
        site.Place(roof["dormer"], Standing({x, level, site.building.size.y / 2.0f - inset}, 0.0f));
        // The back gets every second dormer, turned to face the other way.
        if (i % 2 == 0) site.Place(roof["dormer"], Standing({x, level, inset - site.building.size.y / 2.0f}, 180.0f));
    }
}

void RaiseMansard(Site& site, const Recipe& roof) {
    constexpr float Rise = 2.9f;
    constexpr float Setback = 1.4f;
    const float y = site.building.Height();
    const Mesh slopes = site.Moulding({{0.0f, y}, {-Setback, y + Rise}});
    const Mesh top = RoofFace(site.Ring(-Setback - 0.25f, y + Rise));
    site.Add(slopes, "roof", ReadPattern(roof["pattern"]));
    site.Add(site.Moulding({{-Setback, y + Rise}, {-Setback - 0.25f, y + Rise}}), "trim");
    site.Add(top, "deck", Pattern::Ribs);
    site.AddSolid(slopes);
    site.AddSolid(top);
    // At 0.25 in from the wall the slope has climbed 2.9 * 0.25 / 1.4 = 0.52, so dormers set at
    // 0.45 start just beneath its surface.
    AddDormers(site, roof, 0.25f, y + 0.45f);
    ScatterOnDeck(site, roof, Setback, y + Rise);
}

/// A ridge along the front (or across it, with `gableToStreet`), ending in gables or, with `hipped`, in slopes.
void RaisePitchedRoof(Site& site, const Recipe& roof) {
    const glm::vec2 size = site.building.size;
    const bool hipped = roof.Bool("hipped", false);
    // A hipped ridge follows the longer side whatever `gableToStreet` says, which keeps ridgeEnd
    // from going negative.
    const bool across = hipped ? size.y > size.x : roof.Bool("gableToStreet", false);
    // Everything below is built with the ridge along x and turned into place afterwards; `half`
    // swaps its sides to match.
    const glm::mat4 turn = RotationMatrix({0.0f, across ? 90.0f : 0.0f, 0.0f});
    const glm::vec2 half = (across ? glm::vec2(size.y, size.x) : size) / 2.0f;
    const float pitch = roof.Float("pitch");
    const float y = site.building.Height() + 0.06f;
    // The slope starts at the eaves, outside the wall. With half.y 5 and pitch 0.8 the ridge is
    // 5.4 * 0.8 = 4.32 above y.
    const float ridge = y + (half.y + Eaves) * pitch;
    const glm::vec2 edge = half + glm::vec2(hipped || across ? Eaves : 0.0f, Eaves);
    // A hipped 20 by 12 roof has edges at 10.4 and 6.4, so its ridge runs from -4 to 4. A square
    // one ends in a point.
    const float ridgeEnd = hipped ? edge.x - edge.y : edge.x;

    Mesh slope =
        RoofFace(shapes::Ring{{-edge.x, y, edge.y}, {edge.x, y, edge.y}, {ridgeEnd, ridge, 0}, {-ridgeEnd, ridge, 0}});
    Mesh gable;
    Mesh verge;
    if (hipped) {
        slope.AddFace(shapes::Ring{{edge.x, y, edge.y}, {edge.x, y, -edge.y}, {ridgeEnd, ridge, 0}});
    } else {
        // The height of the slope where it passes over the wall, so that the gable's top edges
        // follow the roof.
        const float shoulder = y + Eaves * pitch;
        gable.AddFace(shapes::Ring{{half.x, y - 0.06f, half.y},
                                   {half.x, y - 0.06f, -half.y},
                                   {half.x, shoulder, -half.y},
                                   {half.x, ridge, 0},
                                   {half.x, shoulder, half.y}});
        const float x = edge.x + 0.03f;
        verge.AddFace(shapes::Ring{{x, y - 0.35f, edge.y}, {x, ridge - 0.35f, 0}, {x, ridge, 0}, {x, y, edge.y}});
        verge.AddFace(shapes::Ring{{x, ridge - 0.35f, 0}, {x, y - 0.35f, -edge.y}, {x, y, -edge.y}, {x, ridge, 0}});
    }
    verge.AddFace(shapes::Ring{
        {-edge.x, y - 0.16f, edge.y}, {edge.x, y - 0.16f, edge.y}, {edge.x, y, edge.y}, {-edge.x, y, edge.y}});

    // The meshes hold one slope and one end; a half turn supplies the opposite ones. Each pass
    // copies them to start from the unturned shapes. A hipped roof's gable stays empty.
    for (const float yaw : {0.0f, 180.0f}) {
        const glm::mat4 side = turn * RotationMatrix({0.0f, yaw, 0.0f});
        site.Add(Mesh(slope).Transform(side), "roof", ReadPattern(roof["pattern"]));
        site.Add(Mesh(gable).Transform(side), "wall", ReadPattern(site.building.style["pattern"]));
        site.Add(Mesh(verge).Transform(side), "trim");
        site.AddSolid(Mesh(slope).Transform(side));
        site.AddSolid(Mesh(gable).Transform(side));
        if (across && !hipped && roof.Has("attic"))
            site.Place(roof["attic"], side * Standing({half.x, y, 0.0f}, 90.0f));
        // One unit out from the ridge the slope has dropped by `pitch`, so the prop stands on the
        // surface.
        if (roof.Has("props") && site.dice.Chance(0.75f))
            site.Place(roof["props"], side * Standing({std::max(ridgeEnd - 1.6f, 0.0f), ridge - pitch, 1.0f}, 0.0f));
    }
    site.Add(shapes::Tube(shapes::Ring{{-ridgeEnd - 0.01f, ridge, 0}, {ridgeEnd + 0.01f, ridge, 0}}, 0.16f, 0.16f, 4)
                 .Transform(turn)
                 .Paint({0.8f, 0.8f, 0.8f, 1.0f}),
             "roof", Pattern::Plain, Shown::Near);
    // One unit behind the wall is 1.4 in from the eaves: with pitch 0.8 the slope is 1.12 above y
    // there. AddDormers works in unturned axes, so it suits only a ridge along the front.
    if (!across && !hipped) AddDormers(site, roof, 1.0f, y + (1.0f + Eaves) * pitch);
}

}  // namespace

void RaiseRoof(Site& site) {
    using Raise = void (*)(Site&, const Recipe&);
    const Recipe roof = site.Pick(site.building.style["roofs"]);
    AddCornice(site);
    // A bare building also goes through the pick and the cornice, but then gets the flat "terrace"
    // instead of the picked roof.
    if (site.building.bare) return RaiseFlatRoof(site, site.building.style["terrace"]);
    roof["kind"].Choice<Raise>({{"flat", &RaiseFlatRoof}, {"mansard", &RaiseMansard}, {"pitched", &RaisePitchedRoof}})(
        site, roof);
}

}  // namespace bake::city
