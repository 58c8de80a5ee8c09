#pragma once

#include "engine/input/InputDevice.h"
#include "engine/widgets/core/UiSystem.h"
#include "support/EngineTest.h"

/// An `EngineTest` with an interface root on a 1280x720 screen, and a finger.
class WidgetTest : public EngineTest {
protected:
    /// Spawns a root with these children, given as the items of a JSON array, and runs a frame.
    void Build(const std::string& children) {
        root = Spawn(R"({"name": "Root", "components": [{"$type": "UiRoot"}, {"$type": "Panel", "depth": 0}],
            "children": [{"name": "Camera", "components": [
                {"$type": "Camera", "orthographic": true, "orthographicSize": 360}, {"$type": "UiCamera"}]}, )" +
                     children + "]}");
        RunFrames();
    }

    engine::SceneObject& Named(std::string_view name) const { return *root->FindDescendant(name); }
    template <class T>
    T& Get(std::string_view name) const {
        return *Named(name).GetComponent<T>();
    }

    /// Places are in units from the middle of the screen.
    void Press(engine::Vector2 place, int finger = 0) {
        device.BeginTouch(finger, place + Middle);
        RunFrames();
    }
    void Move(engine::Vector2 place, int finger = 0) {
        device.MoveTouch(finger, place + Middle);
        RunFrames();
    }
    void Lift(int finger = 0) {
        device.EndTouch(finger);
        RunFrames();
    }
    void Tap(engine::Vector2 place = {0, 0}) {
        Press(place);
        Lift();
    }
    void PressBack() {
        device.PressKey(engine::Key::Escape);
        device.ReleaseKey(engine::Key::Escape);
        RunFrames(2);
    }
    /// The name of what a touch there would press, or "".
    static std::string HitAt(engine::Vector2 place) {
        const auto hit = engine::SystemOf<engine::UiSystem>().Router().HitTest(place + Middle);
        return hit ? hit->Name() : "";
    }

    /// How opaque the object's widget is drawn, with the alpha it inherits; 0 while it is not drawn at all.
    static float DrawnAlpha(const engine::SceneObject& object) {
        const engine::Ref<engine::Element> element = object.GetComponent<engine::Element>();
        const engine::ShownElement* shown =
            element ? engine::SystemOf<engine::UiSystem>().Tree().Find(*element) : nullptr;
        return shown ? shown->tint.a : 0;
    }

    static constexpr engine::Vector2 Middle{640, 360};

    engine::InputDevice& device = engine::InputDevice::Current();
    engine::Ref<engine::SceneObject> root;
};
