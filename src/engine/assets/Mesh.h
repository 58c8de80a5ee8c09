#pragma once

#include <optional>

#include "engine/assets/Geometry.h"
#include "engine/scene/Asset.h"

namespace engine {

/// Geometry that renderers and colliders share. It comes from a model, from code, or from content that names a `shape`.
class Mesh : public Asset, public Geometry {
public:
    NESTED_ENUM(Shape, None, Cube, Quad, Sphere, Disc);

    /// A coarser mesh for sizes on screen below a limit.
    struct Level {
        Ref<Mesh> mesh;
        float below = 0;
    };

    /// One joint of the skin.
    struct Joint {
        Matrix4 inverseBindPose{1};
        /// Of the vertices it moves, in the mesh's space; none when it moves none.
        std::optional<Bounds> reach;
    };

    static void Reflect(Type<Mesh>& type);
    static Ref<Mesh> Create(std::string name, Geometry geometry = {});
    /// A cube.
    static Ref<Mesh> StandIn(const std::string& path);

    /// The mesh to draw at that size on screen; null when it is too small to show.
    const Mesh* LevelFor(float sizeOnScreen) const;
    bool HasLevels() const { return !levels.empty() || hideBelow > 0; }

    void Bind(const std::vector<Matrix4>& inverseBindPoses);
    const std::vector<Joint>& Skin() const { return _skin; }

    /// Coarsest last.
    std::vector<Level> levels;
    float hideBelow = 0;

protected:
    void OnRead() override;
    void OnCopied(const Authored& original) override;

private:
    Shape _shape = Shape::None;
    std::vector<Joint> _skin;
};

}  // namespace engine
