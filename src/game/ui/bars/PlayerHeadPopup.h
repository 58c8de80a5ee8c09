#pragma once

#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/ProgressBar.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "engine/widgets/toolkit/Toggle.h"
#include "game/ui/windows/PopupWindow.h"

namespace Menu {

/// Shows the player's level and nickname, and lets them choose a head picture, which is stored on confirming.
class PlayerHeadPopup : public PopupWindow {
public:
    static void Reflect(engine::Type<PlayerHeadPopup>& type);

    void ToggleChangeValue();
    void OnClickToConfirm();
    void OnClickToChangeName();
    void UpdateUI();

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::TextureWidget> _playerHeadIcon;
    engine::Ref<engine::Label> _playerName, _lvLabel, _lvProgressVale;
    engine::Ref<engine::ProgressBar> _lvPprogress;
    /// One for each of the application's head pictures.
    std::vector<engine::Ref<engine::Toggle>> _selectHeadIcons;
    int headIconIndex = 0;
};

}  // namespace Menu
