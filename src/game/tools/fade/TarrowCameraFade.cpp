/*
 * Draws the fade action's texture over the screen with the action's alpha. Drawing is subscribed
 * only while the component is enabled: Fade switches it on, and OnFrame switches it off once the
 * action is no longer enabled.
 */
#include "game/tools/fade/TarrowCameraFade.h"

#include "engine/assets/Texture.h"
#include "engine/render/ImmediatePass.h"
#include "engine/render/Screen.h"

REGISTER_TYPE(TarrowCameraFade);

void TarrowCameraFade::OnInstance() {
    DontDestroy();
    // The action comes before the texture, which is stored in it; a new action starts without one.
    SetAction();
    SetTexture();
    SetRect();
    SetEnabled(false);
}

void TarrowCameraFade::Fade(TarrowCameraFadeType fadeTypeVal, float durationVal, engine::Callback<> callback) {
    fadeAction->Fade(fadeTypeVal, durationVal, std::move(callback));
    SetEnabled(true);
}

void TarrowCameraFade::SetTexture(engine::Color textureColorVal) {
    // The one-pixel texture belongs to this component, so the former one is destroyed before its
    // reference is overwritten.
    engine::Destroy(_ownTexture);
    _ownTexture = engine::Texture::Create(engine::Image(1, 1, textureColorVal));
    SetTexture(_ownTexture);
}

void TarrowCameraFade::OnEnable() {
    engine::ImmediatePass::Drawing().Add(this, &TarrowCameraFade::Draw);
}

void TarrowCameraFade::OnDisable() {
    engine::ImmediatePass::Drawing().Remove(this, &TarrowCameraFade::Draw);
}

void TarrowCameraFade::OnFrame() {
    // Held, since its callback may replace it.
    const auto action = fadeAction;
    action->enabled ? action->Update(engine::Time::Delta()) : SetEnabled(false);
}

void TarrowCameraFade::Draw(engine::ImmediatePass& pass) {
    const engine::Rect guiRect = engine::Rect::FromCorners({}, guiSize.value_or(engine::Screen::Size()));
    pass.DrawTexture(guiRect, fadeAction->texture, guiColor.WithAlpha(fadeAction->alpha));
}
