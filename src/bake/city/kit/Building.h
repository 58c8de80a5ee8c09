#pragma once

#include "bake/city/Scenery.h"

namespace bake::city {

constexpr float StreetFloorHeight = 4.2f;
constexpr float StoreyHeight = 3.2f;

/// One building's place and size. In its own space it is centred on the origin and its front looks along +z.
struct Building {
    /// Holds its style's fields, and its own.
    Recipe style;
    glm::vec3 position;
    float yaw;
    glm::vec2 size;
    int floors;
    uint64_t seed;
    /// No clutter on the roof, so that people can stand there.
    bool bare = false;
    Palette palette;

    /// One that is stacked on another has no street floor.
    bool StandsOnStreet() const { return position.y == 0.0f; }
    /// Of a floor's underside; `floors` gives the roof's.
    float FloorLevel(int floor) const;
    float Height() const { return FloorLevel(floors); }
    glm::mat4 Matrix() const { return Standing(position, yaw); }
    bool Contains(glm::vec3 point) const;
};

/// The single `buildings` of a city, and the rows of them that its `terraces` are divided into.
std::vector<Building> PlanBuildings(const Recipe& city);

/// What the steps that raise one building share.
struct Site {
    Scenery& scenery;
    const Building& building;
    const std::vector<Building>& neighbours;
    Piece& piece;
    Dice dice;
    Tints tints;

    /// Geometry in the building's own space, in one of its tints.
    void Add(const Mesh& mesh, const std::string& tint, Pattern pattern = Pattern::Plain, Shown shown = Shown::Always);
    void AddSolid(Mesh mesh);
    /// A prop by its name, or one picked from a list of names.
    void Place(const Recipe& choice, const glm::mat4& local);
    /// Whether a point of the building's own space lies inside another building.
    bool IsCovered(glm::vec3 local) const;
    Recipe Pick(const Recipe& choice);

    /// The corners of the footprint, grown by `margin`, clockwise from above.
    std::vector<glm::vec3> Ring(float margin, float height) const;
    /// A strip that runs round the building through (margin, height) points; it faces outwards where they rise.
    Mesh Moulding(std::initializer_list<glm::vec2> profile) const;
};

void RaiseBuildings(const std::vector<Building>& buildings, Scenery& scenery);

}  // namespace bake::city
