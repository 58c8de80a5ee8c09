#include "engine/render/gl/GlFacing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <tuple>
#include <unordered_map>

namespace engine {
namespace {

/// Smaller sections gain less than their extra draws cost.
constexpr uint32_t LeastSortedTriangles = 64;
/// Fewer faces than this that face one way go with those of any direction.
constexpr size_t LeastRunTriangles = 8;
constexpr size_t MostRuns = 32;
/// The widest angle between a run's axis and the normal of a face that joins it.
const float WidestSpreadCosine = std::cos(4 * DegreesToRadians);
/// Normals are pooled by direction, to this fraction of a unit, before the runs are chosen.
constexpr float DirectionSteps = 64;
/// Past this share of the distance behind its faces the camera is taken to see none of them.
constexpr float Leeway = 1e-3f;
constexpr size_t MixedRun = MostRuns;

/// The normal that the triangle's winding gives, of unit length, or zero for a triangle without area. A front face's
/// normal points to the side from which it is seen.
Vector3 WindingNormal(const Geometry& geometry, const uint32_t* corners) {
    const Vector3 a = geometry.positions[corners[0]];
    const Vector3 normal = glm::cross(geometry.positions[corners[1]] - a, geometry.positions[corners[2]] - a);
    const float length = Length(normal);
    return length > 1e-12f ? normal / length : Vector3(0);
}

/// The directions that the runs face, and for each triangle the run it goes to.
struct Clusters {
    std::vector<Vector3> axes;
    std::vector<size_t> runOf;
};

Clusters Cluster(const std::vector<Vector3>& normals) {
    struct Pool {
        size_t count = 0;
        Vector3 sum{0};
        size_t run = MixedRun;
    };
    std::unordered_map<uint32_t, Pool> pools;
    std::vector<Pool*> poolOf;
    poolOf.reserve(normals.size());
    for (const Vector3& normal : normals) {
        const glm::uvec3 step(glm::round(normal * DirectionSteps) + DirectionSteps);
        Pool& pool = pools[step.x << 16 | step.y << 8 | step.z];
        if (normal != Vector3(0)) pool.count += 1;
        pool.sum += normal;
        poolOf.push_back(&pool);
    }
    std::vector<std::pair<uint32_t, Pool*>> byCount;
    byCount.reserve(pools.size());
    for (auto& [key, pool] : pools) byCount.emplace_back(key, &pool);
    // By the key too, so that the runs do not depend on the order of the map.
    std::ranges::sort(byCount, [](const auto& a, const auto& b) {
        return std::tie(b.second->count, a.first) < std::tie(a.second->count, b.first);
    });

    Clusters clusters;
    for (const auto& [key, pool] : byCount) {
        if (pool->count == 0) continue;
        const Vector3 direction = Normalized(pool->sum);
        const auto near = std::ranges::find_if(
            clusters.axes, [&](const Vector3& axis) { return Dot(axis, direction) >= WidestSpreadCosine; });
        if (near != clusters.axes.end()) {
            pool->run = static_cast<size_t>(near - clusters.axes.begin());
        } else if (clusters.axes.size() < MostRuns) {
            pool->run = clusters.axes.size();
            clusters.axes.push_back(direction);
        }
    }
    clusters.runOf.reserve(normals.size());
    for (size_t i = 0; i < normals.size(); ++i) {
        const bool fits = poolOf[i]->run != MixedRun && Dot(normals[i], clusters.axes[poolOf[i]->run]) > 0;
        clusters.runOf.push_back(fits ? poolOf[i]->run : MixedRun);
    }
    return clusters;
}

/// Faces of any direction first, then those facing up, round the horizon, and down: the runs that one camera sees
/// then mostly lie next to one another and make few draws.
std::vector<size_t> DrawingOrder(const std::vector<Vector3>& axes) {
    const auto key = [&](size_t run) {
        if (run == MixedRun) return std::tuple(-1, 0.0f);
        const Vector3& axis = axes[run];
        return std::tuple(axis.y > 0.7f ? 0 : axis.y < -0.7f ? 2 : 1, std::atan2(axis.z, axis.x));
    };
    std::vector<size_t> order(axes.size() + 1);
    for (size_t run = 0; run < axes.size(); ++run) order[run] = run;
    order.back() = MixedRun;
    std::ranges::sort(order, {}, key);
    return order;
}

}  // namespace

std::optional<GlViewer> GlViewer::Of(const Matrix4& viewProjection, Vector3 eye, const Matrix4& model,
                                     bool cullsFront) {
    const float determinant = glm::determinant(glm::mat3(model));
    if (!(std::abs(determinant) > 1e-12f)) return std::nullopt;
    GlViewer viewer;
    viewer.eye = glm::inverse(model) * Vector4(eye, 1);
    const Matrix4 rows = glm::transpose(viewProjection * model);
    for (size_t axis = 0; axis < 3; ++axis) {
        const auto row = static_cast<int>(axis);
        viewer.planes[axis * 2] = rows[3] + rows[row];
        viewer.planes[axis * 2 + 1] = rows[3] - rows[row];
    }
    // A mirroring model turns every winding round.
    viewer.cullsTowards = cullsFront != (determinant < 0);
    return viewer;
}

std::vector<uint32_t> GlFacingRuns::Sort(const Geometry& geometry) {
    _splits.clear();
    std::vector<uint32_t> indices = geometry.indices;
    for (size_t section = 0; section < geometry.SectionCount(); ++section) {
        SortSection(geometry, geometry.SectionAt(section), indices);
    }
    if (_splits.empty()) indices.clear();
    return indices;
}

void GlFacingRuns::SortSection(const Geometry& geometry, Geometry::Section section, std::vector<uint32_t>& indices) {
    const uint32_t triangles = section.indexCount / 3;
    if (triangles < LeastSortedTriangles || size_t{section.firstIndex} + section.indexCount > indices.size()) return;
    const uint32_t* corners = geometry.indices.data() + section.firstIndex;
    std::vector<Vector3> normals;
    normals.reserve(triangles);
    for (uint32_t triangle = 0; triangle < triangles; ++triangle) {
        normals.push_back(WindingNormal(geometry, corners + size_t{triangle} * 3));
    }
    Clusters clusters = Cluster(normals);
    std::vector<size_t> counts(MostRuns + 1);
    for (const size_t run : clusters.runOf) ++counts[run];
    for (size_t& run : clusters.runOf) {
        if (counts[run] < LeastRunTriangles) run = MixedRun;
    }

    std::vector<std::vector<uint32_t>> membersOf(MostRuns + 1);
    for (uint32_t triangle = 0; triangle < triangles; ++triangle)
        membersOf[clusters.runOf[triangle]].push_back(triangle);

    Split split{section, {}};
    uint32_t next = section.firstIndex;
    for (const size_t run : DrawingOrder(clusters.axes)) {
        std::vector<uint32_t>& members = membersOf[run];
        if (members.empty()) continue;
        Run sorted{.indices = {next, static_cast<uint32_t>(members.size() * 3)}};
        if (run != MixedRun) {
            sorted.axis = clusters.axes[run];
            sorted.spread = 0;
            const auto offsetOf = [&](uint32_t triangle) {
                float nearest = std::numeric_limits<float>::max();
                for (const uint32_t index : std::span(corners + size_t{triangle} * 3, 3)) {
                    nearest = std::min(nearest, Dot(sorted.axis, geometry.positions[index]));
                }
                return nearest;
            };
            std::vector<std::pair<float, uint32_t>> byOffset;
            for (const uint32_t triangle : members) {
                byOffset.emplace_back(offsetOf(triangle), triangle);
                const float along = std::min(Dot(normals[triangle], sorted.axis), 1.0f);
                sorted.spread = std::max(sorted.spread, std::sqrt(1 - along * along));
            }
            std::ranges::stable_sort(byOffset, std::greater(), &std::pair<float, uint32_t>::first);
            for (size_t i = 0; i < members.size(); ++i) {
                sorted.offsets.push_back(byOffset[i].first);
                members[i] = byOffset[i].second;
            }
        }
        Vector3 low(std::numeric_limits<float>::max());
        Vector3 high = -low;
        for (const uint32_t triangle : members) {
            for (const uint32_t index : std::span(corners + size_t{triangle} * 3, 3)) {
                indices[next++] = index;
                low = glm::min(low, geometry.positions[index]);
                high = glm::max(high, geometry.positions[index]);
            }
        }
        sorted.bounds = Bounds::FromCorners(low, high);
        split.runs.push_back(std::move(sorted));
    }
    if (split.runs.size() > 1) _splits.push_back(std::move(split));
}

const GlFacingRuns::Split* GlFacingRuns::Find(Geometry::Section section) const {
    const auto same = std::ranges::find_if(_splits, [&](const Split& split) {
        return split.section.firstIndex == section.firstIndex && split.section.indexCount == section.indexCount;
    });
    return same == _splits.end() ? nullptr : &*same;
}

void GlFacingRuns::Visible(Geometry::Section section, const GlViewer& viewer,
                           std::vector<Geometry::Section>& stretches) const {
    stretches.clear();
    const Split* split = Find(section);
    if (!split) return stretches.push_back(section);
    for (const Run& run : split->runs) {
        if (!InView(run.bounds, viewer)) continue;
        const Geometry::Section seen = Seen(run, viewer);
        if (seen.indexCount == 0) continue;
        Geometry::Section* last = stretches.empty() ? nullptr : &stretches.back();
        if (last && last->firstIndex + last->indexCount == seen.firstIndex) {
            last->indexCount += seen.indexCount;
        } else {
            stretches.push_back(seen);
        }
    }
}

bool GlFacingRuns::InView(const Bounds& box, const GlViewer& viewer) {
    return std::ranges::all_of(viewer.planes, [&](const Vector4& plane) {
        const Vector3 normal(plane);
        return Dot(normal, box.center) + plane.w + Dot(glm::abs(normal), box.extents) >= 0;
    });
}

Geometry::Section GlFacingRuns::Seen(const Run& run, const GlViewer& viewer) {
    if (run.spread > 1) return run.indices;
    // Culling leaves out a face whose normal points away from the eye (or towards it). A face is left out when each
    // of its corners lies further along the axis than the eye does, by more than the normals' spread could turn it
    // round at that distance.
    const Bounds& box = run.bounds;
    const Vector3 offset = box.center - viewer.eye;
    const float farthest = Length(glm::abs(offset) + box.extents);
    const float margin = (run.spread + Leeway) * farthest;
    if (viewer.cullsTowards) {
        const float nearest = Dot(-run.axis, offset) - Dot(glm::abs(run.axis), box.extents);
        return nearest < margin ? run.indices : Geometry::Section{run.indices.firstIndex, 0};
    }
    const float reach = Dot(run.axis, viewer.eye) + margin;
    const auto hidden =
        static_cast<uint32_t>(std::ranges::lower_bound(run.offsets, reach, std::greater()) - run.offsets.begin());
    return {run.indices.firstIndex + hidden * 3, run.indices.indexCount - hidden * 3};
}

}  // namespace engine
