/*
 * Works out where each joint takes the mesh in the world, and uses the same matrices for the
 * bounds and for the rows handed to the draw, so that culling follows the pose that is drawn. The
 * draws themselves are added by `MeshRenderer`.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Reflect(Type<SkinnedMeshRenderer>& type) {
    type.Base<MeshRenderer>().Field("bones", &SkinnedMeshRenderer::_bones);
}

Matrix4 SkinnedMeshRenderer::JointToWorld(size_t index, const Mesh::Joint& joint) const {
    // A joint whose bone is gone or was not given follows the renderer's own object, unbent.
    const SceneObject* bone = index < _bones.size() ? _bones[index].Get() : nullptr;
    return bone ? bone->LocalToWorld() * joint.inverseBindPose : Object().LocalToWorld();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    std::optional<Bounds> all;
    for (size_t i = 0; GetMesh() && i < GetMesh()->Skin().size(); ++i) {
        const Mesh::Joint& joint = GetMesh()->Skin()[i];
        // A joint without a reach has no box to add.
        if (!joint.reach) continue;
        const Bounds moved = joint.reach->Transformed(JointToWorld(i, joint));
        if (!all) all = moved;
        all->Encapsulate(moved);
    }
    // With no box at all, the bounds are those of the rigid mesh.
    return all ? *all : MeshRenderer::WorldBounds();
}

void SkinnedMeshRenderer::AddDraws(DrawList& list, const View& view, const Bounds& bounds) {
    _boneRows.clear();
    for (size_t i = 0; GetMesh() && i < GetMesh()->Skin().size(); ++i) {
        // glm stores columns, so the transpose gives rows. The fourth is (0, 0, 0, 1) in an affine
        // matrix and is left out: 20 joints take 60 vectors.
        const Matrix4 rows = glm::transpose(JointToWorld(i, GetMesh()->Skin()[i]));
        _boneRows.insert(_boneRows.end(), {rows[0], rows[1], rows[2]});
    }
    AddMesh(list, view, bounds, _boneRows);
}

// A mesh without joints still gets the rows of one.
void SkinnedMeshRenderer::AddSampleDraws(DrawList& list) {
    // Three rows of a joint's matrix each, all zero; a frame's draws set them again before they are used.
    _boneRows.assign(GetMesh() ? std::max<size_t>(GetMesh()->Skin().size(), 1) * 3 : 0, Vector4(0));
    AddSampleMesh(list, _boneRows);
}

}  // namespace engine
