/*
 * Switches the loading object, the label's colour and the button's response to clicks together.
 */
#include "game/ui/small/ButtonProcess.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(ButtonProcess);

void ButtonProcess::Reflect(engine::Type<ButtonProcess>& type) {
    type.Field("_label", &ButtonProcess::_label).Field("_loading", &ButtonProcess::_loading);
    type.Field("_idleLabelColor", &ButtonProcess::_idleLabelColor);
    type.Field("_processingLabelColor", &ButtonProcess::_processingLabelColor);
    type.Method("SetProcessing", &ButtonProcess::SetProcessing);
}

void ButtonProcess::SetProcessing(bool processing) {
    // The looks have their own method because OnWake sets only them, leaving whether the button
    // can be clicked as it was authored.
    ShowProcessing(processing);
    GetComponent<engine::Button>()->SetInteractable(!processing);
}

void ButtonProcess::ShowProcessing(bool processing) {
    _loading->SetActive(processing);
    _label->SetColor(processing ? _processingLabelColor : _idleLabelColor);
}
