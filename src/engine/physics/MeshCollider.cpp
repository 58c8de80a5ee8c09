/*
 * Gives a collider the triangles of its mesh, built when its shape is first asked for. Colliders
 * with the same mesh share one set through the cache, which holds only weak pointers: the set
 * lives as long as some collider or shape still uses it.
 */
#include "engine/physics/MeshCollider.h"

#include <unordered_map>

#include "engine/assets/Mesh.h"
#include "engine/physics/internal/TriangleSet.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/World.h"

REGISTER_TYPE(engine::MeshCollider);

namespace engine {
namespace {

class TriangleSetCache : public System {
public:
    std::shared_ptr<TriangleSet> Of(const Mesh& mesh) {
        std::weak_ptr<TriangleSet>& known = _sets[mesh.InstanceId()];
        // Empty for a mesh not seen before, and also once the last user of its set is gone; either
        // way the set is built again.
        std::shared_ptr<TriangleSet> triangles = known.lock();
        if (triangles) return triangles;
        Geometry reread;
        const Geometry& data = mesh.Readable(reread);
        if (data.indices.size() < 3 || data.positions.empty()) return nullptr;
        known = triangles = std::make_shared<TriangleSet>(data.positions, data.indices);
        return triangles;
    }

private:
    std::unordered_map<int, std::weak_ptr<TriangleSet>> _sets;
};

}  // namespace

void MeshCollider::Reflect(Type<MeshCollider>& type) {
    type.Base<Collider>().Field("mesh", &MeshCollider::_mesh);
}

void MeshCollider::SetMesh(Mesh* mesh) {
    _mesh = mesh;
    // Must come before MarkChanged, or the next WorldShape would still return the old mesh's
    // triangles.
    _triangles.reset();
    MarkChanged();
}

Shape MeshCollider::WorldShape() const {
    if (!_triangles) {
        const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
        // The collider's own mesh comes first; the renderer's is used only when none is set.
        const Ref<Mesh> mesh = _mesh || !renderer ? _mesh : renderer->GetMesh();
        if (mesh && mesh->IndexCount() >= 3) _triangles = SystemOf<TriangleSetCache>().Of(*mesh);
    }
    // Without triangles it is a point, which no ray finds.
    if (!_triangles) return {Shape::Form::Sphere, Object().Position()};
    // The scale travels beside the triangles instead of being baked into them, so objects of
    // different scales can share a set.
    return {Shape::Form::Mesh, Object().Position(), Object().Rotation(), Object().WorldScale(), _triangles};
}

}  // namespace engine
