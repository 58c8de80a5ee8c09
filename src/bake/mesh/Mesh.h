#pragma once

#include <glm/gtc/type_precision.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace bake {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    /// sRGB, 0 to 1.
    glm::vec4 color{1.0f};
    glm::u8vec4 joints{0};
    glm::vec4 weights{0.0f};
};

/// Triangles in engine space: left-handed, y up, z forward. A triangle a, b, c faces along cross(b - a, c - a),
/// which is clockwise seen from its front.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    size_t TriangleCount() const { return indices.size() / 3; }

    /// Adds a flat convex face. One without area is left out.
    void AddFace(std::span<const glm::vec3> corners, glm::vec4 color = glm::vec4(1.0f));
    void Append(const Mesh& other);

    /// A mirroring matrix keeps the faces turned outwards.
    Mesh& Transform(const glm::mat4& matrix);
    Mesh& Move(glm::vec3 offset);
    Mesh& Scale(glm::vec3 factors);
    /// Euler angles in degrees, as the engine applies them: roll, pitch, then yaw.
    Mesh& Rotate(glm::vec3 degrees);
    Mesh& Paint(glm::vec4 color);
    /// Turns every face round.
    Mesh& Flip();
    /// Shares normals between faces that meet at less than this angle, and welds what has become equal.
    Mesh& Smooth(float creaseDegrees);
};

glm::mat4 RotationMatrix(glm::vec3 eulerDegrees);

}  // namespace bake
