/*
 * Reads the four lights from their recipes and gives the ambient light for a surface direction.
 */
#include "bake/city/light/Daylight.h"

#include <glm/glm.hpp>

namespace bake::city {

Daylight::Daylight(const Recipe& light)
    : sunDirection(glm::normalize(light.Vec3("sunDirection"))),
      sunColor(light.Color("sunColor")),
      ambientSky(light.Color("ambientSky")),
      ambientGround(light.Color("ambientGround")),
      darkness(light.Float("darkness")),
      lampStrength(light.Float("lampStrength")) {}

glm::vec3 Daylight::Ambient(glm::vec3 normal) const {
    // The normal must be a unit vector: up gives the sky colour, down the ground colour, and a
    // wall an even mix.
    return glm::mix(ambientGround, ambientSky, normal.y * 0.5f + 0.5f);
}

Daylights ReadDaylights(const Recipe& list) {
    const std::vector<Recipe> lights = list.Items();
    // Checked before indexing; the order fixes each light's index everywhere.
    if (lights.size() != LightCount) list.Fail("expected four lights: sunny, cloudy, dusk and night");
    return {Daylight(lights[0]), Daylight(lights[1]), Daylight(lights[2]), Daylight(lights[3])};
}

}  // namespace bake::city
