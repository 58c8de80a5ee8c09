/*
 * Enabled surfaces stand in one shared list, and the free FindPath asks them in the order they
 * were enabled until one returns a path.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/World.h"

REGISTER_TYPE(engine::NavMeshSurface);

namespace engine {
namespace {

struct NavigationSystem : System {
    std::vector<Ref<NavMeshSurface>> surfaces;
};

}  // namespace

void NavMeshSurface::Reflect(Type<NavMeshSurface>& type) {
    type.Field("navMesh", &NavMeshSurface::_navMesh);
}

void NavMeshSurface::OnEnable() {
    SystemOf<NavigationSystem>().surfaces.emplace_back(this);
}

void NavMeshSurface::OnDisable() {
    // The others keep their order, which decides whose path wins where meshes overlap.
    std::erase(SystemOf<NavigationSystem>().surfaces, this);
}

std::optional<NavPath> FindPath(Vector3 from, Vector3 to) {
    for (const NavMeshSurface* surface : SystemOf<NavigationSystem>().surfaces) {
        // A surface may be enabled before a mesh is assigned to it.
        if (!surface->Mesh()) continue;
        if (std::optional<NavPath> path = surface->Mesh()->FindPath(from, to)) return path;
    }
    return std::nullopt;
}

}  // namespace engine
