/*
 * Bakes a recipe's boxes into a navigation mesh with the default walker settings and writes it
 * beside the job's output name.
 */
#include "bake/frame/Baker.h"
#include "bake/frame/Job.h"
#include "bake/mesh/Shapes.h"
#include "bake/navigation/NavMeshBaker.h"

namespace bake {
namespace {

/// A navigation mesh over a list of boxes along the axes.
void BakeBoxNavMesh(Job& job) {
    std::vector<glm::vec3> corners;
    for (const Recipe& box : job.GetRecipe().Items("boxes")) {
        const Mesh mesh = shapes::Box(box.Vec3("size"));
        // Follows the indices to repeat shared vertices, because BakeNavMesh expects three
        // separate corners for each triangle.
        for (const uint32_t index : mesh.indices) corners.push_back(box.Vec3("center") + mesh.vertices[index].position);
    }
    const std::vector<std::byte> bytes = BakeNavMesh(corners);
    job.Write(job.Output() + ".navmesh", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

const Baker navMeshBaker{"navMesh", &BakeBoxNavMesh, {"engine/navigation"}};

}  // namespace
}  // namespace bake
