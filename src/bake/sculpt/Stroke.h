#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "bake/frame/Recipe.h"

namespace bake {

/// One coat of paint, projected onto the shapes that carry its tags. See docs/content/sculpting.md.
class Stroke {
public:
    explicit Stroke(const Recipe& recipe);

    bool AppliesTo(const std::vector<std::string>& tags) const;

    /// Lays the paint over `color` at one point of a surface. Edges are smoothed over `texelSize` metres.
    glm::vec3 Over(glm::vec3 color, glm::vec3 position, glm::vec3 normal, float texelSize) const;

private:
    enum class View { Front, Back, Around, Side, Top };

    struct Stripes {
        glm::vec3 step;
        float share;
    };

    struct Blotches {
        glm::vec3 size;
        float share, soft;
        int seed;
    };

    struct Facing {
        glm::vec3 direction;
        glm::vec2 range;
    };

    std::optional<glm::vec2> Project(glm::vec3 position) const;
    /// Negative inside.
    float DistanceToFigure(glm::vec2 point) const;
    float FigureCover(glm::vec3 position, float texelSize) const;
    float PatternCover(glm::vec3 position, glm::vec3 normal, float texelSize) const;

    std::vector<std::string> _tags;
    glm::vec4 _color;
    View _view = View::Front;
    bool _mirrored;
    float _soft;
    /// The figure: these points, joined into a line or a polygon or standing for an ellipse's centre, then widened.
    std::vector<glm::vec2> _points;
    bool _filled = false;
    std::optional<glm::vec2> _radii;
    float _width;
    glm::vec2 _repeatStep;
    int _times;
    std::optional<Stripes> _stripes;
    std::optional<Blotches> _blotches;
    std::optional<Facing> _facing;
};

}  // namespace bake
