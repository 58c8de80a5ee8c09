/*
 * Instantiates the "SDK/CurrencyConfirm" prefab, fills in its message and passes the player's
 * answer to the callback given to Show. While the component is enabled, the input device is told
 * that the game is covered; OnDisable takes that back, also when Answer destroys the dialog.
 */
#include "game/sdk/bridge/CurrencyConfirmDialog.h"

#include "engine/input/InputDevice.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/core/TextFace.h"

REGISTER_TYPE(CurrencyConfirmDialog);

void CurrencyConfirmDialog::Reflect(engine::Type<CurrencyConfirmDialog>& type) {
    type.Field("_message", &CurrencyConfirmDialog::_message).Method("Answer", &CurrencyConfirmDialog::Answer);
}

void CurrencyConfirmDialog::Show(const std::string& message, BoolCallback callback) {
    const auto dialog = engine::Instantiate(engine::Resources::Load<CurrencyConfirmDialog>("SDK/CurrencyConfirm"));
    dialog->Object().MakePersistent();
    dialog->_message->SetText(message);
    dialog->_callback = std::move(callback);
}

void CurrencyConfirmDialog::Answer(bool confirmed) {
    engine::Destroy(&Object());
    // Takes the callback out of the member before running it, so the dialog no longer holds it if
    // the call leads back here.
    std::exchange(_callback, {})(confirmed);
}

void CurrencyConfirmDialog::OnEnable() {
    engine::InputDevice::Current().CoverGame(true);
}

void CurrencyConfirmDialog::OnDisable() {
    engine::InputDevice::Current().CoverGame(false);
}
