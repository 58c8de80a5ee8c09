/*
 * Gives an element its size and place from its anchors, and marks its picture for rebuilding when
 * something in it changes. LayOut decides whether there is work, FollowAnchors does it, and
 * UpdateAnchors runs it from the topmost element down to this one. Each axis is solved on its own
 * by the same small helper. Setters only mark things stale, except SetAnchors, which lays out at
 * once.
 */
#include "engine/widgets/core/Element.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/Face.h"
#include "engine/widgets/core/UiRoot.h"
#include "engine/widgets/core/UiTree.h"

namespace engine {

template <>
struct Codec<Anchor> : coding::CopiedByValue<Anchor> {
    static void Read(Anchor& anchor, const Json& json, ContentReader&) {
        Vector2 pair;
        coding::ReadPlain(pair, json);
        anchor = {pair.x, pair.y};
    }
};

namespace {

/// One axis of a rectangle and its anchors.
struct AnchoredSpan {
    // These refer to the element's own anchors, so a span must not outlive them.
    const std::optional<Anchor>&low, &high, &pivot;
    float targetStart, targetLength;

    float At(const Anchor& anchor) const { return targetStart + targetLength * anchor.fraction + anchor.offset; }
    // In a target from 0 to 200, anchors {0, 10} and {1, -10} give 190 - 10 = 180. Edges that
    // cross give 0, never a negative length.
    float Length(float own) const { return low && high ? std::max(0.0f, At(*high) - At(*low)) : own; }

    std::optional<float> Position(float length, float pivotShare) const {
        // The low edge wins over the high one, and both over the pivot's anchor. Continuing the
        // example, a pivot share of 0.5 lies at 10 + 180 * 0.5 = 100.
        if (low) return At(*low) + length * pivotShare;
        if (high) return At(*high) - length * (1 - pivotShare);
        if (pivot) return At(*pivot);
        return std::nullopt;
    }
};

}  // namespace

void Anchors::Reflect(Type<Anchors>& type) {
    type.Field("left", &Anchors::left).Field("right", &Anchors::right);
    type.Field("bottom", &Anchors::bottom).Field("top", &Anchors::top);
    type.Field("x", &Anchors::x).Field("y", &Anchors::y).Field("target", &Anchors::target);
}

void Element::Reflect(Type<Element>& type) {
    type.Field("size", &Element::_size).Field("pivot", &Element::_pivot).Field("color", &Element::_color);
    type.Field("anchors", &Element::_anchors);
    type.Field("touchable", &Element::_touchable).Field("touchMargin", &Element::_touchMargin);
}

void Element::SetSize(Vector2 size) {
    if (std::exchange(_size, size) != size) Invalidate();
}

void Element::SetPivot(Vector2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot) Invalidate();
}

Rect Element::RectIn(const SceneObject* space) const {
    const Matrix4& toWorld = Object().LocalToWorld();
    return Affine::Flatten(space ? glm::inverse(space->LocalToWorld()) * toWorld : toWorld)(LocalRect());
}

void Element::SetColor(Color color) {
    // Alpha is not part of the mesh, so a mere fade costs no rebuild.
    if (_face && color.WithAlpha(1) != _color.WithAlpha(1)) _face->Repaint();
    _color = color;
}

void Element::SetAnchors(const Anchors& anchors) {
    _anchors = anchors;
    // Without this, LayOut would see an unchanged target and ignore the new anchors.
    _layoutStale = true;
    UpdateAnchors();
}

void Element::UpdateAnchors() {
    const SceneObject* parent = Object().Parent();
    if (const Ref<Element> above = parent ? parent->GetComponentInParent<Element>(Inactive::Include) : nullptr) {
        // This element is laid out against the rectangle above it, which must itself be current
        // first.
        above->UpdateAnchors();
        LayOut(above->LocalRect());
    } else if (const auto root = Object().GetComponentInParent<UiRoot>(Inactive::Include)) {
        LayOut(root->ScreenRect());
    }
}

void Element::Invalidate() {
    _layoutStale = true;
    if (_face) _face->Repaint();
}

bool Element::LayOut(const Rect& above) {
    const Rect target = _anchors.target ? _anchors.target->RectIn(Object().Parent()) : above;
    if (!_layoutStale && (target == _anchoredTo || !_anchors.Any())) return false;
    // Under an ancestor scaled to nothing there is no telling where the target is.
    if (!std::isfinite(target.x + target.y + target.width + target.height)) return false;
    FollowAnchors(target);
    _anchoredTo = target;
    // Comes last because FollowAnchors may call SetSize, which marks the layout stale again.
    _layoutStale = false;
    return true;
}

void Element::FollowAnchors(const Rect& target) {
    const AnchoredSpan across{_anchors.left, _anchors.right, _anchors.x, target.x, target.width};
    const AnchoredSpan upwards{_anchors.bottom, _anchors.top, _anchors.y, target.y, target.height};
    SetSize({across.Length(_size.x), upwards.Length(_size.y)});
    // The face may change the size here, so the position below is worked out from the size after
    // measuring.
    if (_face) _face->Measure();
    if (!_anchors.Any()) return;

    Vector3 position = Object().LocalPosition();
    // An axis without anchors keeps its authored or scripted position.
    if (const auto x = across.Position(_size.x, _pivot.x)) position.x = *x + _anchorShift.x;
    if (const auto y = upwards.Position(_size.y, _pivot.y)) position.y = *y + _anchorShift.y;
    Object().SetLocalPosition(position);
}

void Element::OnEnable() {
    UiTree::MarkChanged();
}

void Element::OnDisable() {
    UiTree::MarkChanged();
}

void Element::OnCopied(const Authored& original) {
    // The shift is not among the reflected fields, so a copy has to take it over here.
    _anchorShift = static_cast<const Element&>(original)._anchorShift;
}

}  // namespace engine
