#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// One finger at work on a control.
struct Pointer {
    /// The raw touch's finger id. A key that holds a control has one that no finger has.
    int id = 0;
    /// In pixels.
    Vector2 position{0, 0};
};

/// A component that makes the rectangle on its object take touches. It hears of them while it is enabled, and of
/// the release whenever it heard of the press.
class PointerHandler : public Component {
public:
    virtual void OnPointerDown([[maybe_unused]] const Pointer& pointer) {}
    virtual void OnPointerDrag([[maybe_unused]] const Pointer& pointer) {}
    virtual void OnPointerUp([[maybe_unused]] const Pointer& pointer) {}
    /// After the release, if the finger is still on the object and has not scrolled anything.
    virtual void OnPointerClick([[maybe_unused]] const Pointer& pointer) {}
    virtual void OnPointerHover([[maybe_unused]] bool over) {}

    /// False lets touches through to what lies below.
    virtual bool TakesTouches() const { return true; }
    /// True keeps drags from a scroll view above.
    virtual bool KeepsDrags() const { return false; }
    virtual bool CapturesPointer() const { return false; }

protected:
    /// A pixel in the space of an object below the same root.
    static Vector2 PointIn(const SceneObject& space, Vector2 pixel);
};

}  // namespace engine
