#include "game/menus/splash/Loading.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/tweens/Tween.h"

REGISTER_TYPE(Loading);

void Loading::Reflect(engine::Type<Loading>& type) {
    type.Field("_splash", &Loading::_splash)
        .Field("_androidLoading", &Loading::_androidLoading)
        .Field("_iOSLoading", &Loading::_iOSLoading);
}

void Loading::OnEnable() {
    for (const auto& tween : Object().GetComponentsInChildren<engine::Tween>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    if (_androidLoading) _androidLoading->SetActive(true);
    if (_iOSLoading) _iOSLoading->SetActive(false);
}
