#pragma once

#include <optional>
#include <vector>

#include "bake/image/Image.h"
#include "bake/mesh/Mesh.h"

namespace bake {

/// Photographs meshes under lamps that move with the camera. It draws on the processor, so every machine gets the
/// same picture.
class Studio {
public:
    struct Camera {
        glm::vec3 position, target;
        float fieldOfView = 20.0f;
        /// When set, the picture is zoomed and centred so that the meshes fill this share of it.
        std::optional<float> fill;
    };

    /// The mesh is in the studio's space. The texture may be null, and must outlive the studio.
    void Add(Mesh mesh, const Image* texture);

    /// Clear where there is nothing. `exposure` scales all light.
    Image Photograph(const Camera& camera, glm::ivec2 size, float exposure) const;

private:
    struct Subject {
        Mesh mesh;
        const Image* texture;
    };

    std::vector<Subject> _subjects;
};

}  // namespace bake
