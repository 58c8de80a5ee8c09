#pragma once

#include <glm/vec3.hpp>

#include <cstddef>
#include <span>
#include <vector>

namespace bake {

/// The walker that a navigation mesh is made for, and how finely the ground is examined.
struct NavMeshSettings {
    float radius = 0.5f;
    float height = 2.0f;
    float climb = 0.35f;
    float maxSlopeDegrees = 45.0f;
    float cellSize = 0.25f;
    float cellHeight = 0.1f;
};

/// Gives the bytes of a ".navmesh" file for the ground and obstacles in `corners`, three to a triangle in either
/// winding. Throws when there is nothing to walk on.
std::vector<std::byte> BakeNavMesh(std::span<const glm::vec3> corners, const NavMeshSettings& settings = {});

}  // namespace bake
