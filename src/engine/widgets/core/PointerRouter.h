#pragma once

#include <map>

#include "engine/input/InputDevice.h"
#include "engine/widgets/core/PointerHandler.h"
#include "engine/widgets/core/UiTree.h"

namespace engine {

class KeyControl;
class ScrollBase;

/// Turns each frame's touches, keys and wheel into events for the controls. A finger stays with the object it pressed.
class PointerRouter {
public:
    explicit PointerRouter(UiTree& tree) : _tree(tree) {}

    void Route(const InputFrame& input);

    /// The object that a touch at that pixel would press.
    Ref<SceneObject> HitTest(Vector2 pixel) const;
    /// A pixel at which a touch would press the object or something below it: its middle if that will do.
    std::optional<Vector2> FindTouchPoint(const SceneObject& object) const;
    /// Of the event being delivered.
    int CurrentTouchId() const { return _currentTouchId; }
    /// What the last finger went down on; it may be nothing.
    Ref<SceneObject> LastPressed() const { return _lastPressed; }

private:
    struct Press {
        Ref<SceneObject> object;
        std::vector<Ref<PointerHandler>> handlers;
        Ref<ScrollBase> scroll;
        bool onCanvas = false;
        bool scrolling = false;
        Vector2 start;
    };

    const ShownElement* TopElementAt(Vector2 pixel) const;
    void RouteTouch(const Touch& touch);
    void RouteKeys(const InputFrame& input);
    void RouteWheel(const InputFrame& input);
    void RouteHover(const InputFrame& input);
    std::optional<Vector2> ReachablePoint(const KeyControl& control) const;

    void Begin(const Pointer& pointer);
    void Drag(Press& press, const Pointer& pointer);
    void End(const Pointer& pointer, bool mayClick);
    void Deliver(const Press& press, void (PointerHandler::*step)(const Pointer&), const Pointer& pointer);

    UiTree& _tree;
    std::map<int, Press> _presses;
    Ref<SceneObject> _hovered;
    Ref<SceneObject> _lastPressed;
    int _currentTouchId = -1;
};

}  // namespace engine
