/*
 * Makes marks from named templates as children of the panel, and destroys them on request. Both
 * ways of showing a mark go through Show, which hands it the panel's camera; the mark itself calls
 * HideMark when its person is dying.
 */
#include "game/level/props/MarkPanel.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "game/level/props/Mark.h"

REGISTER_TYPE(MarkPanel);

void MarkPanel::Reflect(engine::Type<MarkPanel>& type) {
    type.Field("markCam", &MarkPanel::markCam).Method("HideSelf", &MarkPanel::HideSelf);
}

void MarkPanel::OnWake() {
    _instance = this;
    Object().SetPosition({2000, 2000, 0});
}

engine::Ref<engine::SceneObject> MarkPanel::ShowMark(engine::SceneObject* tar, Person::Person* person) {
    return Show("Effect/Mark", tar, person);
}

engine::Ref<engine::SceneObject> MarkPanel::ShowMarkPVP(int type, engine::SceneObject* tar, Person::Person* person) {
    return Show(type == 1 ? "Effect/MarkPVPAttacker" : "Effect/MarkPVPKiller", tar, person);
}

engine::Ref<engine::SceneObject> MarkPanel::Show(std::string_view path, engine::SceneObject* tar,
                                                 Person::Person* person) {
    const engine::Ref<Mark> mark = engine::Instantiate(engine::Resources::Load<Mark>(path), &Object());
    // Must come before Follow, which may give the mark its world position at once; resetting the
    // pose afterwards would undo that.
    mark->Object().SetLocalPose({}, {}, engine::Vector3(1));
    mark->Follow(tar, person, markCam);
    return mark->Object();
}

void MarkPanel::HideMark(Mark* mark) {
    if (mark) engine::Destroy(&mark->Object());
}
