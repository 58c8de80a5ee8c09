#pragma once

#include <glm/glm.hpp>

#include "bake/mesh/Mesh.h"

struct RTCDeviceTy;
struct RTCSceneTy;

namespace bake {

/// Tells how much of its surroundings a point of a model can see, which darkens creases and the places where parts
/// meet.
class Occluder {
public:
    /// Nothing further away than `reach` casts any shade.
    Occluder(const Mesh& mesh, float reach);
    ~Occluder();
    Occluder(const Occluder&) = delete;
    Occluder& operator=(const Occluder&) = delete;

    /// From 0, enclosed, to 1, in the open.
    float Openness(glm::vec3 position, glm::vec3 normal) const;

private:
    RTCDeviceTy* _device;
    RTCSceneTy* _scene;
    float _reach;
};

}  // namespace bake
