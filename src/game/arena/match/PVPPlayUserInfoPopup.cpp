/*
 * Draws the ranking of an arena match and doubles as the form shown while the player waits to
 * relive. The content asks the level controller for the sorted fighters and fills one row for
 * each, both when the popup refreshes and when the controller raises ScoreChange. In relive form a
 * routine counts down and closes the popup, while a purchase closes it and asks the controller for
 * the relive. The countdown itself relives nobody.
 */
#include "game/arena/match/PVPPlayUserInfoPopup.h"

#include <fmt/format.h>

#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Button.h"
#include "engine/widgets/toolkit/Grid.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/app/App.h"
#include "game/arena/match/PVPKiller.h"
#include "game/arena/match/PVPLevelController.h"
#include "game/arena/match/PVPPlayer.h"
#include "game/arena/widgets/PVPPlayerInfoLabel.h"
#include "game/arena/widgets/RowList.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/store/buy/BuyPanel.h"
#include "game/ui/bars/TipsManager.h"

REGISTER_TYPE(PVPPlayUserInfoLabel);
REGISTER_TYPE(PVPPlayUserInfoContent);
REGISTER_TYPE(Menu::PVPPlayUserInfoPopup);

void PVPPlayUserInfoLabel::Reflect(engine::Type<PVPPlayUserInfoLabel>& type) {
    type.Field("_rankIndex", &PVPPlayUserInfoLabel::_rankIndex)
        .Field("_playerInfoLabel", &PVPPlayUserInfoLabel::_playerInfoLabel)
        .Field("_playerHP", &PVPPlayUserInfoLabel::_playerHP)
        .Field("_killCountTip", &PVPPlayUserInfoLabel::_killCountTip)
        .Field("_playScore", &PVPPlayUserInfoLabel::_playScore)
        .Field("_weaponTexture", &PVPPlayUserInfoLabel::_weaponTexture)
        .Field("_selfShow", &PVPPlayUserInfoLabel::_selfShow)
        .Field("_nomalColor", &PVPPlayUserInfoLabel::_nomalColor)
        .Field("_selfColor", &PVPPlayUserInfoLabel::_selfColor)
        .Field("_labelList", &PVPPlayUserInfoLabel::_labelList);
}

void PVPPlayUserInfoLabel::Refresh(int index, PVPManBase* pvpMan) {
    // At most one of the two casts is expected to succeed, and it picks the source of each value
    // below. A fighter that is neither shows a health of 0 and keeps the row's previous info and
    // weapon picture.
    const auto player = engine::Ref<PVPManBase>(pvpMan).As<PVPPlayer>();
    const auto opponent = engine::Ref<PVPManBase>(pvpMan).As<PVPKiller>();
    for (const auto& label : _labelList) {
        if (label) label->SetColor(player ? _selfColor : _nomalColor);
    }
    if (_rankIndex) _rankIndex->SetText(std::to_string(index));
    if (_playerHP) {
        // Both sides show full health, not what is left: _hp is the value the player's _curHp is
        // reset to.
        const float health = player ? player->_hp : opponent ? opponent->MaxHP() : 0.0f;
        _playerHP->SetText(fmt::format("{}", health));
    }
    if (_selfShow) _selfShow->SetActive(player != nullptr);
    if (_playerInfoLabel) {
        if (player) {
            _playerInfoLabel->RefreshPlayerInfo(false);
        } else if (opponent) {
            _playerInfoLabel->RefreshPlayerInfo(opponent->KillerInfo());
        }
    }
    // Kills come first, padded to two digits: 3 kills and 12 deaths read 03/12.
    if (_killCountTip) _killCountTip->SetText(fmt::format("{:02}/{:02}", pvpMan->killNum, pvpMan->deadNum));
    if (_playScore) _playScore->SetText(fmt::format("{}", pvpMan->score));
    if (_weaponTexture) {
        const auto& user = *App::User();
        const auto weapon = player     ? user.SelectedWeapon()
                            : opponent ? user.GetWeaponData(opponent->KillerInfo().weapon)
                                       : nullptr;
        if (weapon) _weaponTexture->SetMainTexture(weapon->WeaponBook());
    }
}

void PVPPlayUserInfoContent::Reflect(engine::Type<PVPPlayUserInfoContent>& type) {
    type.Field("_userInfoGrid", &PVPPlayUserInfoContent::_userInfoGrid)
        .Field("_userInfoLabels", &PVPPlayUserInfoContent::_userInfoLabels);
}

void PVPPlayUserInfoContent::OnWake() {
    // Subscribing needs the level controller to exist already; if it does not, the rows change
    // only when someone calls Refresh.
    if (const auto match = PVPLevelController::Instance())
        match->ScoreChange.Add(this, &PVPPlayUserInfoContent::Refresh);
}

void PVPPlayUserInfoContent::OnDestroy() {
    // The event holds this object as its target, so the subscription has to end with it. Once the
    // controller is gone there is no event left to leave.
    if (const auto match = PVPLevelController::Instance())
        match->ScoreChange.Remove(this, &PVPPlayUserInfoContent::Refresh);
}

void PVPPlayUserInfoContent::Refresh() {
    const auto match = PVPLevelController::Instance();
    if (!match || _userInfoLabels.empty()) return;
    const auto sorted = match->GetSortedList();
    for (size_t i = 0; i < sorted.size(); ++i) {
        const auto row = PVPRows::Take(_userInfoLabels, i);
        row->Object().SetActive(true);
        // Places count from 1 while the list counts from 0.
        row->Refresh(static_cast<int>(i) + 1, sorted[i]);
    }
    if (_userInfoGrid) _userInfoGrid->Reposition();
}

void PVPPlayUserInfoContent::Hide() {
    for (const auto& row : _userInfoLabels) row->Object().SetActive(false);
}

namespace Menu {

void PVPPlayUserInfoPopup::Reflect(engine::Type<PVPPlayUserInfoPopup>& type) {
    type.Base<PopupWindow>()
        .Field("_titleByScore", &PVPPlayUserInfoPopup::_titleByScore)
        .Field("_dismissBtn", &PVPPlayUserInfoPopup::_dismissBtn)
        .Field("_titleByRelive", &PVPPlayUserInfoPopup::_titleByRelive)
        .Field("_reliveBG", &PVPPlayUserInfoPopup::_reliveBG)
        .Field("_reliveDownTimeLabel", &PVPPlayUserInfoPopup::_reliveDownTimeLabel)
        .Field("_btnRelive", &PVPPlayUserInfoPopup::_btnRelive)
        .Field("_buyPanel", &PVPPlayUserInfoPopup::_buyPanel)
        .Field("_userInfoContent", &PVPPlayUserInfoPopup::_userInfoContent);
    type.Method("OnClickToRelive", &PVPPlayUserInfoPopup::OnClickToRelive);
}

void PVPPlayUserInfoPopup::Show(bool beRelive, float reliveDownTime) {
    // The mode has to be set before Refresh, which chooses the visible parts by it.
    beRelivePop = beRelive;
    _reliveDownTime = reliveDownTime;
    PopupWindow::Show();
    Refresh();
    if (beRelivePop) {
        // Two running countdowns would both subtract from _reliveDownTime and close the form
        // early, so the earlier one ends first.
        _countdown.Stop();
        _countdown = StartRoutine(DelayFreeRelive());
        if (_reliveDownTimeLabel) _reliveDownTimeLabel->SetText(fmt::format("{}", reliveDownTime));
    }
}

void PVPPlayUserInfoPopup::Refresh() {
    if (_titleByScore) _titleByScore->SetActive(!beRelivePop);
    for (const auto& part : {_titleByRelive, _btnRelive, _reliveBG}) {
        if (part) part->SetActive(beRelivePop);
    }
    // The relive form cannot be dismissed with this button; it closes when the countdown ends or a
    // purchase succeeds.
    if (_dismissBtn) _dismissBtn->SetEnabled(!beRelivePop);
    if (_userInfoContent) _userInfoContent->Refresh();
}

engine::Routine PVPPlayUserInfoPopup::DelayFreeRelive() {
    // This first pause runs on real time, while the countdown after it follows the frame delta.
    AWAIT(engine::RealSeconds(0.3f));
    while (_reliveDownTime >= 0) {
        _reliveDownTime -= engine::Time::Delta();
        // Cutting off the fraction and adding 1 rounds up for the player: 4.98 shows 5 and 0.4
        // shows 1. The last pass, slightly below zero, also cuts to 0 and shows 1, so the label
        // does not reach 0 here.
        if (_reliveDownTimeLabel) _reliveDownTimeLabel->SetText(std::to_string(static_cast<int>(_reliveDownTime) + 1));
        AWAIT(engine::NextFrame());
    }
    Dismiss();
    if (_reliveBG) _reliveBG->SetActive(false);
}

void PVPPlayUserInfoPopup::OnClickToRelive() {
    // Too little currency is answered with a tip before the buy panel is involved; exactly 50 is
    // enough.
    if (App::User()->HardCurrency() < kReliveHardCurrency) {
        TipsManager::ShowTips(engine::Localization::Get("PVPPlayerReliveFailTip"));
        return;
    }
    // Once the free relive has come, a purchase would buy nothing.
    const auto match = PVPLevelController::Instance();
    if (!match || !match->IsPlayerWaitingToRelive() || !_buyPanel) return;
    // The relive waits for the purchase result. Any result other than success leaves the form open
    // and its countdown running.
    _buyPanel->BuyAny({this, [this](Store::BuyResult result) {
                           if (result == Store::BuyResult::Succeeded) DoRelive();
                       }});
}

void PVPPlayUserInfoPopup::DoRelive() {
    Dismiss();
    if (const auto match = PVPLevelController::Instance()) match->PlayerRelive();
}

}  // namespace Menu
