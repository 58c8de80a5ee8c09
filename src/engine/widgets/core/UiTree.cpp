/*
 * Flattens the scene below each UiRoot into a list of nodes in hierarchy order and a sorted list
 * of layers. Refresh drives it: it fits the roots, collects when something changed, lays out and
 * arranges until a pass changes nothing or the passes run out, and last hands down tint, clip and
 * emphasis. Nodes name their parent by index and parents come first, so a single forward walk is
 * enough to inherit. Layers point into the node list, so the two are rebuilt together.
 */
#include "engine/widgets/core/UiTree.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr float FaintestAlpha = 0.004f;
/// An anchor may point at an element that is laid out later, which takes another pass.
constexpr int MostLayoutPasses = 4;

// Shared by all trees. It starts at 1 and a tree's `_seenChanges` at 0, so the first Collect does
// not return early.
uint64_t treeChanges = 1;

}  // namespace

bool ShownElement::IsVisible() const {
    // The element's own alpha is left out, so one that has faded itself to 0 still counts as
    // visible here; the painter tests the tint's alpha as well.
    return inheritedAlpha >= FaintestAlpha && Overlap(ScreenRect(), clip);
}

bool ShownLayer::IsOnScreen() const {
    return camera && camera->IsActiveAndEnabled();
}

void UiTree::MarkChanged() {
    ++treeChanges;
}

void UiTree::AddRoot(UiRoot& root) {
    _roots.emplace_back(root);
    MarkChanged();
}

void UiTree::RemoveRoot(UiRoot& root) {
    std::erase(_roots, &root);
    MarkChanged();
}

void UiTree::Refresh() {
    for (const Ref<UiRoot>& root : _roots) root->FitToScreen();
    bool changed = Collect();
    changed |= std::exchange(_seenScreen, Screen::Size()) != Screen::Size();
    for (int pass = 0; pass < MostLayoutPasses; ++pass) {
        changed |= LayOutElements();
        if (!std::exchange(changed, false)) break;
        Arrange();
        // Arrangers may have changed the hierarchy, so the lists are brought up to date before the
        // next pass.
        changed = Collect();
    }
    for (Node& node : _nodes) Inherit(node);
}

const ShownElement* UiTree::Find(const Element& element) const {
    const auto found = std::ranges::find_if(_nodes, [&](const Node& node) { return node.shown.element == &element; });
    return found == _nodes.end() ? nullptr : &found->shown;
}

bool UiTree::Collect() {
    if (_seenHierarchy == SceneObject::HierarchyVersion() && _seenChanges == treeChanges) return false;
    _seenHierarchy = SceneObject::HierarchyVersion();
    _seenChanges = treeChanges;

    const std::vector<int> before = std::exchange(_objectIds, {});
    _nodes.clear();
    _layers.clear();
    _arrangers.clear();
    for (const Ref<UiRoot>& root : _roots) {
        _layers.push_back({root->InstanceId(), root, root->GetCamera()});
        CollectFrom(root->Object(), {.root = root, .sheet = {}, .above = {}, .layer = _layers.size() - 1});
    }
    FillLayers();
    // A rebuild that finds the same objects in the same order returns false and does not by itself
    // make the arrangers run.
    return _objectIds != before;
}

// `inherited` is a copy, so what a sheet or element adds to it reaches the objects below but not
// the siblings.
void UiTree::CollectFrom(SceneObject& object, Node inherited) {
    _objectIds.push_back(object.InstanceId());
    std::vector<Element*> elements;
    for (Component* component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* arranger = dynamic_cast<Arranger*>(component)) _arrangers.emplace_back(arranger);
        if (auto* element = dynamic_cast<Element*>(component)) {
            elements.push_back(element);
        } else if (auto* sheet = dynamic_cast<Sheet*>(component)) {
            OpenLayer(*sheet, inherited);
            _nodes.emplace_back(inherited).sheet = sheet;
            inherited.parent = static_cast<int>(_nodes.size()) - 1;
        }
    }
    const int firstElement = static_cast<int>(_nodes.size());
    // Elements wait until all components are seen, so a sheet on the same object becomes their
    // parent wherever it stands among the components.
    for (Element* element : elements) _nodes.emplace_back(inherited).shown.element = element;
    if (!elements.empty()) {
        inherited.parent = firstElement;
        // With several elements on one object, children measure against the first.
        inherited.above = elements.front();
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        // A nested root is skipped, because an enabled root is collected from its own entry in
        // `_roots`.
        if (child.IsActiveSelf() && !child.GetComponent<UiRoot>()) CollectFrom(child, inherited);
    }
}

void UiTree::OpenLayer(const Sheet& sheet, Node& node) {
    const ShownLayer& above = _layers[node.layer];
    const bool isOutermost = above.id == node.root->InstanceId();
    // The first sheet below a root opens a layer in any case; a nested one joins the layer above
    // unless it has an order or a camera of its own.
    if (!sheet.HasOwnOrder() && !sheet.OwnCamera() && !isOutermost) return;
    // Must be read before push_back, which may move the layers and leave `above` dangling.
    const Ref<Camera> camera = sheet.OwnCamera() ? sheet.OwnCamera() : above.camera;
    _layers.push_back({sheet.InstanceId(), node.root, camera, sheet.SortingOrder(), sheet.Depth()});
    node.layer = _layers.size() - 1;
}

// Runs once all nodes are collected, since a growing `_nodes` would move the elements pointed at.
// The layer indices in the nodes hold only until layers are erased and sorted, so elements are
// handed out first.
void UiTree::FillLayers() {
    for (Node& node : _nodes) {
        if (node.shown.element) _layers[node.layer].elements.push_back(&node.shown);
    }
    std::erase_if(_layers, [](const ShownLayer& layer) { return layer.elements.empty() || !layer.camera; });
    for (ShownLayer& layer : _layers) {
        // The sort is stable, so elements of equal depth keep their hierarchy order.
        std::ranges::stable_sort(layer.elements, {}, [](const ShownElement* shown) { return shown->element->Depth(); });
    }
    std::ranges::stable_sort(_layers, {}, [](const ShownLayer& layer) {
        return std::tuple(layer.camera->Depth(), layer.sortingOrder, layer.depth);
    });
}

bool UiTree::LayOutElements() {
    const uint64_t before = _layoutCount;
    for (const Node& node : _nodes) {
        Element* element = node.shown.element;
        if (!element) continue;
        Guarded(element, [&] {
            // The element above stands earlier in the list, so its turn in this pass has already
            // come.
            if (element->LayOut(node.above ? node.above->LocalRect() : node.root->ScreenRect())) ++_layoutCount;
        });
    }
    return _layoutCount != before;
}

void UiTree::Arrange() {
    // Goes backwards, so that arrangers deeper in the hierarchy run before those above them.
    for (auto arranger = _arrangers.rbegin(); arranger != _arrangers.rend(); ++arranger) {
        if (*arranger) Guarded(arranger->As<Component>(), [&] { (*arranger)->Arrange(); });
    }
}

void UiTree::Inherit(Node& node) {
    const Node* parent = node.parent >= 0 ? &_nodes[node.parent] : nullptr;
    ShownElement& shown = node.shown;
    shown.tint = parent ? parent->shown.tint : Color::White();
    shown.clip = parent ? parent->shown.clip : Rect::FromCorners({0, 0}, Screen::Size());
    node.emphasis = parent ? parent->emphasis : Affine();

    if (const Sheet* sheet = node.sheet) {
        shown.tint.a *= sheet->Alpha();
        if (const Ref<Element> view = sheet->Clips() ? sheet->GetComponent<Element>() : nullptr) {
            // Intersecting means that a nested clip can only shrink the visible area.
            shown.clip = Intersection(shown.clip, node.root->ToScreen(sheet->Object())(view->LocalRect()));
        }
    } else if (const Element* element = shown.element) {
        const Emphasis& emphasis = element->GetEmphasis();
        // Taken before the element's own share: below a sheet of alpha 0.5, an element of alpha
        // 0.5 with a white emphasis gets 0.5 here and 0.25 in its tint.
        shown.inheritedAlpha = shown.tint.a;
        shown.tint = shown.tint * emphasis.tint * Color::White().WithAlpha(element->Alpha());
        shown.toScreen = node.root->ToScreen(element->Object());
        // Scales about the element's middle in pixels, then applies the emphasis from above. With
        // the middle at x = 100 and a scale of 0.9, x = 200 moves to 190.
        node.emphasis = node.emphasis * Affine::ScaleAbout(shown.ScreenRect().Center(), emphasis.scale);
        shown.toPicture = node.emphasis * shown.toScreen;
    }
}

}  // namespace engine
