#pragma once

#include "bake/mesh/Mesh.h"

#include <memory>
#include <optional>

struct RTCSceneTy;

namespace bake::city {

/// Casts rays at a mesh, from any number of threads.
class Tracer {
public:
    struct Hit {
        float distance;
        /// The triangle's corners, and how much of each the point has.
        glm::uvec3 corners;
        glm::vec3 weights;
    };

    explicit Tracer(Mesh mesh);

    /// Directions are unit vectors.
    std::optional<Hit> Cast(glm::vec3 from, glm::vec3 direction, float reach = 1e4f) const;
    bool IsBlocked(glm::vec3 from, glm::vec3 direction, float reach = 1e4f) const;
    bool IsClearBetween(glm::vec3 from, glm::vec3 to) const;

    const Mesh& GetMesh() const { return _mesh; }
    /// The position, normal, texture coordinate and colour at a hit.
    Vertex At(const Hit& hit) const;

private:
    Mesh _mesh;
    std::shared_ptr<RTCSceneTy> _scene;
};

}  // namespace bake::city
