/*
 * Goes through the controls below uiRoot, inactive ones included, and writes one shared setting to
 * them. Each method does its work once, when called, so controls added later keep their own
 * settings until the next call. uiRoot has to be set before either is used.
 */
#include "game/ui/small/ChangeButtonAudioClip.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ClickSound.h"
#include "engine/widgets/toolkit/Button.h"
#include "engine/widgets/toolkit/Toggle.h"

REGISTER_TYPE(ChangeButtonAudioClip);

void ChangeButtonAudioClip::Reflect(engine::Type<ChangeButtonAudioClip>& type) {
    type.Field("uiRoot", &ChangeButtonAudioClip::uiRoot).Field("clickColor", &ChangeButtonAudioClip::clickColor);
    type.Field("buttonAC", &ChangeButtonAudioClip::buttonAC);
    type.Method("ChangeAC", &ChangeButtonAudioClip::ChangeAC);
    type.Method("ChangePressColor", &ChangeButtonAudioClip::ChangePressColor);
}

void ChangeButtonAudioClip::ChangeAC() {
    for (const auto& button : uiRoot->GetComponentsInChildren<engine::Button>(engine::Inactive::Include))
        GiveSound(button->Object());
    // An object with both a button and a toggle is visited twice, which only sets the same clip
    // again.
    for (const auto& toggle : uiRoot->GetComponentsInChildren<engine::Toggle>(engine::Inactive::Include))
        GiveSound(toggle->Object());
}

void ChangeButtonAudioClip::ChangePressColor() {
    for (const auto& button : uiRoot->GetComponentsInChildren<engine::Button>(engine::Inactive::Include)) {
        button->SetPressedColor(clickColor);
        // The looks multiply the target's own colour, so a button's default look is white.
        button->SetHoverColor(engine::Color::White());
    }
}

void ChangeButtonAudioClip::GiveSound(engine::SceneObject& control) const {
    // A click sound that is already there gets the new clip, so repeated calls do not pile up
    // components.
    const auto sound = control.GetComponent<engine::ClickSound>();
    (sound ? sound : control.AddComponent<engine::ClickSound>())->SetClip(buttonAC);
}
