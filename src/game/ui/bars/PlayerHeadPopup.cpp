/*
 * Lets the player pick a head picture and shows level, experience and nickname beside it. The pick
 * lives in headIconIndex while the popup is open and reaches the TournamentManager on confirming.
 * Changes of the stored picture or name come back as events that call UpdateUI.
 */
#include "game/ui/bars/PlayerHeadPopup.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/events/tournament/TournamentManager.h"
#include "game/ui/bars/PlayerNamePopup.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

REGISTER_TYPE(PlayerHeadPopup);

void PlayerHeadPopup::Reflect(engine::Type<PlayerHeadPopup>& type) {
    type.Base<PopupWindow>();
    type.Field("_playerHeadIcon", &PlayerHeadPopup::_playerHeadIcon);
    type.Field("_playerName", &PlayerHeadPopup::_playerName);
    type.Field("_lvLabel", &PlayerHeadPopup::_lvLabel).Field("_lvPprogress", &PlayerHeadPopup::_lvPprogress);
    type.Field("_lvProgressVale", &PlayerHeadPopup::_lvProgressVale);
    type.Field("_selectHeadIcons", &PlayerHeadPopup::_selectHeadIcons);
    type.Method("ToggleChangeValue", &PlayerHeadPopup::ToggleChangeValue);
    type.Method("OnClickToConfirm", &PlayerHeadPopup::OnClickToConfirm);
    type.Method("OnClickToChangeName", &PlayerHeadPopup::OnClickToChangeName);
}

void PlayerHeadPopup::ToggleChangeValue() {
    const auto changed = std::ranges::find(_selectHeadIcons, engine::Toggle::Current());
    // A toggle that is switching off, or one outside the list, leaves the pick as it is.
    if (changed != _selectHeadIcons.end() && (*changed)->Value()) {
        headIconIndex = static_cast<int>(changed - _selectHeadIcons.begin());
    }
    UpdateUI();
}

void PlayerHeadPopup::OnClickToConfirm() {
    TournamentManager& player = *App::GetTournamentManager();
    // An unchanged pick is not stored again.
    if (headIconIndex != player.HeadIconIndex()) player.SetHeadIconIndex(headIconIndex);
    Dismiss();
}

void PlayerHeadPopup::OnClickToChangeName() {
    PanelControl::Instance()->_playerName->Show();
}

void PlayerHeadPopup::UpdateUI() {
    constexpr int BigPicture = 1;
    // The subscriptions made in OnWake can fire while the popup is hidden. Skipping those is fine
    // because OnEnable refreshes it.
    if (!Object().IsActiveInHierarchy()) return;
    const TournamentManager& player = *App::GetTournamentManager();
    const UserSelf::Profile& user = *App::User();
    // This is the stored picture; an unconfirmed pick shows in the toggles alone.
    _playerHeadIcon->SetMainTexture(App::GetHeadIcon(player.HeadIconIndex(), BigPicture));
    _lvLabel->SetText(engine::Localization::Format("XPLevel", user.XPLevel()));
    // The cast comes before the division: 30 of 120 points give 0.25, where whole numbers would
    // give 0.
    _lvPprogress->SetValue(static_cast<float>(user.XP()) / user.XPToNextLevel());
    _lvProgressVale->SetText(fmt::format("{}/{}", user.XP(), user.XPToNextLevel()));
    _playerName->SetText(player.PlayerName());
    for (int i = 0; i < std::ssize(_selectHeadIcons); ++i) _selectHeadIcons[i]->SetValue(i == headIconIndex);
}

void PlayerHeadPopup::OnWake() {
    PopupWindow::OnWake();
    // Takes whatever arguments the two events pass and drops them, so one handler serves both.
    const auto refresh = [this](auto&&...) { UpdateUI(); };
    App::GetTournamentManager()->OnPlayerHeadChanged.Add(this, refresh);
    App::GetTournamentManager()->OnPlayerNameChanged.Add(this, refresh);
}

void PlayerHeadPopup::OnEnable() {
    // Starts from the stored picture, which discards a pick that was left unconfirmed.
    headIconIndex = App::GetTournamentManager()->HeadIconIndex();
    UpdateUI();
}

}  // namespace Menu
