/*
 * Renders pictures of the city on the processor. The constructor joins all visible meshes into one
 * for the tracer, and the position of a vertex in it later tells how it is lit. Take casts a ray
 * for each pixel through Look, which finds a surface, the sky or the water, and Shade colours the
 * surfaces. Water calls Look once more for its reflection. After construction nothing is changed,
 * so the rows of a picture are traced in parallel.
 */
#include "bake/city/Photographer.h"

#include "bake/city/Textures.h"
#include "bake/frame/Parallel.h"

#include <glm/glm.hpp>

namespace bake::city {

// The light and weather of one photo, read once so that the rays need not search the recipe.
struct Photographer::Weather {
    size_t index;
    Daylight light;
    glm::vec3 zenith;
    glm::vec3 fog;
    glm::vec2 fogRange;
    float haze;
    glm::vec3 water;
    float waterLevel;
    glm::vec4 cloudColor;
    float cloudCover;

    glm::vec3 Sky(glm::vec3 direction) const {
        // The glare is 0.4 straight at the sun and falls quickly: where the cosine of the angle is
        // 1/60 below one, it is half of that.
        const float glare = 0.4f / (1.0f + (1.0f - glm::dot(direction, light.sunDirection)) * 60.0f);
        return glm::mix(zenith, fog, std::pow(1.0f - std::max(direction.y, 0.0f), 4.0f)) + light.sunColor * glare;
    }

    glm::vec3 CloudedSky(glm::vec3 direction) const {
        // Dividing by the height spreads the pattern towards the horizon as on a flat layer of
        // cloud. The added 0.18 keeps the divisor above zero for level directions.
        const glm::vec2 point = glm::vec2(direction.x, direction.z) / (direction.y + 0.18f) / 8.0f;
        const float density =
            Mottle(point, 15.0f) * 0.58f + Mottle(point, 41.0f) * 0.29f + Mottle(point, 108.0f) * 0.13f;
        // More cover lowers the density at which clouds begin: 0.32 at a cover of 0, but 0.01 at
        // 0.5. They are full 0.12 above that.
        const float cover = glm::smoothstep(0.0f, 0.12f, density - 0.32f + 0.62f * cloudCover);
        // Clouds fade out towards the horizon, where the pattern would be squeezed too tightly.
        return glm::mix(Sky(direction), glm::vec3(cloudColor),
                        cover * cloudColor.a * glm::smoothstep(0.0f, 0.22f, direction.y));
    }

    glm::vec3 Hazed(glm::vec3 color, float distance) const {
        return glm::mix(color, fog, haze * glm::clamp((distance - fogRange.x) / (fogRange.y - fogRange.x), 0.0f, 1.0f));
    }
};

// The tracer is declared last, so Gather runs when the other members are initialised, and may use
// the lighting and fill in the vertex light and the end of the ground. Moving the tracer up in the
// class would break this. The lighting and the ground maps are held by reference.
Photographer::Photographer(const Recipe& city, const Scenery& scenery, const Lighting& lighting,
                           const std::vector<Image>& groundLight)
    : _city(city), _lighting(lighting), _groundLight(groundLight), _tracer(Gather(scenery)) {}

Mesh Photographer::Gather(const Scenery& scenery) {
    Surface pieces;
    const auto add = [&](const Surface& surface) {
        pieces.mesh.Append(surface.mesh);
        pieces.glows.insert(pieces.glows.end(), surface.glows.begin(), surface.glows.end());
    };
    for (const Piece& piece : scenery.pieces) add(piece.near);
    for (const auto& [cell, piece] : scenery.clutter) add(piece.near);
    // Light is worked out before the ground and backdrop are joined on, so it covers just the
    // vertices at the front of the mesh. Shade relies on that order.
    _vertexLight = _lighting.LightVertices(pieces);

    Mesh all = std::move(pieces.mesh);
    all.Append(scenery.ground.mesh);
    _groundEnd = all.vertices.size();
    for (const auto& [sector, mesh] : scenery.distant) all.Append(mesh);
    return all;
}

Image Photographer::Take(const Recipe& photo) const {
    constexpr int Oversampling = 2;
    const auto index = static_cast<size_t>(photo.Int("light"));
    // An index outside the list throws here, a negative one too, as it becomes a huge unsigned
    // number.
    const Recipe light = _city["lights"].Items().at(index);
    const Weather weather{index,
                          Daylight(light),
                          light.Color("zenith"),
                          light.Color("fogColor"),
                          light.Vec2("fogRange"),
                          photo.Float("haze", 1.0f),
                          _city["water"].Color("color"),
                          _city["water"].Float("level"),
                          light["sky"].Color("_CloudColor"),
                          light["sky"].Float("_CloudCover")};

    const glm::vec3 from = photo.Vec3("from");
    const glm::vec3 forward = glm::normalize(photo.Vec3("towards") - from);
    // A view straight up or down has no right side by this formula, so `from` and `towards` must
    // differ sideways.
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), forward));
    const glm::vec3 up = glm::cross(forward, right);
    const glm::ivec2 size = glm::ivec2(photo.Vec2("size")) * Oversampling;
    // The width of a pixel at distance one. A field of 90 degrees and a height of 500 give 1000
    // rows when oversampled, and so 0.002.
    const float pixel = 2.0f * std::tan(glm::radians(photo.Float("fieldOfView")) / 2.0f) / static_cast<float>(size.y);

    Image image(size.x, size.y);
    ParallelFor(static_cast<size_t>(size.y), [&](size_t row) {
        const int y = static_cast<int>(row);
        for (int x = 0; x < size.x; ++x) {
            // The half aims the ray at the middle of the pixel. Rows count downwards, so the
            // offset along `up` is subtracted below.
            const glm::vec2 offset = (glm::vec2(x, y) + 0.5f - glm::vec2(size) / 2.0f) * pixel;
            image.At(x, y) = {
                glm::min(Look(from, glm::normalize(forward + right * offset.x - up * offset.y), weather), 1.0f), 1.0f};
        }
    });
    return image.Shrunk(Oversampling);
}

Image Photographer::Sheet(const Recipe& sheet) const {
    const std::vector<Recipe> views = sheet["views"].Items();
    const int columns = sheet.Int("columns");
    if (views.empty() || columns < 1) sheet.Fail("expected at least one view and one column");
    const glm::ivec2 size(views.front().Vec2("size"));
    const int count = static_cast<int>(views.size());
    // The rows are rounded up: 7 views in 3 columns take (7 + 2) / 3 = 3 rows. View 4 then lands
    // in column 1 of row 1.
    Image image(size.x * columns, size.y * ((count + columns - 1) / columns));
    for (int i = 0; i < count; ++i)
        image.Draw(Take(views[static_cast<size_t>(i)]), i % columns * size.x, i / columns * size.y);
    return image;
}

glm::vec3 Photographer::Look(glm::vec3 from, glm::vec3 direction, const Weather& weather, bool mirrored) const {
    // The distance to the water along the ray: from a height of 10 above it with a slope of -0.5,
    // that is 20. It also limits the cast, so whatever lies under water stays hidden. Rays that
    // rise or are mirrored get a fixed reach.
    const float toWater = direction.y < 0.0f && !mirrored ? (weather.waterLevel - from.y) / direction.y : 1e4f;
    if (const auto hit = _tracer.Cast(from, direction, toWater))
        return weather.Hazed(Shade(*hit, direction, weather), hit->distance);
    if (direction.y >= 0.0f) return weather.CloudedSky(direction);

    const glm::vec3 point = from + direction * toWater;
    const float ripple = Mottle(glm::vec2(point.x, point.z) / 100.0f, 90.0f) * 0.05f;
    // The ripple bends the mirrored ray, and the absolute value keeps it from pointing down. If it
    // hits nothing it therefore ends in the sky, and the recursion stops after one step.
    const glm::vec3 reflection =
        Look(point, glm::normalize(glm::vec3(direction.x, std::abs(ripple - direction.y), direction.z)), weather, true);
    const glm::vec3 deep =
        weather.water * (weather.light.ambientSky + weather.light.sunColor * weather.light.sunDirection.y);
    // The reflection takes 0.15 of the colour looking straight down, and rises to 0.65 at a
    // grazing angle.
    return weather.Hazed(glm::mix(deep, reflection, 0.15f + 0.5f * std::pow(1.0f + direction.y, 4.0f)), toWater);
}

glm::vec3 Photographer::Shade(const Tracer::Hit& hit, glm::vec3 direction, const Weather& weather) const {
    const Vertex surface = _tracer.At(hit);
    const Daylight& light = weather.light;
    const glm::vec3 normal = glm::normalize(surface.normal);
    const float facing = glm::dot(normal, light.sunDirection);
    // The ray to the sun starts slightly off the surface, or the surface could shade itself.
    const bool sunlit = facing > 0.0f && !_tracer.IsBlocked(surface.position + normal * 0.05f, light.sunDirection);
    const glm::vec3 sun = light.sunColor * (sunlit ? facing : 0.0f);
    // The lower the vertex alpha, the more sky is reflected, up to 0.3 at zero.
    glm::vec3 albedo = glm::mix(glm::vec3(surface.color), weather.Sky(glm::reflect(direction, normal)),
                                (1.0f - surface.color.a) * 0.3f);

    // Vertex-lit pieces come first in the mesh, so one corner's index is enough to tell them from
    // the rest.
    if (const std::vector<glm::vec4>& baked = _vertexLight[weather.index]; hit.corners.x < baked.size()) {
        const glm::vec4 value =
            glm::mat3x4(baked[hit.corners.x], baked[hit.corners.y], baked[hit.corners.z]) * hit.weights;
        // Alpha chooses between two meanings of the baked value: at 1 it is light that falls on
        // the surface, at 0 it is the final colour.
        return glm::mix(glm::vec3(value), albedo * (glm::vec3(value) * 2.0f + sun), value.a);
    }
    if (hit.corners.x < _groundEnd) return albedo * (GroundLightAt(surface.position, weather.index) * 2.0f + sun);

    // What is left is the backdrop, which has no baked light. Its texel gives the glass in red,
    // and the lit windows in green for dusk and in blue for deeper darkness.
    const glm::vec4 window = SkylineTexel(surface.uv);
    const float lit = light.darkness > 0.75f ? window.b : light.darkness > 0.25f ? window.g : 0.0f;
    albedo = glm::mix(albedo, glm::vec3(0.25f, 0.33f, 0.42f), window.r * 0.8f);
    return glm::mix(albedo * (light.Ambient(normal) + sun), glm::vec3(1.0f, 0.83f, 0.52f), lit);
}

glm::vec3 Photographer::GroundLightAt(glm::vec3 position, size_t light) const {
    const Image& map = _groundLight[light];
    const auto size = static_cast<float>(map.Width());
    const glm::vec2 uv = _lighting.GroundCoordinate(position);
    // The image's rows run against the coordinate, so it is flipped. The limit leaves room for the
    // neighbour: in a map of 1024 the point stops at 1022.99, and texel 1022 blends with 1023. The
    // map is taken to be square.
    const glm::vec2 point = glm::clamp(glm::vec2(uv.x, 1.0f - uv.y) * size - 0.5f, 0.0f, size - 1.01f);
    const glm::ivec2 texel(point);
    const auto row = [&](int y) { return glm::mix(map.At(texel.x, y), map.At(texel.x + 1, y), glm::fract(point.x)); };
    return glm::mix(row(texel.y), row(texel.y + 1), glm::fract(point.y));
}

}  // namespace bake::city
