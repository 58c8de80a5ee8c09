/*
 * Declares the name popup, which is a window and a NameEditor at once: the window side supplies
 * enabling and frames, the editor side calls the protected hooks during a change.
 */
#pragma once

#include "engine/widgets/toolkit/TextInput.h"
#include "game/ui/bars/NameEditor.h"
#include "game/ui/windows/PopupWindow.h"

namespace Menu {

/// Lets the player type a new nickname.
class PlayerNamePopup : public PopupWindow, public NameEditor {
public:
    static void Reflect(engine::Type<PlayerNamePopup>& type);
    static bool JudgeName(const std::string& name, bool checkSameName);

    const std::string& TypedName() const { return _inputPlayerName->Value(); }
    // Reads the field at the moment of the click, so the name that is checked is the one that is
    // sent.
    void ConfirmTypedName() { OnClickToConfirm(TypedName()); }
    void ShowView();
    /// An empty message hides the warning.
    void ShowWarning(const std::string& warningMessage) override;
    void CloseView() { Dismiss(); }
    void DismissLoading();

protected:
    // Each enabling puts the stored name back into the field, dropping text typed earlier.
    void OnEnable() override { ShowView(); }
    void OnFrame() override;

    bool MaySend(const std::string& name) override;
    void OnSending() override;
    void OnAnswerHeard(bool accepted, const std::string& message) override;
    void OnAnswered(bool accepted, const std::string& message) override;

private:
    engine::Routine DelayTip();

    engine::Ref<engine::TextInput> _inputPlayerName;
    engine::Ref<engine::Label> _labelWarning;
};

}  // namespace Menu
