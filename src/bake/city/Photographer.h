#pragma once

#include "bake/city/light/Lighting.h"

namespace bake::city {

/// Takes pictures of a lit city by casting rays, for maps, previews and contact sheets. It shades as the city's shaders
/// do, less their fine patterns.
class Photographer {
public:
    Photographer(const Recipe& city, const Scenery& scenery, const Lighting& lighting,
                 const std::vector<Image>& groundLight);

    /// `photo` gives `light`, `from`, `towards`, `fieldOfView`, `size` and optionally `haze`.
    Image Take(const Recipe& photo) const;
    /// The photos in `views`, which have one size, in that many `columns`.
    Image Sheet(const Recipe& sheet) const;

private:
    struct Weather;

    Mesh Gather(const Scenery& scenery);
    glm::vec3 Look(glm::vec3 from, glm::vec3 direction, const Weather& weather, bool mirrored = false) const;
    glm::vec3 Shade(const Tracer::Hit& hit, glm::vec3 direction, const Weather& weather) const;
    glm::vec3 GroundLightAt(glm::vec3 position, size_t light) const;

    Recipe _city;
    const Lighting& _lighting;
    const std::vector<Image>& _groundLight;
    /// The mesh holds the vertex-lit pieces, then the ground, then the backdrop.
    std::vector<std::vector<glm::vec4>> _vertexLight;
    size_t _groundEnd = 0;
    Tracer _tracer;
};

}  // namespace bake::city
