#pragma once

#include "engine/core/Callback.h"
#include "game/ui/windows/PopupWindow.h"

namespace engine {
class Label;
}

namespace Menu {

/// A message about the network, with something to do once it is dismissed.
class NetworkingTipPopup : public PopupWindow {
public:
    static void Reflect(engine::Type<NetworkingTipPopup>& type);

    using PopupWindow::Show;
    void Show(const std::string& message, engine::Callback<> callback = {});
    void Dismiss() override;

private:
    engine::Ref<engine::Label> _messageLabel;
    engine::Callback<> _dismissed;
};

}  // namespace Menu
