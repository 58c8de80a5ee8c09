/*
 * Turns the shown elements of each layer into one triangle list in screen pixels and hands it to
 * the draw list. Paint gathers a layer's strokes, compares them with those of the last painting
 * and rebuilds the picture only when needed; a rebuild places and clips each stroke and then
 * batches by texture. Prepare paints a camera's layers ahead of drawing, and Submit takes those
 * pictures over unless the glyph atlas has started again in between. The prepared lists point at
 * pictures inside the layer map, so OnFrameDrawn clears them when it drops the layers that were
 * not painted.
 */
#include "engine/widgets/core/UiPainter.h"

#include <algorithm>

#include "engine/assets/Material.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/core/Face.h"
#include "engine/widgets/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr const char* InterfaceShader = "Shaders/Interface";
/// Scales that differ by less than this share count as the same.
constexpr float ScaleTolerance = 0.002f;

// Takes the longer axis, so a mapping that stretches by 1 and 2 counts as scale 2.
float ScaleOf(const Affine& mapping) {
    return std::max(Length(mapping.xAxis), Length(mapping.yAxis));
}

// The tolerance is a share of `b`: at 1.5, a difference of up to 0.003 passes.
bool SameScale(float a, float b) {
    return std::abs(a - b) <= ScaleTolerance * b;
}

/// Sorts triangles into few runs of one texture. A run may be drawn early if nothing that it skips lies under it.
class Batcher {
public:
    void Add(const Ref<Texture>& texture, const std::vector<UiVertex>& vertices) {
        const Rect bounds = BoundsOf(vertices);
        Batch& batch = BatchFor(texture, bounds);
        // Bounds are kept for each stroke apart, since one merged box would also cover the gaps
        // between strokes and prevent merging there.
        batch.covered.push_back(bounds);
        batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    }

    void WriteTo(UiPainter::Picture& picture) const {
        Geometry& geometry = picture.geometry;
        geometry.Clear();
        picture.textures.clear();
        for (const Batch& batch : _batches) {
            picture.textures.push_back(batch.texture);
            // A section is a start in the index list and a count. Batches of 6 and 12 vertices
            // give {0, 6} and {6, 12}.
            geometry.sections.push_back(
                {static_cast<uint32_t>(geometry.indices.size()), static_cast<uint32_t>(batch.vertices.size())});
            for (const UiVertex& vertex : batch.vertices) {
                // Must come before the position is added, as the size is then the index of this
                // vertex.
                geometry.indices.push_back(static_cast<uint32_t>(geometry.positions.size()));
                geometry.positions.emplace_back(vertex.position, 0);
                geometry.uvs.push_back(vertex.uv);
                geometry.colors.emplace_back(vertex.color);
            }
        }
        geometry.MarkChanged();
    }

private:
    struct Batch {
        Ref<Texture> texture;
        std::vector<Rect> covered{};
        std::vector<UiVertex> vertices{};
    };

    // Walks from the last batch to the first and stops at one that the new triangles overlap,
    // since going before it would put them underneath. That batch itself may still take them,
    // because they go to its end; hence the texture is compared first. With icons followed by
    // text, a new icon joins the icons if it lies clear of the text, and otherwise opens a third
    // batch.
    Batch& BatchFor(const Ref<Texture>& texture, const Rect& bounds) {
        Batch* earliest = nullptr;
        for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
            if (batch->texture == texture) earliest = &*batch;
            if (std::ranges::any_of(batch->covered, [&](const Rect& rect) { return Overlap(rect, bounds); })) break;
        }
        return earliest ? *earliest : _batches.emplace_back(Batch{texture});
    }

    std::vector<Batch> _batches;
};

}  // namespace

const UiPainter::Picture& UiPainter::Paint(const ShownLayer& layer) {
    PaintedLayer& painted = _layers[layer.id];
    // A layer that was not painted in the last frame forgets its strokes, so its text is not taken
    // to be in the middle of a tween.
    if (painted.lastFrame < Time::FrameCount() - 1) painted.strokes.clear();
    painted.lastFrame = Time::FrameCount();
    std::vector<Stroke> strokes = StrokesOf(layer, painted.strokes);
    // The second test covers cleared strokes: when nothing is shown now either, the lists are
    // equal although the picture still holds old sections.
    if (strokes != painted.strokes || strokes.empty() != painted.picture.textures.empty()) {
        painted.strokes = std::move(strokes);
        Rebuild(painted);
        ++_rebuildCount;
    }
    return painted.picture;
}

void UiPainter::Prepare(const View& view) {
    Pictures pictures = PaintLayersOf(view.camera);
    // The generation is read after painting, so it is the one that the pictures ended on.
    _prepared.insert_or_assign(&view.camera, Prepared{std::move(pictures), SystemOf<GlyphAtlas>().Generation()});
}

void UiPainter::Submit(DrawList& list, const View& view) {
    // A layer is painted once a frame, since how its text is drawn depends on how it was painted before. What was
    // painted for an atlas that has started again since must be painted anew.
    Pictures pictures;
    const auto prepared = _prepared.find(&view.camera);
    if (prepared != _prepared.end() && prepared->second.glyphGeneration == SystemOf<GlyphAtlas>().Generation()) {
        pictures = std::move(prepared->second.pictures);
    } else {
        pictures = PaintLayersOf(view.camera);
    }
    if (prepared != _prepared.end()) _prepared.erase(prepared);
    // Maps pixel 0 to -1 and the full screen size to 1; on a width of 1920, x = 960 lands on 0.
    const Matrix4 pixelsToClip = ComposeMatrix({-1, -1, 0}, {}, {2.0f / Screen::Size(), 1});
    for (const auto& [sortingOrder, picture] : pictures) {
        for (size_t i = 0; i < picture->textures.size(); ++i) {
            DrawItem item;
            item.geometry = &picture->geometry;
            item.section = picture->geometry.sections[i];
            item.material = &Material::BuiltIn(InterfaceShader);
            item.model = pixelsToClip;
            item.sortingOrder = sortingOrder;
            item.mainTexture = picture->textures[i];
            list.Add(item);
        }
    }
}

UiPainter::Pictures UiPainter::PaintLayersOf(const Camera& camera) {
    Pictures pictures;
    const auto paintAll = [&] {
        pictures.clear();
        for (const ShownLayer& layer : _tree.Layers()) {
            if (layer.camera == &camera) pictures.emplace_back(layer.sortingOrder, &Paint(layer));
        }
    };
    const uint32_t generation = SystemOf<GlyphAtlas>().Generation();
    paintAll();
    // Glyphs added late in the first round may start the atlas again, which outdates the texture
    // coordinates of layers painted earlier, so all are painted once more. The collected pointers
    // stay valid, since a std::map does not move its entries.
    if (SystemOf<GlyphAtlas>().Generation() != generation) paintAll();
    return pictures;
}

void UiPainter::OnFrameDrawn() {
    _prepared.clear();
    std::erase_if(_layers, [](const auto& entry) { return entry.second.lastFrame != Time::FrameCount(); });
}

std::vector<UiPainter::Stroke> UiPainter::StrokesOf(const ShownLayer& layer, const std::vector<Stroke>& before) {
    std::vector<Stroke> strokes;
    for (const ShownElement* shown : layer.elements) {
        Face* face = shown->element ? shown->element->GetFace() : nullptr;
        if (!face || shown->tint.a <= 0 || !shown->IsVisible()) continue;

        // Text is drawn for its exact scale only once that stands still, not anew for each step of a tween.
        const int id = shown->element->InstanceId();
        // Strokes are matched by their place in the list. If elements came or went before this
        // one, the id differs and it counts as standing still.
        const Stroke* previous = strokes.size() < before.size() ? &before[strokes.size()] : nullptr;
        const float scale = ScaleOf(shown->toScreen);
        const float rootScale = layer.root->PixelsPerUnit();
        const bool changing = previous && previous->elementId == id && !SameScale(previous->scale, scale);
        // With a root scale of 1.5, a step from 1.5 to 1.6 still takes the mesh for 1.5; when the
        // next frame finds 1.6 again, it asks for the mesh for 1.6. For this the stroke stores the
        // true scale, not the one its mesh was asked for.
        const UiMesh& mesh = face->Mesh(changing || SameScale(scale, rootScale) ? rootScale : scale);
        strokes.push_back({id, &mesh, face->MeshVersion(), scale, shown->toPicture, shown->tint, shown->clip});
    }
    return strokes;
}

std::vector<UiVertex> UiPainter::Place(const Stroke& stroke) {
    Affine toPicture = stroke.toPicture;
    // Glyphs are rasterized for the pixel grid, so a fractional origin would blur them.
    if (stroke.mesh->isText) toPicture.origin = glm::round(toPicture.origin);
    std::vector<UiVertex> vertices = stroke.mesh->vertices;
    for (UiVertex& vertex : vertices) {
        vertex.position = toPicture(vertex.position);
        vertex.color = vertex.color * stroke.tint;
    }
    // The clip is in pixels, so the triangles must be mapped before they are cut.
    ClipTriangles(vertices, stroke.clip);
    return vertices;
}

void UiPainter::Rebuild(PaintedLayer& painted) {
    Batcher batcher;
    for (const Stroke& stroke : painted.strokes) {
        const std::vector<UiVertex> vertices = Place(stroke);
        // A stroke that is clipped away entirely must not open a batch, which would become an
        // empty section.
        if (!vertices.empty()) batcher.Add(stroke.mesh->texture, vertices);
    }
    batcher.WriteTo(painted.picture);
}

}  // namespace engine
