#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bake/mesh/Mesh.h"
#include "engine/core/Json.h"

namespace bake {

/// A position, rotation and scale relative to a parent.
struct Placement {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    glm::mat4 Matrix() const;
};

struct ModelMaterial {
    enum class Alpha { Opaque, Cutout, Blend };

    std::string name;
    glm::vec4 color{1.0f};  ///< Multiplies the vertex colours; sRGB.
    glm::vec3 emissive{0.0f};
    float metallic = 0.0f;
    float roughness = 0.9f;
    std::string texture;  ///< A picture file, relative to the model's file.
    Alpha alpha = Alpha::Opaque;
    bool doubleSided = false;
    engine::Json extras;
};

/// A mesh drawn with one material.
struct ModelSurface {
    Mesh mesh;
    int material = -1;
    std::vector<glm::vec2> lightMapUvs;          ///< One for each vertex, or none.
    std::vector<std::vector<glm::vec4>> lights;  ///< For each lighting variant, one value for each vertex.
};

/// Coarser surfaces, drawn while a node covers less than `below` of the viewport's height.
struct ModelLod {
    float below = 0.0f;
    std::vector<ModelSurface> surfaces;
};

struct ModelNode {
    std::string name;
    int parent = -1;  ///< Parents come before their children.
    Placement placement;
    std::vector<ModelSurface> surfaces;
    std::vector<ModelLod> lods;
    float hideBelow = 0.0f;
    int skin = -1;  ///< With a skin, the surfaces are in the model's space at rest.
    engine::Json extras;
};

/// The nodes that a skinned mesh's joint numbers stand for.
struct ModelSkin {
    std::vector<int> joints;
};

/// Keys for one property of one node, interpolated linearly.
struct ModelTrack {
    enum class Property { Position, Rotation, Scale };

    int node = 0;
    Property property = Property::Position;
    std::vector<float> times;
    std::vector<glm::vec4> values;  ///< A rotation is x, y, z, w.

    glm::vec4 Sample(float time) const;
};

struct ModelClip {
    struct Event {
        float time = 0.0f;
        std::string name;
    };

    std::string name;
    bool loops = false;
    std::vector<ModelTrack> tracks;
    std::vector<Event> events;

    float Length() const;
};

/// A tree of named nodes with their meshes, skins and clips, in the engine's space: left-handed, y up, z forward.
struct Model {
    std::vector<ModelNode> nodes;
    std::vector<ModelMaterial> materials;
    std::vector<ModelSkin> skins;
    std::vector<ModelClip> clips;

    int AddNode(std::string name, int parent = -1, const Placement& placement = {});
    int AddMaterial(ModelMaterial material);

    /// An empty mesh adds nothing.
    void AddSurface(int node, Mesh mesh, int material);

    /// -1 when there is none.
    int FindNode(std::string_view name) const;

    /// Every node's matrix in the model's space, at rest or posed by a clip whose tracks number the nodes alike.
    std::vector<glm::mat4> Matrices(const ModelClip* clip = nullptr, float time = 0.0f) const;

    size_t TriangleCount() const;
};

}  // namespace bake
