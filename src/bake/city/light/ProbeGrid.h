#pragma once

#include "bake/city/light/Daylight.h"
#include "bake/city/light/Tracer.h"

#include <mutex>

namespace bake::city {

/// Sky light and its first bounce, measured on a coarse lattice and blended in between. A lattice point is traced when
/// it is first needed, so only those beside a surface cost anything. Both levels of detail get the same light from it.
class ProbeGrid {
public:
    /// Covers x and z from -extent to extent.
    ProbeGrid(const Tracer& tracer, const Daylights& lights, float extent);

    Lit Sample(glm::vec3 position, glm::vec3 normal) const;

private:
    struct Probe {
        /// What a surface facing -x, +x, -y, +y, -z and +z receives.
        std::array<Lit, 6> faces{};
        bool indoors = false;
    };

    struct Slot {
        std::once_flag traced;
        std::unique_ptr<Probe> probe;
    };

    const Probe& At(glm::ivec3 cell) const;
    Probe Trace(glm::vec3 position) const;
    Lit Reflected(const Vertex& surface) const;

    const Tracer& _tracer;
    const Daylights& _lights;
    glm::vec3 _origin;
    glm::ivec3 _size;
    mutable std::vector<Slot> _slots;
};

}  // namespace bake::city
