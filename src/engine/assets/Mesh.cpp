/*
 * Fills meshes with geometry, picks their level of detail and works out how far each joint
 * reaches. A mesh is itself a Geometry, and assigning through that base replaces the vertex data
 * while leaving the name, levels and skin alone.
 */
#include "engine/assets/Mesh.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(Mesh);

void Mesh::Reflect(Type<Mesh>& type) {
    type.Field("shape", &Mesh::_shape).Field("hideBelow", &Mesh::hideBelow);
}

Ref<Mesh> Mesh::Create(std::string name, Geometry geometry) {
    const Ref<Mesh> mesh = CreateAsset<Mesh>();
    mesh->SetAssetName(std::move(name));
    static_cast<Geometry&>(*mesh) = std::move(geometry);
    return mesh;
}

Ref<Mesh> Mesh::StandIn(const std::string& path) {
    return Create(path, MakeCube());
}

// The last level that fits wins, so levels belong in order of falling `below`. With levels below
// 0.5 and 0.1, a size of 0.7 gives this mesh, 0.3 the first level and 0.05 the second.
const Mesh* Mesh::LevelFor(float sizeOnScreen) const {
    if (sizeOnScreen < hideBelow) return nullptr;
    const Mesh* chosen = this;
    for (const Level& level : levels) {
        if (level.mesh && sizeOnScreen < level.below) chosen = level.mesh;
    }
    return chosen;
}

// Needs positions, joints and weights in place. Influences without weight, or with a joint beyond
// the poses, are left out; a joint that moves no vertex keeps an empty reach.
void Mesh::Bind(const std::vector<Matrix4>& inverseBindPoses) {
    _skin.clear();
    for (const Matrix4& pose : inverseBindPoses) _skin.push_back({pose});
    for (size_t vertex = 0; vertex < std::min(joints.size(), weights.size()); ++vertex) {
        for (int influence = 0; influence < 4; ++influence) {
            if (weights[vertex][influence] <= 0 || joints[vertex][influence] >= _skin.size()) continue;
            std::optional<Bounds>& reach = _skin[joints[vertex][influence]].reach;
            // Starts at the vertex itself, so that the origin is not drawn into the bounds.
            if (!reach) reach = Bounds{positions[vertex]};
            reach->Encapsulate(positions[vertex]);
        }
    }
}

void Mesh::OnRead() {
    if (_shape == Shape::None) return;
    static_cast<Geometry&>(*this) = _shape == Shape::Cube   ? MakeCube()
                                    : _shape == Shape::Quad ? MakeQuad()
                                    : _shape == Shape::Disc ? MakeDisc()
                                                            : MakeSphere();
}

// Brings over what Reflect does not list. The original must be a Mesh, as the cast does not check.
void Mesh::OnCopied(const Authored& original) {
    const auto& source = static_cast<const Mesh&>(original);
    static_cast<Geometry&>(*this) = source;
    levels = source.levels;
    _skin = source._skin;
}

}  // namespace engine
