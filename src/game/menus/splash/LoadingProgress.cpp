/*
 * Holds two small components: one chooses the visible face of a loading indicator, the other
 * places a copy of a template beneath itself. LoadRes acts by itself after its delay if isLoad is
 * set, and otherwise waits for a call to Show.
 */
#include "game/menus/splash/LoadingProgress.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"

REGISTER_TYPE(LoadingProgress);
REGISTER_TYPE(LoadRes);

void LoadingProgress::Reflect(engine::Type<LoadingProgress>& type) {
    type.Field("_android", &LoadingProgress::_android).Field("_others", &LoadingProgress::_others);
}

void LoadingProgress::OnWake() {
    if (_android) _android->SetActive(true);
    if (_others) _others->SetActive(false);
}

void LoadRes::Reflect(engine::Type<LoadRes>& type) {
    type.Field("delay", &LoadRes::delay).Field("path", &LoadRes::path);
    type.Field("pos", &LoadRes::pos).Field("rot", &LoadRes::rot).Field("scale", &LoadRes::scale);
    type.Field("isLoad", &LoadRes::isLoad).Method("Show", &LoadRes::Show);
}

void LoadRes::OnWake() {
    if (isLoad) StartRoutine(ShowLater());
}

engine::Routine LoadRes::ShowLater() {
    AWAIT(engine::Seconds(delay));
    Show();
}

// Each successful call adds another copy; an empty path or a template that is not found adds
// nothing.
void LoadRes::Show() {
    if (path.empty()) return;
    const auto original = engine::Resources::Load<engine::SceneObject>(path);
    if (!original) return;
    const auto placed = engine::Instantiate(original);
    placed->SetParent(&Object(), engine::KeepPose::World);
    // Set after parenting, so that these values count relative to this object and replace the
    // world pose kept by SetParent.
    placed->SetLocalPose(pos, engine::FromEuler(rot), scale);
}
