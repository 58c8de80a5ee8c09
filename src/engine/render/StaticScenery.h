#pragma once

#include <map>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace engine {

/// The enabled static renderers. Small opaque ones that share a material and a neighbourhood are drawn as one.
class StaticScenery : public System, private DrawSource {
public:
    StaticScenery() { SetDrawn(true); }
    static StaticScenery& Instance() { return SystemOf<StaticScenery>(); }

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Invalidate();

    /// Differs after every change, also from one world to the next.
    uint32_t Changes() const { return _changes; }
    /// The opaque draws, at full detail.
    std::vector<DrawItem> ShadowCasters() const;

private:
    struct Batch {
        Geometry geometry;
        Ref<Material> material;
        int layer = 0;
        int lightMapIndex = -1;
    };

    static bool CanMerge(const MeshRenderer& renderer);
    void Submit(DrawList& list, const View& view) override;
    void Merge();

    static inline uint32_t _changes = 0;
    std::map<int, Ref<MeshRenderer>> _renderers;
    std::vector<Batch> _batches;
    bool _stale = false;
};

}  // namespace engine
