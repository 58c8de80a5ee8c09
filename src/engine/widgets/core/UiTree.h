#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/core/Arranger.h"
#include "engine/widgets/core/Element.h"
#include "engine/widgets/core/Sheet.h"
#include "engine/widgets/core/UiRoot.h"

namespace engine {

/// An element as it stands on the screen, with all that it inherits.
struct ShownElement {
    Ref<Element> element;
    Affine toScreen;
    /// The same with the emphasis of pressed controls.
    Affine toPicture;
    /// Its own alpha is in `tint`, but not in `inheritedAlpha`.
    Color tint;
    float inheritedAlpha = 1;
    /// In pixels.
    Rect clip;

    Rect ScreenRect() const { return toScreen(element->LocalRect()); }
    bool IsVisible() const;
};

/// The elements of one sheet with an order of its own, from back to front.
struct ShownLayer {
    /// Of the sheet, or of the root for what lies below no sheet.
    int id = 0;
    Ref<UiRoot> root;
    Ref<Camera> camera;
    int sortingOrder = 0;
    int depth = 0;
    std::vector<ShownElement*> elements{};

    bool IsOnScreen() const;
};

/// The active part of the interface as flat lists, which follow the scene's hierarchy when asked to.
class UiTree {
public:
    /// Has the lists collected anew, for changes that the scene's hierarchy version does not count.
    static void MarkChanged();

    void AddRoot(UiRoot& root);
    void RemoveRoot(UiRoot& root);

    /// Brings lists, layout and what is inherited up to date.
    void Refresh();
    /// From back to front.
    const std::vector<ShownLayer>& Layers() const { return _layers; }
    /// Null for an element that is inactive or below no root.
    const ShownElement* Find(const Element& element) const;
    /// How often an element has been laid out so far.
    uint64_t LayoutCount() const { return _layoutCount; }

private:
    /// One sheet or element, in hierarchy order; `parent` is the one before it on its object, or the last one above.
    struct Node {
        Ref<UiRoot> root;
        Ref<Sheet> sheet;
        int parent = -1;
        /// The element that anchors measure against.
        Ref<Element> above;
        size_t layer = 0;
        ShownElement shown{};
        /// What the nodes below inherit besides the tint and the clip.
        Affine emphasis{};
    };

    /// True when the interface's objects are not the same as before.
    bool Collect();
    void CollectFrom(SceneObject& object, Node inherited);
    void OpenLayer(const Sheet& sheet, Node& node);
    void FillLayers();
    bool LayOutElements();
    void Arrange();
    void Inherit(Node& node);

    std::vector<Ref<UiRoot>> _roots;
    std::vector<Node> _nodes;
    std::vector<ShownLayer> _layers;
    std::vector<Ref<Arranger>> _arrangers;
    std::vector<int> _objectIds;
    uint64_t _seenHierarchy = 0;
    uint64_t _seenChanges = 0;
    uint64_t _layoutCount = 0;
    Vector2 _seenScreen{0, 0};
};

}  // namespace engine
