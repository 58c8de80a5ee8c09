/*
 * Projects the followed point through the main camera to the screen and back through the panel's
 * camera, so that the arrow lies over it. Follow stores the references and places the mark at
 * once. OnLateFrame repeats the placing until the person is dying, when it has the panel destroy
 * the mark.
 */
#include "game/level/props/Mark.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "game/level/props/MarkPanel.h"
#include "game/people/Person.h"

REGISTER_TYPE(Mark);

void Mark::Reflect(engine::Type<Mark>& type) {
    type.Field("y", &Mark::y);
}

void Mark::Follow(engine::SceneObject* target, Person::Person* person, engine::Camera* markCamera) {
    tar = target;
    _person = person;
    camera = markCamera;
    Place();
}

void Mark::OnEnable() {
    tf = &Object();
    child = Object().ChildCount() > 0 ? &Object().Child(Object().ChildCount() - 1) : nullptr;
}

void Mark::OnLateFrame() {
    if (!tf || !_person || !camera) return;
    // Comes before the checks on view and target, so the mark goes even when either is missing.
    if (_person->Dying()) return MarkPanel::Instance()->HideMark(this);
    const engine::Ref<engine::Camera> view = engine::Camera::Main();
    if (!view || !tar || !child) return;
    const bool behind = view->WorldToScreenPoint(tar->Position()).z < 0;
    // The frame that hides the arrow leaves it where it was; after that it keeps following, unseen.
    if (behind && child->IsActiveSelf()) return child->SetActive(false);
    if (!behind && !child->IsActiveSelf()) child->SetActive(true);
    Place();
}

void Mark::Place() {
    const engine::Ref<engine::Camera> view = engine::Camera::Main();
    if (!view || !tar || !camera) return;
    const engine::Vector3 onScreen = view->WorldToScreenPoint(tar->Position());
    const engine::Vector3 onPanel = camera->ScreenToWorldPoint({onScreen.x, onScreen.y, 0});
    // Depth is dropped, which puts marks in the plane z = 0 however far away the person is.
    Object().SetPosition({onPanel.x, onPanel.y, 0});
}
