#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {

/// Draws a mesh bent by the scene objects that are its bones.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void Reflect(Type<SkinnedMeshRenderer>& type);

    const std::vector<Ref<SceneObject>>& Bones() const { return _bones; }
    /// In the order of the mesh's joints.
    void SetBones(std::vector<Ref<SceneObject>> bones) { _bones = std::move(bones); }

    /// Follows the pose.
    Bounds WorldBounds() const override;
    /// With bones that take every point to the origin.
    void AddSampleDraws(DrawList& list) override;

protected:
    void AddDraws(DrawList& list, const View& view, const Bounds& bounds) override;

private:
    Matrix4 JointToWorld(size_t index, const Mesh::Joint& joint) const;

    std::vector<Ref<SceneObject>> _bones;
    std::vector<Vector4> _boneRows;
};

}  // namespace engine
