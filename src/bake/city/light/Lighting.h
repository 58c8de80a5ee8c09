#pragma once

#include "bake/city/Scenery.h"
#include "bake/city/light/ProbeGrid.h"
#include "bake/image/Image.h"

namespace bake::city {

/// Bakes all of a city's light but the direct sun, whose shadows the renderer draws: sky, bounce, lamps and windows.
/// Values are halved, so that 0.5 is full brightness.
class Lighting {
public:
    Lighting(const Scenery& scenery, const Daylights& lights, float extent);

    /// For each light, a value for each vertex. Alpha 0 marks one that shines by itself, in that colour.
    std::vector<std::vector<glm::vec4>> LightVertices(const Surface& surface) const;

    /// For each light, the ground seen from above.
    std::vector<Image> LightGround() const;
    glm::vec2 GroundCoordinate(glm::vec3 position) const;

private:
    Lit LightAt(glm::vec3 position, glm::vec3 normal) const;
    glm::vec3 LampLight(glm::vec3 position, glm::vec3 normal, bool shadowed) const;
    float Openness(glm::vec3 position, int pattern) const;
    size_t LampCellAt(glm::vec3 position) const;

    Daylights _lights;
    float _extent;
    Tracer _tracer;
    ProbeGrid _probes;
    /// The lamps that reach into each square of the plan.
    std::vector<std::vector<Lamp>> _lampCells;
};

}  // namespace bake::city
