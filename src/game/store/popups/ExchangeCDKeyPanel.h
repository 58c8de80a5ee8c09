#pragma once

#include <string>

#include "game/ui/windows/PopupWindow.h"

namespace engine {
class Label;
class TextInput;
}  // namespace engine

namespace Menu {

/// Where the player types a gift code.
class ExchangeCDKeyPanel : public PopupWindow {
public:
    static void Reflect(engine::Type<ExchangeCDKeyPanel>& type);

    void OnClickToConfirm();
    /// Shows the hint while nothing is typed.
    void ShowView();
    /// Empties the input; for the button that opens the panel.
    void ClearInput();

private:
    void OnAnswered(bool success, const std::string& answer);

    engine::Ref<engine::TextInput> _cdKeyLabel;
    engine::Ref<engine::Label> _remindLabel;
};

}  // namespace Menu
