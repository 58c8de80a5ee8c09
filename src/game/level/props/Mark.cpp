#include "game/level/props/Mark.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "game/level/props/MarkPanel.h"
#include "game/people/Person.h"

REGISTER_TYPE(Mark);

void Mark::Follow(engine::SceneObject* target, Person::Person* person, engine::Camera* markCamera) {
    _target = target;
    _person = person;
    _camera = markCamera;
    Place();
}

void Mark::OnLateFrame() {
    if (!_person) return;
    if (_person->Dying()) return MarkPanel::Instance()->HideMark(this);
    Place();
}

void Mark::Place() {
    const engine::Ref<engine::Camera> view = engine::Camera::Main();
    if (!view || !_target || !_camera) return;
    const engine::Vector3 onScreen = view->WorldToScreenPoint(_target->Position());
    Object().Child(Object().ChildCount() - 1).SetActive(onScreen.z >= 0);
    const engine::Vector3 onPanel = _camera->ScreenToWorldPoint({onScreen.x, onScreen.y, 0});
    Object().SetPosition({onPanel.x, onPanel.y, 0});
}
