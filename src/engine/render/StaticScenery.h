#pragma once

#include <map>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace engine {

/// The enabled static renderers. Small opaque ones that share a material and a neighbourhood are drawn as one.
class StaticScenery : public System, private DrawSource {
public:
    StaticScenery() : _lastLoss(++_changes) { SetDrawn(true); }
    static StaticScenery& Instance() { return SystemOf<StaticScenery>(); }

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Invalidate();

    /// Differs after every change, also from one world to the next.
    uint32_t Changes() const { return _changes; }
    /// Whether every change since `Changes` gave that count, in this world, added a renderer and altered none.
    bool OnlyAddedSince(uint32_t changes) const { return _lastLoss <= changes; }
    /// The opaque draws, at full detail, of the renderers added after `Changes` gave that count.
    std::vector<DrawItem> ShadowCasters(uint32_t addedAfter = 0) const;

private:
    struct Entry {
        Ref<MeshRenderer> renderer;
        uint32_t addedIn = 0;
    };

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
    /// The last change that took a renderer away or altered one.
    uint32_t _lastLoss;
    std::map<int, Entry> _renderers;
    std::vector<Batch> _batches;
    bool _stale = false;
};

}  // namespace engine
