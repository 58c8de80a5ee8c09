/*
 * Ties the top bars' fades to the overlay's enabled state, so they follow however it is switched.
 */
#include "game/ui/windows/HeadshotTutorialPopup.h"

#include "engine/scene/Reflect.h"

namespace Menu {

REGISTER_TYPE(HeadshotTutorialPopup);

void HeadshotTutorialPopup::Reflect(engine::Type<HeadshotTutorialPopup>& type) {
    type.Field("_topBarFades", &HeadshotTutorialPopup::_topBarFades);
    type.Method("Show", &HeadshotTutorialPopup::Show).Method("OnDismiss", &HeadshotTutorialPopup::OnDismiss);
}

void HeadshotTutorialPopup::ShowFades(bool shown) {
    for (engine::SceneObject* fade : _topBarFades) {
        // Entries may be null and are then skipped.
        if (fade) fade->SetActive(shown);
    }
}

}  // namespace Menu
