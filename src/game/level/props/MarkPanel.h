#pragma once

#include "engine/scene/Component.h"

class Mark;
namespace engine {
class Camera;
}
namespace Person {
class Person;
}

/// Holds the arrows that hang over people's heads, far from the level, where its own camera draws them.
class MarkPanel : public engine::Component {
public:
    static void Reflect(engine::Type<MarkPanel>& type);
    static engine::Ref<MarkPanel> Instance() { return _instance; }

    /// The caller keeps the new mark, which follows `tar` until the person dies.
    engine::Ref<engine::SceneObject> ShowMark(engine::SceneObject* tar, Person::Person* person);
    /// Type 1 marks an attacker, and any other a killer.
    engine::Ref<engine::SceneObject> ShowMarkPVP(int type, engine::SceneObject* tar, Person::Person* person);
    void HideMark(Mark* mark);
    void HideSelf() { Object().SetActive(false); }

protected:
    void OnWake() override;

private:
    engine::Ref<engine::SceneObject> Show(std::string_view path, engine::SceneObject* tar, Person::Person* person);

    static inline engine::Ref<MarkPanel> _instance;
    engine::Ref<engine::Camera> markCam;
};
