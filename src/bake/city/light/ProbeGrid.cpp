/*
 * Answers light queries by blending the eight lattice points around a position. Sample asks At for
 * each one, At has Trace fill it on first use, and Trace casts rays whose hits are shaded by
 * Reflected. Several threads may sample at once, since each slot is filled under its own once
 * flag. The tracer and the lights are held by reference and must outlive the grid.
 */
#include "bake/city/light/ProbeGrid.h"

#include <glm/glm.hpp>

namespace bake::city {

namespace {

constexpr float ProbeSpacing = 3.5f;
constexpr float ProbeCeiling = 140.0f;
constexpr int ProbeRays = 72;
/// Shade is kept lighter than nature's, so that a person standing in it can still be made out.
constexpr float BouncedSky = 1.0f;
constexpr float BouncedSun = 0.75f;
constexpr float Fill = 0.52f;
/// A sun weaker than this bounces too little to be worth a shadow ray.
constexpr float FaintSun = 0.3f;

/// Evenly spread over the sphere. Every probe uses the same rays, so that neighbours err alike and show no noise.
glm::vec3 SpreadDirection(int index) {
    constexpr float GoldenAngle = 2.39996323f;
    // Equal steps in height cut a sphere into equal areas, so the rays, from 0.986 down to -0.986,
    // are evenly spread.
    const float y = 1.0f - (2.0f * static_cast<float>(index) + 1.0f) / ProbeRays;
    const float angle = GoldenAngle * static_cast<float>(index);
    const float radius = std::sqrt(1.0f - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

size_t FaceTowards(glm::vec3 direction, int axis) {
    // Follows the order of Probe::faces: upwards is axis 1 and positive, face 3. A component of 0
    // picks the negative face, where its weight is 0 anyway.
    return static_cast<size_t>(axis) * 2 + (direction[axis] > 0.0f ? 1 : 0);
}

void AddScaled(Lit& sum, const Lit& light, float weight) {
    for (size_t i = 0; i < LightCount; ++i) sum[i] += light[i] * weight;
}

}  // namespace

// The added 2 makes room for the cell beyond the last whole step: extent 35 gives 22 points
// across, the last at 38.37. Slots are made once at full size, because a once flag cannot be
// moved.
ProbeGrid::ProbeGrid(const Tracer& tracer, const Daylights& lights, float extent)
    : _tracer(tracer),
      _lights(lights),
      _origin(-extent - 0.13f, 1.3f, -extent - 0.13f),
      _size(glm::vec3(2.0f * extent, ProbeCeiling, 2.0f * extent) / ProbeSpacing + 2.0f),
      _slots(static_cast<size_t>(_size.x * _size.y * _size.z)) {}

Lit ProbeGrid::Sample(glm::vec3 position, glm::vec3 normal) const {
    // The lookup is pushed 0.8 off the surface, towards the open side. The upper clamp keeps the
    // next lattice point, at step 1, inside the grid.
    const glm::vec3 point =
        glm::clamp((position + normal * 0.8f - _origin) / ProbeSpacing, glm::vec3(0.0f), glm::vec3(_size) - 1.001f);
    const glm::vec3 within = glm::fract(point);
    Lit sum{};
    float total = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 step(corner & 1, corner >> 1 & 1, corner >> 2);
        const glm::vec3 share = glm::mix(1.0f - within, within, glm::vec3(step));
        const float weight = share.x * share.y * share.z;
        // Skipping before At avoids tracing a probe that would add nothing.
        if (weight == 0.0f) continue;
        const Probe& probe = At(glm::ivec3(point) + step);
        // Left out of `total` too, so that probes inside walls do not darken the blend.
        if (probe.indoors) continue;
        // The squares of a unit normal add up to 1, so the three faces blend without gain or loss.
        for (int axis = 0; axis < 3; ++axis)
            AddScaled(sum, probe.faces[FaceTowards(normal, axis)], weight * normal[axis] * normal[axis]);
        total += weight;
    }
    for (size_t i = 0; i < LightCount; ++i) {
        const glm::vec3 open = _lights[i].Ambient(normal);
        // The result is 48% measured and 52% unobstructed light. With every usable corner indoors,
        // it falls back to three quarters of the open light.
        sum[i] = total > 0.0f ? glm::mix(sum[i] / total, open, Fill) : open * 0.75f;
    }
    return sum;
}

const ProbeGrid::Probe& ProbeGrid::At(glm::ivec3 cell) const {
    Slot& slot = _slots[(static_cast<size_t>(cell.y) * _size.z + static_cast<size_t>(cell.z)) * _size.x +
                        static_cast<size_t>(cell.x)];
    // Threads that want the same probe wait here until it is traced; others go on with their own
    // slots.
    std::call_once(slot.traced,
                   [&] { slot.probe = std::make_unique<Probe>(Trace(_origin + glm::vec3(cell) * ProbeSpacing)); });
    return *slot.probe;
}

ProbeGrid::Probe ProbeGrid::Trace(glm::vec3 position) const {
    Probe probe;
    int backs = 0;
    for (int ray = 0; ray < ProbeRays; ++ray) {
        const glm::vec3 direction = SpreadDirection(ray);
        Lit seen{};
        if (const auto hit = _tracer.Cast(position, direction)) {
            const Vertex surface = _tracer.At(*hit);
            // Meeting a surface from behind suggests a probe inside something solid. The 19th such
            // ray of 72 settles it and ends the trace.
            if (glm::dot(surface.normal, direction) > 0.0f && ++backs > ProbeRays / 4) return {.indoors = true};
            seen = Reflected(surface);
        } else {
            for (size_t i = 0; i < LightCount; ++i)
                seen[i] = direction.y > 0.0f ? _lights[i].ambientSky : _lights[i].ambientGround;
        }
        // About 36 rays fall on each face with a mean cosine of one half, and 36 * 0.5 * 4 / 72 =
        // 1, so even surroundings pass on their own brightness.
        for (int axis = 0; axis < 3; ++axis)
            AddScaled(probe.faces[FaceTowards(direction, axis)], seen, std::abs(direction[axis]) * 4.0f / ProbeRays);
    }
    return probe;
}

Lit ProbeGrid::Reflected(const Vertex& surface) const {
    Lit reflected;
    for (size_t i = 0; i < LightCount; ++i) {
        const Daylight& light = _lights[i];
        const float facing = glm::dot(surface.normal, light.sunDirection);
        // The cheap tests come first to save the ray, which starts 0.1 off the surface so as not
        // to hit it. Sky light is added without any such test.
        const bool sunlit = facing > 0.0f && light.sunColor.r > FaintSun &&
                            !_tracer.IsBlocked(surface.position + surface.normal * 0.1f, light.sunDirection);
        reflected[i] = glm::vec3(surface.color) *
                       (light.ambientSky * BouncedSky + light.sunColor * (sunlit ? facing * BouncedSun : 0.0f));
    }
    return reflected;
}

}  // namespace bake::city
