#pragma once

#include "engine/assets/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh at its object's pose, one material for each section.
class MeshRenderer : public Renderer {
public:
    static void Reflect(Type<MeshRenderer>& type);

    Ref<Mesh> GetMesh() const { return _mesh; }
    void SetMesh(Ref<Mesh> mesh);
    /// Static scenery casts the sun's shadow and may be merged with its neighbours, so it must not move while enabled.
    bool IsStatic() const { return _static; }

    Bounds WorldBounds() const override;
    /// Of its full detail; none once merged, as the scenery draws it then.
    void AddSampleDraws(DrawList& list) override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void AddDraws(DrawList& list, const View& view, const Bounds& bounds) override;
    void OnLookChanged() override;
    void AddSampleMesh(DrawList& list, std::span<const Vector4> bones) const;

    /// Adds the level of detail that suits the view.
    void AddMesh(DrawList& list, const View& view, const Bounds& bounds, std::span<const Vector4> bones) const;

private:
    friend class StaticScenery;

    Ref<Mesh> _mesh;
    bool _static = false;
    /// Drawn as a part of the static scenery's batches.
    bool _merged = false;
};

}  // namespace engine
