/*
 * Restarts the overlay's animations whenever it is enabled, shows the Android indicator instead of
 * the iOS one, and frees the start-up picture on request.
 */
#include "game/menus/splash/Loading.h"

#include "engine/assets/Texture.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "engine/widgets/tweens/Tween.h"

REGISTER_TYPE(Loading);

void Loading::Reflect(engine::Type<Loading>& type) {
    type.Field("_splash", &Loading::_splash)
        .Field("_androidLoading", &Loading::_androidLoading)
        .Field("_iOSLoading", &Loading::_iOSLoading);
}

void Loading::OnEnable() {
    for (const auto& tween : Object().GetComponentsInChildren<engine::Tween>()) {
        // Rewinding first makes each showing begin alike, wherever the last one stopped.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    if (_androidLoading) _androidLoading->SetActive(true);
    if (_iOSLoading) _iOSLoading->SetActive(false);
}

void Loading::RemoveSplash() {
    if (!_splash) return;
    // Textures are unloaded while the widgets that lead to them still exist; inactive widgets are
    // included so that theirs are freed too.
    for (const auto& widget : _splash->GetComponentsInChildren<engine::TextureWidget>(engine::Inactive::Include)) {
        if (const engine::Ref<engine::Texture> texture = widget->MainTexture()) texture->Unload();
    }
    engine::DestroyNow(_splash);
}
