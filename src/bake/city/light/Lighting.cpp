/*
 * Combines probe light and lamp light into baked values for vertices and for the ground. The
 * constructor merges the scenery into one mesh for the tracer, sets up the probes over it and
 * files the lamps by plan cell. LightVertices uses no rays of its own beyond those of the probes,
 * while LightGround adds short contact rays and lamp shadows. Both finish in Halved. Worker
 * threads share this state, which stays fixed after construction except for probes filled on
 * demand.
 */
#include "bake/city/light/Lighting.h"

#include "bake/frame/Parallel.h"

#include <glm/glm.hpp>

namespace bake::city {

namespace {

constexpr int LampCells = 64;
constexpr int GroundTexels = 768;
constexpr glm::vec3 Skywards(0.0f, 1.0f, 0.0f);

// Pieces enter with their far meshes, so detail found only in the near ones blocks no ray.
Mesh Occluders(const Scenery& scenery) {
    Mesh mesh = scenery.ground.mesh;
    for (const Piece& piece : scenery.pieces) mesh.Append(piece.far.mesh);
    return mesh;
}

/// Many lamps together level off instead of burning out.
glm::vec3 Halved(glm::vec3 daylight, glm::vec3 lamps, const Daylight& light) {
    // Lamp light of 1 becomes 0.69 and 10 becomes 1.82; before lampStrength, no sum gets past 1 /
    // 0.45 = 2.22.
    return (daylight + lamps / (1.0f + lamps * 0.45f) * light.lampStrength) * 0.5f;
}

}  // namespace

// The probes keep references to _tracer and _lights, so both must be declared before _probes and
// must stay in place while it lives.
Lighting::Lighting(const Scenery& scenery, const Daylights& lights, float extent)
    : _lights(lights),
      _extent(extent),
      _tracer(Occluders(scenery)),
      _probes(_tracer, _lights, extent),
      _lampCells(static_cast<size_t>(LampCells) * LampCells) {
    for (const Lamp& lamp : scenery.lamps) {
        // The square around the lamp's reach, as row-major cell numbers. With extent 160 a cell is
        // 5 wide, so a lamp at x 12 with reach 9 covers 3 to 21, columns 32 to 36. Clamping in
        // LampCellAt files lamps near the rim in the edge cells.
        const size_t first = LampCellAt(lamp.position - lamp.reach);
        const size_t last = LampCellAt(lamp.position + lamp.reach);
        for (size_t row = first / LampCells; row <= last / LampCells; ++row) {
            for (size_t column = first % LampCells; column <= last % LampCells; ++column)
                _lampCells[row * LampCells + column].push_back(lamp);
        }
    }
}

Lit Lighting::LightAt(glm::vec3 position, glm::vec3 normal) const {
    Lit lit = _probes.Sample(position, normal);
    const glm::vec3 lamps = LampLight(position, normal, false);
    // The lattice is too coarse to see the dark corner where things meet the ground.
    const float footing = glm::mix(0.8f, 1.0f, glm::clamp(position.y / 1.5f, 0.0f, 1.0f));
    // Footing dims daylight but not lamps: 0.8 at height 0, 0.9 at 0.75, and nothing from 1.5 up.
    for (size_t i = 0; i < LightCount; ++i) lit[i] = Halved(lit[i] * footing, lamps, _lights[i]);
    return lit;
}

std::vector<std::vector<glm::vec4>> Lighting::LightVertices(const Surface& surface) const {
    std::vector<std::vector<glm::vec4>> variants(LightCount);
    for (size_t v = 0; v < surface.mesh.vertices.size(); ++v) {
        const Lit lit = LightAt(surface.mesh.vertices[v].position, surface.mesh.vertices[v].normal);
        // Glows run parallel to the vertices, one for each. The comparison below is strict, so
        // with darkness 0 a glow from 0 stays unlit.
        const Glow& glow = surface.glows[v];
        for (size_t i = 0; i < LightCount; ++i)
            variants[i].push_back(_lights[i].darkness > glow.from ? glm::vec4(glow.color, 0.0f)
                                                                  : glm::vec4(lit[i], 1.0f));
    }
    return variants;
}

std::vector<Image> Lighting::LightGround() const {
    const auto positionOf = [&](int x, int y) {
        // Samples texel centres. Row 0 lies at the +z edge, whereas GroundCoordinate's second
        // value grows with z.
        const glm::vec2 share = (glm::vec2(x, GroundTexels - 1 - y) + 0.5f) / static_cast<float>(GroundTexels);
        return AtHeight((share * 2.0f - 1.0f) * _extent, 0.08f);
    };
    // All openness is finished before the second pass, because the filter there reads rows that
    // other threads wrote.
    std::vector<std::array<float, GroundTexels>> open(GroundTexels);
    ParallelFor(GroundTexels, [&](size_t y) {
        for (size_t x = 0; x < GroundTexels; ++x)
            open[y][x] =
                Openness(positionOf(static_cast<int>(x), static_cast<int>(y)), static_cast<int>(x % 2 + y % 2 * 2));
    });

    std::vector<Image> maps(LightCount, Image(GroundTexels, GroundTexels));
    ParallelFor(GroundTexels, [&](size_t row) {
        const int y = static_cast<int>(row);
        const auto openAt = [&](int x, int down) {
            return open[static_cast<size_t>(std::clamp(y + down, 0, GroundTexels - 1))]
                       [static_cast<size_t>(std::clamp(x, 0, GroundTexels - 1))];
        };
        for (int x = 0; x < GroundTexels; ++x) {
            // This tent filter weighs the four interleaved ray patterns equally.
            const auto across = [&](int down) {
                return openAt(x - 1, down) + 2.0f * openAt(x, down) + openAt(x + 1, down);
            };
            // The nine weights add up to 16, so open ground gives 1, fully enclosed ground 0.42
            // and half-open ground 0.71.
            const float contact = glm::mix(0.42f, 1.0f, (across(-1) + 2.0f * across(0) + across(1)) / 16.0f);
            const Lit daylight = _probes.Sample(positionOf(x, y), Skywards);
            const glm::vec3 lamps = LampLight(positionOf(x, y), Skywards, true);
            // Contact shade darkens lamp light as well as daylight here, unlike the footing in
            // LightAt.
            for (size_t i = 0; i < LightCount; ++i)
                maps[i].At(x, y) = glm::vec4(Halved(daylight[i] * contact, lamps * contact, _lights[i]), 1.0f);
        }
    });
    return maps;
}

glm::vec2 Lighting::GroundCoordinate(glm::vec3 position) const {
    // Maps -extent to 0 and extent to 1; with extent 100, an x of 50 gives 0.75.
    return glm::vec2(position.x, position.z) / (2.0f * _extent) + 0.5f;
}

glm::vec3 Lighting::LampLight(glm::vec3 position, glm::vec3 normal, bool shadowed) const {
    /// A lamp's own housing lies within this distance of it, and casts no shadow.
    constexpr float Housing = 1.2f;
    glm::vec3 sum(0.0f);
    for (const Lamp& lamp : _lampCells[LampCellAt(position)]) {
        // The small addition keeps the division below finite at the lamp itself.
        const float distance = glm::distance(lamp.position, position) + 1e-3f;
        // A cell also lists lamps that reach only another part of it.
        if (distance >= lamp.reach) continue;
        const glm::vec3 direction = (lamp.position - position) / distance;
        // Squared in the sum, this leaves 0.56 at half the reach and fades to 0 at its end, so the
        // cut-off shows no edge.
        const float nearness = 1.0f - distance * distance / (lamp.reach * lamp.reach);
        // Light wraps a little past the edge: a surface side-on to the lamp still gets 0.15.
        const float facing = std::max(glm::dot(normal, direction) * 0.85f + 0.15f, 0.0f);
        const bool hidden =
            shadowed && distance > Housing && _tracer.IsBlocked(position, direction, distance - Housing);
        sum += lamp.color * nearness * nearness * facing * (hidden ? 0.45f : 1.0f);
    }
    return sum;
}

/// The share of a few short rays that meet nothing. Neighbouring texels use different `pattern`s, 0 to 3.
float Lighting::Openness(glm::vec3 position, int pattern) const {
    constexpr int Rays = 6;
    constexpr float Reach = 2.6f;
    int clear = 0;
    for (int ray = 0; ray < Rays; ++ray) {
        // The four patterns share out 24 points of one spiral. The square root packs the
        // directions towards the zenith, in proportion to their cosine. The index ends at 23.5, so
        // the radius stays below 1 and the height below is real.
        const float index = static_cast<float>(ray * 4 + pattern) + 0.5f;
        const float radius = std::sqrt(index / (4.0f * Rays));
        const glm::vec3 direction(radius * std::cos(index * 2.4f), std::sqrt(1.0f - radius * radius),
                                  radius * std::sin(index * 2.4f));
        clear += _tracer.IsBlocked(position, direction, Reach) ? 0 : 1;
    }
    return static_cast<float>(clear) / Rays;
}

size_t Lighting::LampCellAt(glm::vec3 position) const {
    // Positions outside the plan fall into the nearest edge cell.
    const glm::ivec2 cell =
        glm::clamp(glm::ivec2(GroundCoordinate(position) * static_cast<float>(LampCells)), 0, LampCells - 1);
    return static_cast<size_t>(cell.y) * LampCells + static_cast<size_t>(cell.x);
}

}  // namespace bake::city
