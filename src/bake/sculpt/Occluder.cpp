/*
 * Measures how open the space around a surface point is, by tracing rays with Embree. The
 * constructor copies the mesh into buffers that Embree owns and commits the scene, so the mesh is
 * not needed afterwards. `Openness` then casts a fixed set of rays and returns the share that meet
 * nothing within reach.
 */
#include "bake/sculpt/Occluder.h"

#include <algorithm>
#include <cmath>

#include <embree3/rtcore.h>

#include "engine/core/Math.h"

namespace bake {

namespace {

constexpr int RayCount = 24;
constexpr float GoldenAngle = 2.39996323f;
/// Rays start this share of their reach off the surface, as smoothed normals lean into neighbouring faces.
constexpr float RayClearance = 0.02f;

}  // namespace

Occluder::Occluder(const Mesh& mesh, float reach)
    : _device(rtcNewDevice("threads=1")), _scene(rtcNewScene(_device)), _reach(reach) {
    RTCGeometry geometry = rtcNewGeometry(_device, RTC_GEOMETRY_TYPE_TRIANGLE);
    void* positions = rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, sizeof(glm::vec3),
                                              mesh.vertices.size());
    std::ranges::transform(mesh.vertices, static_cast<glm::vec3*>(positions), &Vertex::position);
    void* indices = rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, 3 * sizeof(uint32_t),
                                            mesh.TriangleCount());
    std::ranges::copy(mesh.indices, static_cast<uint32_t*>(indices));
    rtcCommitGeometry(geometry);
    rtcAttachGeometry(_scene, geometry);
    // The scene holds its own reference to the geometry, so this gives up just the local one.
    rtcReleaseGeometry(geometry);
    rtcCommitScene(_scene);
}

Occluder::~Occluder() {
    rtcReleaseScene(_scene);
    rtcReleaseDevice(_device);
}

float Occluder::Openness(glm::vec3 position, glm::vec3 normal) const {
    const glm::quat toSurface = engine::FromToRotation(engine::Forward, normal);
    const glm::vec3 origin = position + normal * (_reach * RayClearance);
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    int open = 0;
    for (int i = 0; i < RayCount; ++i) {
        // Even steps in `share` spread the rays evenly over a disc, and lifting them onto the
        // hemisphere favours directions near the normal. The height falls from about 0.99 for the
        // first ray to 0.14 for the last, so each ray can count equally.
        const float share = (static_cast<float>(i) + 0.5f) / RayCount;
        const float angle = GoldenAngle * static_cast<float>(i);
        const glm::vec3 way = toSurface * glm::vec3(std::sqrt(share) * glm::vec2(std::cos(angle), std::sin(angle)),
                                                    std::sqrt(1.0f - share));
        RTCRay ray{origin.x, origin.y, origin.z, 0.0f, way.x, way.y, way.z, 0.0f, _reach, ~0u, 0, 0};
        rtcOccluded1(_scene, &context, &ray);
        // Embree sets `tfar` to minus infinity when something blocks the ray and leaves it alone
        // otherwise.
        if (ray.tfar > 0.0f) ++open;
    }
    return static_cast<float>(open) / RayCount;
}

}  // namespace bake
