#pragma once

#include <map>

#include "engine/render/DrawSource.h"
#include "engine/widgets/core/UiTree.h"

namespace engine {

/// Draws the interface: each layer becomes one geometry in screen pixels, kept until something in the layer changes.
class UiPainter : public DrawSource {
public:
    /// One layer, with a texture for each section of its geometry.
    struct Picture {
        Geometry geometry;
        std::vector<Ref<Texture>> textures;
    };

    explicit UiPainter(const UiTree& tree) : _tree(tree) { SetDrawn(true); }

    const Picture& Paint(const ShownLayer& layer);
    /// How often a layer's geometry has been made so far.
    uint64_t RebuildCount() const { return _rebuildCount; }

protected:
    /// Paints the view's layers, so that the glyphs they need are in the atlas before the frame draws anything.
    void Prepare(const View& view) override;
    void Submit(DrawList& list, const View& view) override;
    void OnFrameDrawn() override;

private:
    /// All that one element's share of a picture depends on.
    struct Stroke {
        int elementId;
        const UiMesh* mesh;
        uint32_t meshVersion;
        float scale;
        Affine toPicture;
        Color tint;
        Rect clip;

        bool operator==(const Stroke&) const = default;
    };
    struct PaintedLayer {
        std::vector<Stroke> strokes;
        Picture picture;
        int lastFrame = 0;
    };

    /// The pictures of a camera's layers, with their sorting orders.
    using Pictures = std::vector<std::pair<int, const Picture*>>;
    /// Painted before the frame drew anything, for the glyph atlas of that generation.
    struct Prepared {
        Pictures pictures;
        uint32_t glyphGeneration = 0;
    };

    Pictures PaintLayersOf(const Camera& camera);
    static std::vector<Stroke> StrokesOf(const ShownLayer& layer, const std::vector<Stroke>& before);
    static std::vector<UiVertex> Place(const Stroke& stroke);
    static void Rebuild(PaintedLayer& painted);

    const UiTree& _tree;
    std::map<int, PaintedLayer> _layers;
    std::map<const Camera*, Prepared> _prepared;
    uint64_t _rebuildCount = 0;
};

}  // namespace engine
