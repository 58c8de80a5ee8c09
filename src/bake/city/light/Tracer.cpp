/*
 * Puts a mesh into an Embree scene and answers ray queries against it. The constructor does all
 * the building; afterwards Cast finds the nearest hit, IsBlocked only asks whether there is one,
 * and At turns a hit into a blended vertex. Each query has its own ray and context, so threads
 * share nothing but the finished scene and mesh.
 */
#include "bake/city/light/Tracer.h"

#include <embree3/rtcore.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <stdexcept>

namespace bake::city {

namespace {

RTCRay MakeRay(glm::vec3 from, glm::vec3 direction, float reach) {
    return {from.x, from.y, from.z, 0.0f, direction.x, direction.y, direction.z, 0.0f, reach, ~0u, 0, 0};
}

}  // namespace

Tracer::Tracer(Mesh mesh) : _mesh(std::move(mesh)) {
    // One building thread gives the same tree every time, and so the same choice between coinciding faces.
    RTCDevice device = rtcNewDevice("threads=1");
    if (!device) throw std::runtime_error("the ray tracer cannot start");
    _scene.reset(rtcNewScene(device), &rtcReleaseScene);
    RTCGeometry geometry = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_TRIANGLE);
    // Embree reads these arrays in place, so they must keep their address and contents while the
    // scene lives. Offset 0 requires the position to be the first member of Vertex.
    rtcSetSharedGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, _mesh.vertices.data(), 0,
                               sizeof(Vertex), _mesh.vertices.size());
    rtcSetSharedGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, _mesh.indices.data(), 0,
                               3 * sizeof(uint32_t), _mesh.TriangleCount());
    rtcCommitGeometry(geometry);
    rtcAttachGeometry(_scene.get(), geometry);
    rtcReleaseGeometry(geometry);
    // Builds the tree; no ray may be cast before this.
    rtcCommitScene(_scene.get());
    // Gives up only this reference, as the scene keeps the device alive.
    rtcReleaseDevice(device);
}

std::optional<Tracer::Hit> Tracer::Cast(glm::vec3 from, glm::vec3 direction, float reach) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRayHit query{MakeRay(from, direction, reach), {}};
    // Stays at this value when nothing is hit, which is how a miss is told.
    query.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    rtcIntersect1(_scene.get(), &context, &query);
    if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID) return std::nullopt;
    const uint32_t* corners = &_mesh.indices[size_t{query.hit.primID} * 3];
    // u belongs to the second corner and v to the third: 0.2 and 0.3 give weights 0.5, 0.2 and
    // 0.3.
    return Hit{query.ray.tfar,
               {corners[0], corners[1], corners[2]},
               {1.0f - query.hit.u - query.hit.v, query.hit.u, query.hit.v}};
}

bool Tracer::IsBlocked(glm::vec3 from, glm::vec3 direction, float reach) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRay ray = MakeRay(from, direction, reach);
    rtcOccluded1(_scene.get(), &context, &ray);
    // Embree reports a blocked ray by setting tfar to minus infinity.
    return ray.tfar < 0.0f;
}

bool Tracer::IsClearBetween(glm::vec3 from, glm::vec3 to) const {
    // The points must differ, as a zero vector has no direction.
    return !IsBlocked(from, glm::normalize(to - from), glm::distance(from, to));
}

Vertex Tracer::At(const Hit& hit) const {
    // A plain weighted sum: where corner normals differ, the blended one is shorter than 1.
    const auto blend = [&](auto field) {
        return _mesh.vertices[hit.corners.x].*field * hit.weights.x +
               _mesh.vertices[hit.corners.y].*field * hit.weights.y +
               _mesh.vertices[hit.corners.z].*field * hit.weights.z;
    };
    return {blend(&Vertex::position), blend(&Vertex::normal), blend(&Vertex::uv), blend(&Vertex::color)};
}

}  // namespace bake::city
