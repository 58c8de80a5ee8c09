#pragma once

#include "game/ui/bars/PlayerNamePopup.h"
#include "game/ui/windows/Control.h"
#include "game/ui/windows/LoadingPopup.h"

namespace Menu {

/// Changes the nickname with a name popup as its view. It makes no network check, and locks the input while it waits.
class PlayerNameController : public engine::Component, public NameEditor {
public:
    static void Reflect(engine::Type<PlayerNameController>& type);
    static bool JudgeName(const std::string& name, bool checkSameName);

    void CloseView();
    void CloseTournamentView();

protected:
    void OnEnable() override;
    void OnFrame() override { ShowPlaceholderFor(_view->TypedName()); }

    void ShowWarning(const std::string& warningMessage) override { _view->ShowWarning(warningMessage); }
    void OnSending() override;
    void OnAnswered(bool accepted, const std::string& message) override;

private:
    engine::Ref<PlayerNamePopup> _view;
    engine::Ref<LoadingPopup> _loadingView;
    engine::Ref<Control> _control;
};

}  // namespace Menu
