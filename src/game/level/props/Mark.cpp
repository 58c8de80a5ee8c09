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
    if (!_person || !_camera) return;
    if (_person->Dying()) return MarkPanel::Instance()->HideMark(this);
    const engine::Ref<engine::Camera> view = engine::Camera::Main();
    if (!view || !_target) return;
    engine::SceneObject& seen = Object().Child(Object().ChildCount() - 1);
    const bool behind = view->WorldToScreenPoint(_target->Position()).z < 0;
    // The frame that hides the arrow leaves it where it was; after that it keeps following, unseen.
    if (behind && seen.IsActiveSelf()) return seen.SetActive(false);
    if (!behind && !seen.IsActiveSelf()) seen.SetActive(true);
    Place();
}

void Mark::Place() {
    const engine::Ref<engine::Camera> view = engine::Camera::Main();
    if (!view || !_target || !_camera) return;
    const engine::Vector3 onScreen = view->WorldToScreenPoint(_target->Position());
    const engine::Vector3 onPanel = _camera->ScreenToWorldPoint({onScreen.x, onScreen.y, 0});
    Object().SetPosition({onPanel.x, onPanel.y, 0});
}
