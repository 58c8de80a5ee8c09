/*
 * Joins small static meshes into batches in world space, so that many parts share one draw.
 * Adding, removing or changing a renderer just marks the batches stale; the next `Submit` merges
 * once for all those changes, then culls and adds the batches. Merging also sets each renderer's
 * `_merged`, which decides who draws it. A running count of changes lets `ShadowCasters` return
 * the late additions alone.
 */
#include "engine/render/StaticScenery.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

// Side of the ground squares that batches are kept within, in world units. Larger squares mean
// fewer draws, smaller ones tighter culling.
constexpr float BatchCellSize = 48;
/// Larger meshes gain nothing from sharing a draw, and are culled better alone.
constexpr size_t MaxMergedVertices = 1000;

template <class T, class Convert = std::identity>
void AppendAttribute(std::vector<T>& to, const std::vector<T>& from, Convert convert = {}) {
    for (const T& value : from) to.push_back(convert(value));
}

/// Only geometry with the same attributes can be joined.
unsigned AttributesOf(const Geometry& geometry) {
    unsigned present = 0;
    for (const bool empty :
         {geometry.normals.empty(), geometry.colors.empty(), geometry.uvs.empty(), geometry.lightMapUvs.empty()}) {
        // One bit for each attribute, the first ending up highest: normals and uvs alone give
        // binary 1010 here, before the light variants shift in theirs.
        present = present << 1 | !empty;
    }
    for (const auto& variant : geometry.light) present = present << 1 | !variant.empty();
    return present;
}

void AppendPlaced(Geometry& batch, const MeshRenderer& renderer, const Geometry& part) {
    const Matrix4& toWorld = renderer.Object().LocalToWorld();
    const Vector4 tiling = renderer.LightMapScaleOffset();
    // Taken before the positions are appended. In a batch that already has 100 vertices, the
    // part's index 2 becomes 102.
    const auto first = static_cast<uint32_t>(batch.positions.size());
    AppendAttribute(batch.indices, part.indices, [&](uint32_t index) { return first + index; });
    AppendAttribute(batch.positions, part.positions, [&](Vector3 point) { return toWorld * Vector4(point, 1); });
    // With w at 0 the object's position does not shift the normal, while points above take w at 1.
    AppendAttribute(batch.normals, part.normals, [&](Vector3 normal) { return toWorld * Vector4(normal, 0); });
    AppendAttribute(batch.colors, part.colors);
    AppendAttribute(batch.uvs, part.uvs);
    // The tiling is worked into the coordinates, as the parts of a batch may each have their own.
    // Scale (0.5, 0.5) and offset (0.5, 0) take (1, 1) to (1, 0.5).
    AppendAttribute(batch.lightMapUvs, part.lightMapUvs,
                    [&](Vector2 uv) { return uv * Vector2(tiling) + Vector2(tiling.z, tiling.w); });
    for (size_t variant = 0; variant < part.light.size(); ++variant)
        AppendAttribute(batch.light[variant], part.light[variant]);
}

}  // namespace

void StaticScenery::Add(MeshRenderer& renderer) {
    _stale = true;
    // Adding a renderer again replaces its entry and gives it a new count.
    _renderers[renderer.InstanceId()] = {&renderer, ++_changes};
}

void StaticScenery::Remove(MeshRenderer& renderer) {
    _renderers.erase(renderer.InstanceId());
    // Otherwise it would go on leaving its drawing to a batch that it is no longer part of.
    renderer._merged = false;
    Invalidate();
}

void StaticScenery::Invalidate() {
    _stale = true;
    // Marks a change that is more than an addition: something has left or looks different.
    _lastLoss = ++_changes;
}

// Of entries added in changes 3 and 7, `addedAfter` 5 gives the second. The items refer to the
// renderers' own meshes and not to batches, so a pending merge does not matter.
std::vector<DrawItem> StaticScenery::ShadowCasters(uint32_t addedAfter) const {
    std::vector<DrawItem> casters;
    for (const auto& [id, entry] : _renderers) {
        const Ref<MeshRenderer>& renderer = entry.renderer;
        if (entry.addedIn <= addedAfter) continue;
        for (size_t section = 0; renderer->_mesh && section < renderer->_mesh->SectionCount(); ++section) {
            DrawItem item = renderer->ItemFor(*renderer->_mesh, section, 0);
            item.model = renderer->Object().LocalToWorld();
            if (DrawList::IsOpaque(item)) casters.push_back(item);
        }
    }
    return casters;
}

// One section, as a batch has one material; no levels, as it is drawn in one detail; opaque, as
// its single distance could not sort blended parts.
bool StaticScenery::CanMerge(const MeshRenderer& renderer) {
    const Mesh* mesh = renderer._mesh;
    const Material* material = renderer.SharedMaterial();
    return mesh && mesh->SectionCount() == 1 && !mesh->HasLevels() && mesh->VertexCount() <= MaxMergedVertices &&
           material && material->Queue() <= RenderQueue::LastOpaque;
}

void StaticScenery::Merge() {
    using Key = std::tuple<int, int, int, unsigned, int, int>;
    std::map<Key, Batch> batches;
    // Parts that share a mesh whose data has gone read it again once.
    std::map<const Mesh*, Geometry> rereads;
    for (const auto& [id, entry] : _renderers) {
        const Ref<MeshRenderer>& renderer = entry.renderer;
        // Decided anew for each renderer in every merge, so one that no longer qualifies goes back
        // to drawing itself.
        renderer->_merged = CanMerge(*renderer);
        if (!renderer->_merged) continue;
        // Rounds down, not towards zero: x = -10 falls in cell -1 and x = 10 in cell 0. Height is
        // left out of the key, so parts above one another can share a batch.
        const glm::ivec3 cell = glm::floor(renderer->WorldBounds().center / BatchCellSize);
        const Batch like{{}, renderer->SharedMaterial(), renderer->Object().Layer(), renderer->LightMapIndex()};
        const Mesh* mesh = renderer->_mesh;
        // Looked up before `rereads[mesh]` can insert an entry. `part` may refer into the map, as
        // a `std::map` never moves its elements.
        const auto known = rereads.find(mesh);
        const Geometry& part = !mesh->IsReleased()      ? *mesh
                               : known != rereads.end() ? known->second
                                                        : mesh->Readable(rereads[mesh]);
        // Holds what one draw can have only one of, with the attributes and the cell. Parts that
        // differ in any of it go to separate batches.
        const Key key(like.material->InstanceId(), like.layer, like.lightMapIndex, AttributesOf(part), cell.x, cell.z);
        // `like` goes in when the key is new; otherwise the part joins the batch that is there.
        AppendPlaced(batches.try_emplace(key, like).first->second.geometry, *renderer, part);
    }
    // Pointers to the old batches' geometry end here.
    _batches.clear();
    for (auto& [key, batch] : batches) _batches.emplace_back(std::move(batch)).geometry.MarkChanged();
}

void StaticScenery::Submit(DrawList& list, const View& view) {
    if (std::exchange(_stale, false)) Merge();
    for (const Batch& batch : _batches) {
        const Bounds& bounds = batch.geometry.GetBounds();
        // A batch is culled as a whole, by the bounds of all its parts together.
        if (!view.SeesLayer(batch.layer) || !view.Sees(bounds)) continue;
        list.Add({.geometry = &batch.geometry,
                  .section = batch.geometry.SectionAt(0),
                  .material = batch.material,
                  .distance = view.DepthOf(bounds.center),
                  .layer = batch.layer,
                  .lightMapIndex = batch.lightMapIndex});
    }
}

}  // namespace engine
