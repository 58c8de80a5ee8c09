#pragma once

#include <functional>

#include "engine/assets/Material.h"
#include "engine/render/DrawSource.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// The base of all components that draw with materials. Its events are raised only while something draws.
class Renderer : public Component, public DrawSource {
public:
    static void Reflect(Type<Renderer>& type);

    /// Raised for each camera that is about to draw its layer; a listener may still move it.
    Event<Camera&> WillDraw;
    /// Raised after the first frame in which some camera sees it (true), and the first in which none does.
    Event<bool> VisibilityChanged;

    bool IsVisible() const { return _visible; }
    virtual Bounds WorldBounds() const = 0;

    /// A change to a shared material reaches every renderer that uses it.
    const std::vector<Ref<Material>>& SharedMaterials() const { return _materials; }
    Ref<Material> SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    void SetSharedMaterials(std::vector<Ref<Material>> materials);
    /// Replaces the first.
    void SetSharedMaterial(Ref<Material> material);
    /// On first use these replace the shared materials with copies, which go when the renderer does.
    Ref<Material> OwnMaterial(size_t slot = 0);
    std::vector<Ref<Material>> OwnMaterials();

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    int LightMapIndex() const { return _lightMapIndex; }
    Vector4 LightMapScaleOffset() const { return _lightMapScaleOffset; }
    void SetLightMap(int index, Vector4 scaleOffset);

    void OnEnable() override;
    void OnDisable() override;

    /// Each picture that the materials of the tree's renderers hold, inactive ones and a template's too.
    static void ForEachPicture(const SceneObject& tree, const std::function<void(const Texture&)>& visit);
    /// Takes those pictures onto the device ahead of their first draw (`GraphicsDevice::Prepare`).
    static void PreparePictures(const SceneObject& tree);

    /// Draws like its first ones, of the same geometry layout, materials and pictures, but drawing nothing: every
    /// point of them falls on one spot. For readying the device (`GraphicsDevice::PrepareDraws`); none by default.
    virtual void AddSampleDraws(DrawList& /*list*/) {}

protected:
    /// Adds its draws, once it is known to be in view.
    virtual void AddDraws(DrawList& list, const View& view, const Bounds& bounds) = 0;
    /// For renderers that have no place of their own.
    virtual bool IsEverywhere() const { return false; }
    virtual void OnLookChanged() {}

    /// A draw of one section, with the material of the same slot (or the last), in world space.
    DrawItem ItemFor(const Geometry& geometry, size_t section, float distance) const;
    /// Takes every point to the origin: a sample draw covers no pixel.
    static Matrix4 ToOneSpot();

    void OnRead() override;
    void OnCopied(const Authored& original) override;

private:
    void Submit(DrawList& list, const View& view) final;
    void OnFrameDrawn() final;
    bool Owns(const Material* material) const;
    void SetVisible(bool visible);

    std::vector<Ref<Material>> _materials;
    /// Content's short form for a list of one.
    Ref<Material> _onlyMaterial;
    std::vector<Ref<Material>> _copies;
    int _sortingOrder = 0;
    int _lightMapIndex = -1;
    Vector4 _lightMapScaleOffset{1, 1, 0, 0};
    bool _seenThisFrame = false;
    bool _visible = false;
};

}  // namespace engine
