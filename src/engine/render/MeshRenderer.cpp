/*
 * Draws a mesh section by section, at a level of detail chosen by its size on screen. Static
 * renderers also register with `StaticScenery`, whose merge sets `_merged`; from then on they add
 * no draws, or they would appear twice. `AddMesh` and `AddSampleMesh` take bone rows so that
 * derived renderers can share them.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/QualitySettings.h"
#include "engine/render/StaticScenery.h"
#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(MeshRenderer);

void MeshRenderer::Reflect(Type<MeshRenderer>& type) {
    type.Base<Renderer>().Field("mesh", &MeshRenderer::_mesh).Field("static", &MeshRenderer::_static);
}

void MeshRenderer::SetMesh(Ref<Mesh> mesh) {
    _mesh = mesh;
    OnLookChanged();
}

Bounds MeshRenderer::WorldBounds() const {
    return (_mesh ? _mesh->GetBounds() : Bounds()).Transformed(Object().LocalToWorld());
}

void MeshRenderer::OnEnable() {
    // First, so that the scenery is merged before any of its parts is asked to draw.
    if (_static) StaticScenery::Instance().Add(*this);
    Renderer::OnEnable();
}

void MeshRenderer::OnDisable() {
    if (_static) StaticScenery::Instance().Remove(*this);
    Renderer::OnDisable();
}

void MeshRenderer::OnLookChanged() {
    // A disabled one has no need to tell: enabling adds it to the scenery, which makes the batches
    // stale anyway.
    if (_static && IsActiveAndEnabled()) StaticScenery::Instance().Invalidate();
}

void MeshRenderer::AddDraws(DrawList& list, const View& view, const Bounds& bounds) {
    if (!_merged) AddMesh(list, view, bounds, {});
}

void MeshRenderer::AddMesh(DrawList& list, const View& view, const Bounds& bounds,
                           std::span<const Vector4> bones) const {
    if (!_mesh) return;
    // A bias below 1 makes the mesh count as smaller: at 0.6, a size of 0.5 is treated as 0.3.
    const Mesh* mesh = _mesh->LevelFor(view.SizeOnScreen(bounds) * QualitySettings::Current().detailBias);
    // There may be no level for this size, and then nothing is drawn.
    if (!mesh) return;
    for (size_t section = 0; section < mesh->SectionCount(); ++section) {
        DrawItem item = ItemFor(*mesh, section, view.DepthOf(bounds.center));
        item.model = Object().LocalToWorld();
        item.bones = bones;
        list.Add(item);
    }
}

void MeshRenderer::AddSampleDraws(DrawList& list) {
    if (!_merged) AddSampleMesh(list, {});
}

void MeshRenderer::AddSampleMesh(DrawList& list, std::span<const Vector4> bones) const {
    if (!_mesh) return;
    for (size_t section = 0; section < _mesh->SectionCount(); ++section) {
        DrawItem item = ItemFor(*_mesh, section, 0);
        // Replaces the object's pose, so the distance of 0 above needs no view.
        item.model = ToOneSpot();
        item.bones = bones;
        list.Add(item);
    }
}

}  // namespace engine
