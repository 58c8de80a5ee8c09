/*
 * Turns one frame of input into presses, drags, releases, clicks, wheel turns and hover changes on
 * scene objects. Touches and keys share one path: Begin finds the element at a pixel and records a
 * press under the pointer's id, Drag and End work from that record, and Deliver calls the handlers
 * it holds. Touches go first, then keys, the wheel and hover, so hover is judged after whatever
 * the presses changed. Begin and End refresh the tree before they hit test, since handlers that
 * ran earlier may have altered it.
 */
#include "engine/widgets/core/PointerRouter.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/canvas/Canvas.h"
#include "engine/widgets/controls/KeyControl.h"
#include "engine/widgets/controls/ScrollBase.h"
#include "engine/widgets/toolkit/UiCamera.h"

namespace engine {
namespace {

/// How far a finger goes before it scrolls, as a share of the screen's height.
constexpr float DragThreshold = 0.015f;
// Keys share the press map with fingers, so their ids start high enough to stay apart from finger
// ids below 1000. A key with the value 32 gets the id 1032.
constexpr int FirstKeyPointerId = 1000;

int PointerIdOf(Key key) {
    return FirstKeyPointerId + static_cast<int>(key);
}

bool Covers(const ShownElement& shown, Vector2 pixel) {
    const Rect rect = shown.element->LocalRect();
    const float margin = shown.element->TouchMargin();
    // The clip is tested in pixels and the margin in the element's own units, so the margin scales
    // with the element but never reaches past the clip.
    return shown.clip.Contains(pixel) &&
           Rect::FromCorners(rect.Min() - margin, rect.Max() + margin).Contains(shown.toScreen.Inverse()(pixel));
}

bool HasControl(const SceneObject& object) {
    return std::ranges::any_of(object.GetComponents<PointerHandler>(), &PointerHandler::TakesTouches);
}

// An element that is not touchable itself still counts when a handler on its object takes touches.
// On a canvas a raycaster must be found and enabled; elsewhere a missing `UiCamera` lets touches
// through and only a disabled one stops them.
bool TakesTouches(const Element& element, const ShownLayer& layer) {
    if (!element.IsActiveAndEnabled()) return false;
    if (!element.IsTouchable() && !HasControl(element.Object())) return false;
    if (element.IsOnCanvas()) {
        const auto caster = element.Object().GetComponentInParent<CanvasRaycaster>();
        return caster && caster->IsEnabled();
    }
    const auto uiCamera = layer.camera->GetComponent<UiCamera>();
    return !uiCamera || uiCamera->IsEnabled();
}

/// On the canvas a touch rises to the nearest control.
Ref<SceneObject> ReceiverOf(const ShownElement* shown) {
    if (!shown) return nullptr;
    SceneObject& object = shown->element->Object();
    const auto control = shown->element->IsOnCanvas() ? object.GetComponentInParent<PointerHandler>() : nullptr;
    return control ? control->Object() : object;
}

// Begin stores this list, so a handler that is enabled in the middle of a press hears nothing of
// that press.
std::vector<Ref<PointerHandler>> HandlersOn(const SceneObject& object) {
    auto handlers = object.GetComponents<PointerHandler>();
    std::erase_if(handlers, [](const auto& handler) { return !handler->IsEnabled(); });
    return handlers;
}

// Only one scroll is looked at: if it is disabled the result is null, not the next one further up.
Ref<ScrollBase> ScrollAbove(const SceneObject* object) {
    const auto scroll = object ? object->GetComponentInParent<ScrollBase>() : nullptr;
    return scroll && scroll->IsEnabled() ? scroll : nullptr;
}

void TellHover(const SceneObject* object, bool over) {
    if (!object) return;
    for (const auto& handler : HandlersOn(*object)) Guarded(handler, [&] { handler->OnPointerHover(over); });
}

}  // namespace

void PointerRouter::Route(const InputFrame& input) {
    for (const Touch& touch : input.touches) RouteTouch(touch);
    RouteKeys(input);
    if (input.wheel != 0) RouteWheel(input);
    RouteHover(input);
}

const ShownElement* PointerRouter::TopElementAt(Vector2 pixel) const {
    // Walks layers and elements from the back, so the last one that fits wins. One that takes no
    // touches is passed over and the touch reaches what lies beneath it.
    for (auto layer = _tree.Layers().rbegin(); layer != _tree.Layers().rend(); ++layer) {
        if (!layer->IsOnScreen()) continue;
        const auto found = std::find_if(layer->elements.rbegin(), layer->elements.rend(), [&](const auto* shown) {
            return shown->element && Covers(*shown, pixel) && shown->IsVisible() &&
                   TakesTouches(*shown->element, *layer);
        });
        if (found != layer->elements.rend()) return *found;
    }
    return nullptr;
}

Ref<SceneObject> PointerRouter::HitTest(Vector2 pixel) const {
    return ReceiverOf(TopElementAt(pixel));
}

std::optional<Vector2> PointerRouter::FindTouchPoint(const SceneObject& object) const {
    const auto element = object.GetComponent<Element>();
    const ShownElement* shown = element ? _tree.Find(*element) : nullptr;
    if (!shown) return std::nullopt;
    // Takes the centre of the part inside the clip: with the element from x = 0 to 100 and a clip
    // that starts at 60, x is 80. A touch there that rises to a control above the object gives no
    // point.
    const Vector2 middle = Intersection(shown->ScreenRect(), shown->clip).Center();
    const Ref<SceneObject> hit = HitTest(middle);
    return hit && hit->IsWithin(&object) ? std::optional(middle) : std::nullopt;
}

void PointerRouter::RouteTouch(const Touch& touch) {
    const Pointer pointer{touch.fingerId, touch.position};
    if (touch.phase == TouchPhase::Began) return Begin(pointer);
    const auto press = _presses.find(pointer.id);
    if (press == _presses.end()) return;
    // Movement goes before the lift, so a finger that moves and lifts in one frame still drags to
    // its last position. Only the phase `Ended` may click; other lifts just release.
    if (touch.delta != Vector2(0)) Drag(press->second, pointer);
    if (touch.IsLifted()) End(pointer, touch.phase == TouchPhase::Ended);
}

void PointerRouter::RouteKeys(const InputFrame& input) {
    for (const Key key : input.keysUp) {
        const auto press = _presses.find(PointerIdOf(key));
        // A key has no position of its own, so it is released where it was pressed. Releases come
        // before the text check below, so a key held while text input starts is still let go.
        if (press != _presses.end()) End({press->first, press->second.start}, true);
    }
    if (input.keysDown.empty() || InputDevice::Current().WantsText()) return;
    // Per key: the first reachable control that names it, or else the only reachable one that its look gives it.
    struct Reached {
        std::vector<Vector2> named;
        std::vector<std::pair<Ref<SceneObject>, Vector2>> implied;
    };
    // The points for all keys are gathered before the first press, because Begin runs handlers
    // that may change the controls. Begin hit tests again at the point, so what an earlier key's
    // press put there can take the next one.
    std::map<Key, Reached> reached;
    for (const auto& control : FindComponents<KeyControl>()) {
        if (!control || !input.keysDown.contains(control->GetKey())) continue;
        const auto point = ReachablePoint(*control);
        if (!point) continue;
        Reached& forKey = reached[control->GetKey()];
        if (!control->IsImplied()) {
            forKey.named.push_back(*point);
        } else if (std::ranges::none_of(forKey.implied,
                                        [&](const auto& seen) { return seen.first.Get() == &control->Object(); })) {
            // An object with two implied controls for one key is listed once; listed twice, it
            // would look like two candidates and the key would press nothing.
            forKey.implied.emplace_back(control->Object(), *point);
        }
    }
    for (const auto& [key, forKey] : reached) {
        const int id = PointerIdOf(key);
        // A second press under the same id would replace the first, which would then never get its
        // release.
        if (_presses.contains(id)) continue;
        if (!forKey.named.empty()) {
            Begin({id, forKey.named.front()});
        } else if (forKey.implied.size() == 1) {
            Begin({id, forKey.implied.front().second});
        }
    }
}

void PointerRouter::RouteWheel(const InputFrame& input) {
    if (const auto scroll = ScrollAbove(input.hover ? HitTest(*input.hover) : nullptr)) {
        return Guarded(scroll, [&] { scroll->TurnWheel(input.wheel); });
    }
    // With no enabled scroll under the pointer, every reachable key control gets the wheel.
    for (const auto& control : FindComponents<KeyControl>()) {
        if (control && ReachablePoint(*control)) Guarded(control, [&] { control->TurnWheel(input.wheel); });
    }
}

void PointerRouter::RouteHover(const InputFrame& input) {
    // Any touch in the frame ends hovering.
    const Ref<SceneObject> hovered = input.hover && input.touches.empty() ? HitTest(*input.hover) : nullptr;
    if (hovered == _hovered) return;
    TellHover(std::exchange(_hovered, hovered), false);
    TellHover(hovered, true);
}

std::optional<Vector2> PointerRouter::ReachablePoint(const KeyControl& control) const {
    return control.IsActiveAndEnabled() ? FindTouchPoint(control.Object()) : std::nullopt;
}

void PointerRouter::Begin(const Pointer& pointer) {
    // An earlier event of this frame may have covered or hidden something.
    _tree.Refresh();
    const ShownElement* shown = TopElementAt(pointer.position);
    // A press on nothing clears this too. No press is recorded then, so the finger's later moves
    // and its lift are ignored.
    _lastPressed = ReceiverOf(shown);
    if (!_lastPressed) return;

    Press press{_lastPressed, HandlersOn(*_lastPressed), nullptr, shown->element->IsOnCanvas(),
                false,        pointer.position};
    // One handler that keeps drags is enough to deny them to the scroll above.
    if (std::ranges::none_of(press.handlers, &PointerHandler::KeepsDrags)) press.scroll = ScrollAbove(press.object);
    if (std::ranges::any_of(press.handlers, &PointerHandler::CapturesPointer)) {
        InputDevice::Current().SetCapturedFinger(pointer.id);
    }
    _presses[pointer.id] = press;
    Deliver(press, &PointerHandler::OnPointerDown, pointer);
    // The object is tested again because the handlers that just ran may have destroyed it.
    if (press.object && !press.onCanvas) press.object->SendMessage("OnPress", true);
}

void PointerRouter::Drag(Press& press, const Pointer& pointer) {
    Deliver(press, &PointerHandler::OnPointerDrag, pointer);
    if (!press.scroll) return;
    Guarded(press.scroll, [&] {
        // On a screen 1000 pixels high the finger must be more than 15 pixels from its start.
        // BeginDrag gets the start, not the present position, and if it declines it is asked again
        // at the next movement.
        if (!press.scrolling && Distance(press.start, pointer.position) > DragThreshold * Screen::Height()) {
            press.scrolling = press.scroll->BeginDrag(press.start);
        }
        if (press.scrolling) press.scroll->DragTo(pointer.position);
    });
}

void PointerRouter::End(const Pointer& pointer, bool mayClick) {
    // Both callers have looked the id up, which this needs: an absent id would give an empty node
    // with nothing to unwrap.
    const Press press = _presses.extract(pointer.id).mapped();
    InputDevice& device = InputDevice::Current();
    if (device.CapturedFinger() == pointer.id) device.SetCapturedFinger(std::nullopt);

    _tree.Refresh();
    // Decided before the handlers hear the release, since they may move or hide the object. The
    // finger must lift over the same receiver, though not the same element, and must not have
    // scrolled.
    const bool clicked = mayClick && !press.scrolling && press.object && HitTest(pointer.position) == press.object;
    if (press.scrolling && press.scroll) Guarded(press.scroll, [&] { press.scroll->EndDrag(); });
    Deliver(press, &PointerHandler::OnPointerUp, pointer);
    if (press.object && !press.onCanvas) press.object->SendMessage("OnPress", false);
    if (clicked) Deliver(press, &PointerHandler::OnPointerClick, pointer);
}

void PointerRouter::Deliver(const Press& press, void (PointerHandler::*step)(const Pointer&), const Pointer& pointer) {
    _currentTouchId = pointer.id;
    for (PointerHandler* handler : press.handlers) {
        // A handler disabled since the press misses drags and clicks but still gets the release,
        // so it can end what the press began.
        const bool hears = handler && (handler->IsEnabled() || step == &PointerHandler::OnPointerUp);
        if (hears) Guarded(handler, [&] { (handler->*step)(pointer); });
    }
}

}  // namespace engine
