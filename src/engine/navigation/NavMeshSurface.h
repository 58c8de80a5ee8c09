#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Offers a navigation mesh to `FindPath` while it is enabled. The mesh is in world space.
class NavMeshSurface : public Component {
public:
    static void Reflect(Type<NavMeshSurface>& type);

    Ref<NavMesh> Mesh() const { return _navMesh; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<NavMesh> _navMesh;
};

/// A way over the first of the scene's navigation meshes that has one.
std::optional<NavPath> FindPath(Vector3 from, Vector3 to);

}  // namespace engine
