#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

/// Collides as the triangles that its mesh had when it was first used; on a rigid body, as their hull.
class MeshCollider : public Collider {
public:
    static void Reflect(Type<MeshCollider>& type);

    void SetMesh(Mesh* mesh);
    Shape WorldShape() const override;

private:
    Ref<Mesh> _mesh;
    mutable std::shared_ptr<TriangleSet> _triangles;
};

}  // namespace engine
