/*
 * Decides how much of a stroke's colour lands on a point of the surface. The constructor reduces
 * polygon, line or ellipse to points and radii. Over then projects the position onto the stroke's
 * view, turns its distance from the figure into a cover from 0 to 1, and multiplies that by the
 * cover of stripes, blotches and facing.
 */
#include "bake/sculpt/Stroke.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/noise.hpp>

namespace bake {

namespace {

// Distances are negative inside, and half cover falls on the edge itself. With a softness of 0.02,
// cover is none at 0.01 outside and full at 0.01 inside. Softness must be above zero.
float CoverWithin(float distance, float soft) {
    return glm::smoothstep(-0.5f * soft, 0.5f * soft, -distance);
}

float DistanceToSegment(glm::vec2 point, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 run = to - from;
    const float along = glm::clamp(glm::dot(point - from, run) / std::max(glm::dot(run, run), 1e-12f), 0.0f, 1.0f);
    return glm::distance(point, from + run * along);
}

bool CrossesToTheRight(glm::vec2 point, glm::vec2 from, glm::vec2 to) {
    // A corner shared by two edges that pass on through its height is crossed once, and level
    // edges leave before the division by their height.
    if ((from.y > point.y) == (to.y > point.y)) return false;
    return point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y));
}

}  // namespace

Stroke::Stroke(const Recipe& recipe)
    : _color(recipe.Color("color")),
      _mirrored(recipe.Bool("mirror", true)),
      _soft(recipe.Float("soft", 0.0f)),
      _width(recipe.Float("width", 0.0f)),
      _repeatStep(recipe.Vec2("every", {})),
      _times(recipe.Int("times", 1)) {
    recipe.AllowOnly({"on", "color", "view", "mirror", "soft", "width", "every", "times", "polygon", "line", "at",
                      "radii", "stripes", "blotches", "facing"});
    for (const Recipe& tag : recipe["on"].Items()) _tags.push_back(tag.Text());
    if (recipe.Has("view")) {
        _view = recipe["view"].Choice<View>({{"front", View::Front},
                                             {"back", View::Back},
                                             {"around", View::Around},
                                             {"side", View::Side},
                                             {"top", View::Top}});
    }
    _filled = recipe.Has("polygon");
    for (const Recipe& point : recipe.Items(_filled ? "polygon" : "line")) _points.push_back(point.Vec2());
    // Repeats the first point so that the last edge closes the figure.
    if (_filled) _points.push_back(_points.at(0));
    if (recipe.Has("radii")) {
        _points = {recipe.Vec2("at")};
        _radii = recipe.Vec2("radii");
    }
    if (recipe.Has("stripes"))
        _stripes = Stripes{recipe["stripes"].Vec3("step"), recipe["stripes"].Float("share", 0.5f)};
    if (recipe.Has("facing")) _facing = Facing{recipe["facing"].Vec3("direction"), recipe["facing"].Vec2("range")};
    if (recipe.Has("blotches")) {
        const Recipe blotches = recipe["blotches"];
        _blotches = Blotches{blotches.Vec3("size"), blotches.Float("share", 0.5f), blotches.Float("soft", 0.03f),
                             blotches.Int("seed", 0)};
    }
}

bool Stroke::AppliesTo(const std::vector<std::string>& tags) const {
    return std::ranges::find_first_of(_tags, tags) != _tags.end();
}

glm::vec3 Stroke::Over(glm::vec3 color, glm::vec3 position, glm::vec3 normal, float texelSize) const {
    const float cover = FigureCover(position, texelSize);
    if (cover <= 0.0f) return color;
    return glm::mix(color, glm::vec3(_color), _color.a * cover * PatternCover(position, normal, texelSize));
}

std::optional<glm::vec2> Stroke::Project(glm::vec3 position) const {
    if ((_view == View::Front && position.z < 0.0f) || (_view == View::Back && position.z > 0.0f)) return std::nullopt;
    const float x = _mirrored ? std::abs(position.x) : position.x;
    // Drops x, so the figure lands on both flanks, whatever mirror says.
    if (_view == View::Side) return glm::vec2(position.z, position.y);
    return _view == View::Top ? glm::vec2(position.z, x) : glm::vec2(x, position.y);
}

float Stroke::DistanceToFigure(glm::vec2 point) const {
    if (_radii) {
        // The small shift keeps the centre from dividing zero by zero. Along the axes the result
        // is exact: with radii 2 and 1, a point 3 along the first gives 0.5 * 1.5 / 0.75, which is
        // 1.
        const glm::vec2 scaled = (point - _points[0]) / *_radii + 1e-6f;
        return (glm::length(scaled) - 1.0f) * glm::length(scaled) / glm::length(scaled / *_radii);
    }
    float distance = HUGE_VALF;
    bool inside = false;
    for (size_t i = 0; i + 1 < _points.size(); ++i) {
        distance = std::min(distance, DistanceToSegment(point, _points[i], _points[i + 1]));
        if (_filled && CrossesToTheRight(point, _points[i], _points[i + 1])) inside = !inside;
    }
    return inside ? -distance : distance;
}

float Stroke::FigureCover(glm::vec3 position, float texelSize) const {
    // Without a figure the whole surface is covered, and only patterns narrow it.
    if (_points.empty()) return 1.0f;
    const std::optional<glm::vec2> point = Project(position);
    if (!point) return 0.0f;
    float distance = HUGE_VALF;
    for (int copy = 0; copy < _times; ++copy) {
        // Shifts the point back instead of the figure forward. Taking the nearest copy keeps
        // overlaps from being painted twice.
        distance = std::min(distance, DistanceToFigure(*point - _repeatStep * static_cast<float>(copy)));
    }
    // An edge at least 1.5 texels soft avoids jagged steps. A width of 0.02 reaches 0.01 to each
    // side.
    return CoverWithin(distance - 0.5f * _width, std::max(_soft, 1.5f * texelSize));
}

float Stroke::PatternCover(glm::vec3 position, glm::vec3 normal, float texelSize) const {
    constexpr float FacingSoftness = 0.25f;
    float cover = 1.0f;
    if (_stripes) {
        const float period = glm::length(_stripes->step);
        // The step gives both direction and period. With a step of 0.1 along z and a share of 0.5,
        // z = 0.05 is the middle of a stripe, and 0.01 lies 0.015 outside it.
        const float offset = std::abs(glm::fract(glm::dot(position, _stripes->step) / (period * period)) - 0.5f);
        cover *= CoverWithin((offset - 0.5f * _stripes->share) * period, std::max(_soft, 1.5f * texelSize));
    }
    if (_blotches) {
        const glm::vec3 point = position / _blotches->size + 17.3f * static_cast<float>(_blotches->seed);
        const float noise = 0.5f + 0.45f * glm::simplex(point) + 0.15f * glm::simplex(point * 2.7f);
        // Noise below the share is painted, and soft is in units of noise here, not metres.
        cover *= CoverWithin(noise - _blotches->share, _blotches->soft);
    }
    if (_facing) {
        // Taking x without its sign treats the left and right flanks alike.
        const float facing = glm::dot({std::abs(normal.x), normal.y, normal.z}, _facing->direction);
        // Cover is half at either end of the range: with 0.5 to 2, a facing of 0.375 gives none
        // and 0.625 gives all.
        cover *= CoverWithin(std::max(_facing->range.x - facing, facing - _facing->range.y), FacingSoftness);
    }
    return cover;
}

}  // namespace bake
