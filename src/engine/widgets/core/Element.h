#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/widgets/core/UiMesh.h"

namespace engine {

class Element;
class Face;

/// A place along the target rectangle: a fraction of its width or height from its left or bottom, plus an offset.
struct Anchor {
    float fraction = 0;
    float offset = 0;
};

/// Two opposite edges set the size; one alone moves the rectangle; `x` and `y` place its pivot.
struct Anchors {
    static void Reflect(Type<Anchors>& type);

    bool Any() const { return left || right || bottom || top || x || y; }

    std::optional<Anchor> left{}, right{}, bottom{}, top{}, x{}, y{};
    /// None means the nearest element above the object, or the screen.
    Ref<Element> target{};
};

/// A passing look that a control gives an element and everything below it. It changes nothing but the picture.
struct Emphasis {
    Color tint = Color::White();
    float scale = 1;
};

/// A rectangle of the interface: what toolkit widgets and canvas elements have in common.
class Element : public Component {
public:
    static void Reflect(Type<Element>& type);

    Vector2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    void SetSize(Vector2 size);
    void SetWidth(float width) { SetSize({width, _size.y}); }
    void SetHeight(float height) { SetSize({_size.x, height}); }
    Vector2 Pivot() const { return _pivot; }
    /// The object stays where it is, so the rectangle moves.
    void SetPivot(Vector2 pivot);
    /// Around the object's own origin.
    Rect LocalRect() const { return Rect::FromCorners(-_size * _pivot, _size * (1.0f - _pivot)); }
    /// Its bounds in another object's space, or the world's for null.
    Rect RectIn(const SceneObject* space) const;

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    /// Inherited by everything below the object.
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    const Emphasis& GetEmphasis() const { return _emphasis; }
    void SetEmphasis(const Emphasis& emphasis) { _emphasis = emphasis; }

    const Anchors& GetAnchors() const { return _anchors; }
    /// Takes effect at once.
    void SetAnchors(const Anchors& anchors);
    /// Follows the anchors now instead of before the next drawing.
    void UpdateAnchors();
    /// Moves the place that the anchors give, for a tween that must not fight them.
    void ShiftAnchors(Vector2 by) { _anchorShift += by; }

    /// The authored flag. An object with a control takes touches without it.
    bool IsTouchable() const { return _touchable; }
    void SetTouchable(bool touchable) { _touchable = touchable; }
    float TouchMargin() const { return _touchMargin; }

    /// Has its layout and picture made anew. The setters do this themselves.
    void Invalidate();

    virtual bool IsOnCanvas() const = 0;
    virtual int Depth() const { return 0; }
    /// Null for an invisible rectangle.
    Face* GetFace() const { return _face; }
    /// Brings size and place up to date, given the rectangle of what lies above. False when there was nothing to do.
    bool LayOut(const Rect& above);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCopied(const Authored& original) override;

private:
    friend class Face;

    void FollowAnchors(const Rect& target);

    Vector2 _size{100, 100};
    Vector2 _pivot{0.5f, 0.5f};
    Color _color = Color::White();
    Anchors _anchors;
    bool _touchable = false;
    float _touchMargin = 0;

    Face* _face = nullptr;
    Emphasis _emphasis;
    Vector2 _anchorShift{0, 0};
    Rect _anchoredTo;
    bool _layoutStale = true;
};

}  // namespace engine
