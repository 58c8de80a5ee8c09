#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "game/ui/windows/PopupWindow.h"

namespace engine {
class TextFace;
}

namespace Menu {

/// Asks the player to rate the game, and remembers whether they agreed.
class RatingPopup : public PopupWindow {
public:
    static void Reflect(engine::Type<RatingPopup>& type);

    engine::Event<> AcceptPressed;

    using PopupWindow::Show;
    void Show(const std::string& title, const std::string& note, const std::string& accept, const std::string& decline);
    bool Result() const { return _result; }
    /// Run once, when it closes next.
    void SetDismissed(engine::Callback<> dismissed) { _dismissed = std::move(dismissed); }

    void OnAccept();
    void OnCancel();
    /// Opens the game's store page; that counts as agreeing.
    void OnClickToAccept();
    void OnClickToAdvice();

protected:
    void OnDisable() override;

private:
    engine::Ref<engine::TextFace> _itemTitleLabel;
    engine::Ref<engine::TextFace> _itemNoteLabel;
    engine::Ref<engine::TextFace> _accept;
    engine::Ref<engine::TextFace> _decline;
    bool _result = false;
    engine::Callback<> _dismissed;
};

}  // namespace Menu
