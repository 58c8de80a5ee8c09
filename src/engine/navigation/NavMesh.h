#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/navigation/NavMeshFile.h"
#include "engine/scene/Asset.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// The corners of a way from its start to its end.
using NavPath = std::vector<Vector3>;

/// The ground that can be walked on, loaded from a ".navmesh" file.
class NavMesh : public Asset {
public:
    /// How far each end of a path may be from the ground, sideways and in height.
    static constexpr Vector3 SnapReach{2, 3, 2};

    explicit NavMesh(NavMeshFile file);

    /// Both ends are moved to the nearest ground. Nothing when one is out of reach or they are not connected.
    std::optional<NavPath> FindPath(Vector3 from, Vector3 to) const;

private:
    /// Detour works in the tiles' own memory.
    NavMeshFile _file;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> _mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> _query;
};

}  // namespace engine
