/*
 * Shows a network message and runs a stored callback after the base class has handled the
 * dismissal. Each Show with a message replaces the callback, so leaving it out clears the one from
 * before.
 */
#include "game/arena/lobby/NetworkingTipPopup.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"

REGISTER_TYPE(Menu::NetworkingTipPopup);

namespace Menu {

void NetworkingTipPopup::Reflect(engine::Type<NetworkingTipPopup>& type) {
    type.Base<PopupWindow>().Field("_messageLabel", &NetworkingTipPopup::_messageLabel);
}

void NetworkingTipPopup::Show(const std::string& message, engine::Callback<> callback) {
    _dismissed = std::move(callback);
    PopupWindow::Show();
    if (_messageLabel) _messageLabel->SetText(message);
}

void NetworkingTipPopup::Dismiss() {
    PopupWindow::Dismiss();
    if (_dismissed) _dismissed();
}

}  // namespace Menu
