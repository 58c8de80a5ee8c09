#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Geometry.h"
#include "engine/core/Json.h"

namespace engine {

struct ParsedGltf;

/// What a binary glTF file holds, checked and brought into the engine's space. An index of -1 means none; every other
/// index is valid, and the nodes form trees.
struct ModelFile {
    static constexpr size_t MaxJoints = 48;

    struct Node {
        std::string name;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1};
        std::vector<int> children;
        int mesh = -1;
        int skin = -1;
        Json extras;
    };

    struct Shape {
        std::string name;
        Geometry geometry;
        /// One for each section of the geometry.
        std::vector<int> materials;
        Json extras;
    };

    struct Surface {
        std::string name;
        Color color = Color::White();
        int image = -1;
        bool blends = false;
        Json extras;
    };

    /// Held in the file, or named relative to it.
    struct Picture {
        Image image;
        std::string file;
    };

    struct Skin {
        std::vector<int> joints;
        std::vector<Matrix4> inverseBindPoses;
    };

    struct Channel {
        enum class Target { Position, Rotation, Scale };

        std::string node;
        Target target = Target::Position;
        bool step = false;
        std::vector<float> times;
        /// One for each time. A rotation is (x, y, z, w).
        std::vector<Vector4> values;
    };

    struct Clip {
        std::string name;
        float length = 0;
        std::vector<Channel> channels;
        Json extras;
    };

    /// Throws, saying what is wrong.
    static ModelFile Decode(std::string_view bytes);
    /// The same, from the parse that `Parse` made of these very bytes, or from its own if that was made of others.
    static ModelFile Decode(std::string_view bytes, const ParsedGltf* parsed);
    /// The first step of `Decode`, which may run on another thread. It reads the bytes where they lie, so they must
    /// outlive it where they are. Throws, saying what is wrong.
    static std::shared_ptr<const ParsedGltf> Parse(std::string_view bytes);

    std::vector<Node> nodes;
    std::vector<int> roots;
    std::vector<Shape> meshes;
    std::vector<Surface> materials;
    std::vector<Picture> images;
    std::vector<Skin> skins;
    std::vector<Clip> clips;
};

/// A binary glTF file parsed once, whose meshes are read one at a time: reading some of them costs the rest of the
/// file only its parsing.
class ModelMeshes {
public:
    /// Throws, saying what is wrong.
    explicit ModelMeshes(std::string_view bytes);
    ~ModelMeshes();
    ModelMeshes(ModelMeshes&&) noexcept;
    ModelMeshes& operator=(ModelMeshes&&) noexcept;

    size_t Count() const;
    /// As `ModelFile::Decode` reads it. Throws for a damaged mesh, or one that is not there.
    Geometry Read(size_t index) const;

private:
    std::unique_ptr<const ParsedGltf> _model;
};

}  // namespace engine
