#pragma once

#include "bake/props/Prop.h"

#include <deque>

namespace bake::city {

/// When and how a vertex shines by itself.
struct Glow {
    glm::vec3 color{0.0f};
    /// It shines in a light whose darkness is above this.
    float from = 1.0f;
};

/// Painted triangles. The first texture coordinate holds the number of their pattern.
struct Surface {
    Mesh mesh;
    std::vector<Glow> glows;

    /// `shining` holds a glow for each vertex, or none.
    void Add(const Mesh& painted, Pattern pattern, std::span<const Glow> shining = {});
};

/// What is culled as one, and swapped as one for its coarser form.
struct Piece {
    std::string name;
    Surface near;
    Surface far;
};

/// A city as it is being put together.
class Scenery {
public:
    /// From a record of the props that may be placed, by name.
    explicit Scenery(const Recipe& props);

    const Prop& FindProp(const Recipe& name) const;

    Piece& AddBuildingPiece();
    /// The piece that gathers the loose props around a point.
    Piece& CellAt(glm::vec3 position);

    void Add(Piece& piece, const PropShape& shape, const glm::mat4& matrix, const Tints& tints, float luck = 0.0f);
    /// Clutter goes to the detail model whatever the piece.
    void Place(Piece& piece, const Prop& prop, const glm::mat4& matrix, Dice& dice, const Tints& tints = {});

    /// Adds to the sector of the backdrop that the mesh lies in.
    void AddDistant(const Mesh& mesh);

    std::deque<Piece> pieces;
    std::map<std::pair<int, int>, Piece> clutter;
    /// Lit by the light map, which is laid over it from above.
    Surface ground;
    std::map<int, Mesh> distant;
    Mesh collision;
    std::vector<Lamp> lamps;

private:
    std::map<std::string, Prop> _props;
    std::map<std::pair<int, int>, Piece*> _cells;
};

/// Stands something at a point, turned about the vertical by that many degrees.
glm::mat4 Standing(glm::vec3 position, float yaw);

/// A point of the plan, x and z, at a height.
inline glm::vec3 AtHeight(glm::vec2 point, float height) {
    return {point.x, height, point.y};
}

}  // namespace bake::city
