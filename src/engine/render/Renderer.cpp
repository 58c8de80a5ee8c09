/*
 * Holds what components that draw with materials have in common. For each camera `Submit` filters
 * by layer, enabled state and view before the derived class adds its draws, and `OnFrameDrawn`
 * then turns what was seen into visibility events. Materials are shared until a caller asks for
 * its own, which replaces them slot by slot. Changes of material or light map end in
 * `OnLookChanged`, so that derived classes can react.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/assets/AssetLease.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Reflect.h"

namespace engine {

void Renderer::Reflect(Type<Renderer>& type) {
    type.Field("materials", &Renderer::_materials).Field("material", &Renderer::_onlyMaterial);
    type.Field("sortingOrder", &Renderer::_sortingOrder).Field("lightMapIndex", &Renderer::_lightMapIndex);
    type.Field("lightMapScaleOffset", &Renderer::_lightMapScaleOffset);
}

void Renderer::OnRead() {
    // Empties the short form as it moves it, so a second call leaves the list alone.
    if (_onlyMaterial) _materials = {std::exchange(_onlyMaterial, nullptr)};
}

void Renderer::OnCopied(const Authored& original) {
    // The original's copies go with the original.
    for (size_t slot = 0; slot < _materials.size(); ++slot) {
        // Slots that held a shared material stay shared.
        if (static_cast<const Renderer&>(original).Owns(_materials[slot])) OwnMaterial(slot);
    }
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    _materials = std::move(materials);
    OnLookChanged();
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    (_materials.empty() ? _materials.emplace_back() : _materials.front()) = material;
    OnLookChanged();
}

// Null for a slot that is empty or out of range. Later calls return the same copy, but a material
// used in two slots gets a copy for each.
Ref<Material> Renderer::OwnMaterial(size_t slot) {
    if (slot >= _materials.size() || !_materials[slot]) return nullptr;
    Ref<Material>& material = _materials[slot];
    if (Owns(material)) return material;
    // Read first, as `material` is the slot itself, which the copy is about to overwrite.
    const std::string name = material->AssetName();
    material = _copies.emplace_back(Instantiate(material));
    material->SetAssetName(name);
    DestroyWith(*material, *this);
    // Static scenery batches by material, so it has to merge again.
    OnLookChanged();
    return material;
}

std::vector<Ref<Material>> Renderer::OwnMaterials() {
    std::vector<Ref<Material>> own;
    // Empty slots are skipped, so positions in the result may differ from slots: of {A, none, B},
    // B comes second.
    for (size_t slot = 0; slot < _materials.size(); ++slot) {
        if (const Ref<Material> material = OwnMaterial(slot)) own.push_back(material);
    }
    return own;
}

bool Renderer::Owns(const Material* material) const {
    return material && std::ranges::any_of(_copies, [=](const Material* copy) { return copy == material; });
}

void Renderer::SetLightMap(int index, Vector4 scaleOffset) {
    _lightMapIndex = index;
    _lightMapScaleOffset = scaleOffset;
    OnLookChanged();
}

void Renderer::OnEnable() {
    SetDrawn(true);
}

void Renderer::OnDisable() {
    SetDrawn(false);
    // Reported at once, without waiting for the end of a frame.
    SetVisible(false);
}

void Renderer::ForEachPicture(const SceneObject& tree, const std::function<void(const Texture&)>& visit) {
    for (const Ref<Renderer>& renderer : tree.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        for (const Ref<Material>& material : renderer->SharedMaterials()) {
            if (!material) continue;
            for (const ShaderValue& value : material->Values().All()) {
                // A picture that several materials hold is visited once for each.
                if (value.texture) visit(*value.texture);
            }
        }
    }
}

void Renderer::PreparePictures(const SceneObject& tree) {
    // Saves the walk through the tree, as `Prepare` would ignore each picture.
    if (!GraphicsDevice::Current()) return;
    ForEachPicture(tree, [](const Texture& picture) { GraphicsDevice::Prepare(picture); });
}

Matrix4 Renderer::ToOneSpot() {
    Matrix4 collapse(0);
    // Keeps w at 1: (3, 5, 2, 1) becomes (0, 0, 0, 1).
    collapse[3][3] = 1;
    return collapse;
}

DrawItem Renderer::ItemFor(const Geometry& geometry, size_t section, float distance) const {
    // With two materials, section 3 takes slot 1. The test for an empty list comes first because
    // `size() - 1` would wrap around.
    return {.geometry = &geometry,
            .section = geometry.SectionAt(section),
            .material = _materials.empty() ? nullptr : _materials[std::min(section, _materials.size() - 1)].Get(),
            .sortingOrder = _sortingOrder,
            .distance = distance,
            .layer = Object().Layer(),
            .lightMapIndex = _lightMapIndex,
            .lightMapScaleOffset = _lightMapScaleOffset};
}

void Renderer::Submit(DrawList& list, const View& view) {
    if (!view.SeesLayer(Object().Layer())) return;
    // Before culling, since a billboard or a sky dome only takes its place here.
    if (WillDraw.HasListeners()) Guarded(this, [&] { WillDraw(view.camera); });
    // After the event, since a listener may have disabled this renderer; the bounds are read later
    // still, as it may have been moved.
    if (!IsActiveAndEnabled()) return;
    const Bounds bounds = WorldBounds();
    if (!IsEverywhere() && !view.Sees(bounds)) return;
    // Set whether or not `AddDraws` adds anything, so a merged static mesh still counts as
    // visible.
    _seenThisFrame = true;
    AddDraws(list, view, bounds);
}

void Renderer::OnFrameDrawn() {
    SetVisible(std::exchange(_seenThisFrame, false));
}

void Renderer::SetVisible(bool visible) {
    // The new value is stored before the event is raised, so listeners already see it in
    // `IsVisible`. Nothing is raised without a change.
    if (std::exchange(_visible, visible) != visible) Guarded(this, [&] { VisibilityChanged(visible); });
}

}  // namespace engine
