/*
 * Builds up a model's nodes, materials and surfaces and works out its pose. Nodes refer to their
 * parents by index, and a parent must be added before its children. For a pose, Matrices copies
 * the rest placements, lets the clip's tracks overwrite single properties through ApplyTrack and
 * Sample, and then multiplies down the hierarchy.
 */
#include "bake/model/Model.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace bake {

namespace {

void ApplyTrack(const ModelTrack& track, float time, Placement& placement) {
    const glm::vec4 value = track.Sample(time);
    switch (track.property) {
        case ModelTrack::Property::Position: placement.position = value; break;
        case ModelTrack::Property::Scale: placement.scale = value; break;
        case ModelTrack::Property::Rotation:
            // A blend of two unit quaternions is shorter than 1, so it is normalized. glm::quat
            // takes w first.
            placement.rotation = glm::normalize(glm::quat(value.w, value.x, value.y, value.z));
            break;
    }
}

}  // namespace

glm::mat4 Placement::Matrix() const {
    return glm::scale(glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation), scale);
}

// Holds the first value before the first key and the last one after the end. With keys at 0, 1 and
// 3, time 2 blends the last two by 0.5. Times must ascend, with one value each.
glm::vec4 ModelTrack::Sample(float time) const {
    const size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return values.front();
    if (next == times.size()) return values.back();
    const glm::vec4 from = values[next - 1];
    // A quaternion and its negative are the same rotation; picking the nearer one makes the turn
    // go the short way.
    const bool otherWayRound = property == Property::Rotation && glm::dot(from, values[next]) < 0.0f;
    const float blend = (time - times[next - 1]) / (times[next] - times[next - 1]);
    return glm::mix(from, otherWayRound ? -values[next] : values[next], blend);
}

float ModelClip::Length() const {
    float length = 0.0f;
    for (const ModelTrack& track : tracks) length = std::max(length, track.times.back());
    return length;
}

int Model::AddNode(std::string name, int parent, const Placement& placement) {
    ModelNode& node = nodes.emplace_back();
    node.name = std::move(name);
    node.parent = parent;
    node.placement = placement;
    return static_cast<int>(nodes.size()) - 1;
}

int Model::AddMaterial(ModelMaterial material) {
    materials.push_back(std::move(material));
    return static_cast<int>(materials.size()) - 1;
}

// A mesh without triangles is dropped, which spares the writer empty surfaces.
void Model::AddSurface(int node, Mesh mesh, int material) {
    if (!mesh.indices.empty()) nodes.at(node).surfaces.push_back({std::move(mesh), material});
}

int Model::FindNode(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &ModelNode::name);
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

std::vector<glm::mat4> Model::Matrices(const ModelClip* clip, float time) const {
    std::vector<Placement> placements;
    placements.reserve(nodes.size());
    for (const ModelNode& node : nodes) placements.push_back(node.placement);
    if (clip) {
        for (const ModelTrack& track : clip->tracks) ApplyTrack(track, time, placements.at(track.node));
    }
    std::vector<glm::mat4> matrices;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const glm::mat4 local = placements[i].Matrix();
        // The parent's matrix must already be in the list; at() throws if the parent comes later.
        matrices.push_back(nodes[i].parent < 0 ? local : matrices.at(nodes[i].parent) * local);
    }
    return matrices;
}

size_t Model::TriangleCount() const {
    size_t count = 0;
    for (const ModelNode& node : nodes) {
        for (const ModelSurface& surface : node.surfaces) count += surface.mesh.indices.size() / 3;
    }
    return count;
}

}  // namespace bake
