/*
 * Fills the lobby's season reward tab, its rows and the popup for a paid world rank reward. Waking
 * builds the rows from the reward table, using the weapon or the plain template, and enabling the
 * tab requests the world ranking. The reply then places the rows again, fills in their rewards and
 * gives the leading ones their players. Row and popup each keep their own copy of the reward data,
 * which a later click or refresh reads. The ChangePlayerCountyAC event refreshes just the player's
 * own label, while the time left is rewritten frame by frame.
 */
#include "game/arena/lobby/PVPRewardContent.h"

#include <fmt/format.h>

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Grid.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/arena/PVPDataManager.h"
#include "game/arena/lobby/PVPReady.h"
#include "game/arena/widgets/PVPPlayerInfoLabel.h"
#include "game/content/weapons/WeaponData.h"
#include "game/menus/arsenal/Arsenal.h"
#include "game/menus/arsenal/stand/WeaponShowContent.h"
#include "game/ui/windows/Control.h"
#include "game/ui/windows/PanelControl.h"

REGISTER_TYPE(PVPRewardInfoLabel);
REGISTER_TYPE(PVPRewardContent);
REGISTER_TYPE(Menu::PVPWorldRankRewardPopup);

void PVPRewardInfoLabel::Reflect(engine::Type<PVPRewardInfoLabel>& type) {
    type.Field("_rankNum", &PVPRewardInfoLabel::_rankNum)
        .Field("_rewardDiamonds", &PVPRewardInfoLabel::_rewardDiamonds)
        .Field("_rewardDiamondsNum", &PVPRewardInfoLabel::_rewardDiamondsNum)
        .Field("_rewardCoins", &PVPRewardInfoLabel::_rewardCoins)
        .Field("_rewardCoinsNum", &PVPRewardInfoLabel::_rewardCoinsNum)
        .Field("_playerInfo", &PVPRewardInfoLabel::_playerInfo)
        .Field("_playerInfoShow", &PVPRewardInfoLabel::_playerInfoShow)
        .Field("_weaponShowContent", &PVPRewardInfoLabel::_weaponShowContent);
    type.Method("OnClickToWeapon", &PVPRewardInfoLabel::OnClickToWeapon);
}

void PVPRewardInfoLabel::RefreshRewardInfo(const CountryManager::RankRewardData& data) {
    _rewardData = data;
    if (_rankNum) {
        // A band of one rank shows the bare number, and an upper bound of -1 marks a band with no
        // lower end. So 1 to 1 gives "1", 101 to -1 formats 101 alone, and 4 to 10 formats both
        // ends.
        if (data._rankMin == data._rankMax) {
            _rankNum->SetText(std::to_string(data._rankMin));
        } else if (data._rankMax == -1) {
            _rankNum->SetText(engine::Localization::Format("RewardRankRangeOut", data._rankMin));
        } else {
            _rankNum->Object().SetActive(true);
            _rankNum->SetText(engine::Localization::Format("RewardRankRange", data._rankMin, data._rankMax));
        }
    }
    const int hard = data.RewardHardAmount(), soft = data.RewardSoftAmount();
    if (_rewardDiamonds) _rewardDiamonds->SetActive(hard != 0);
    if (_rewardDiamondsNum) _rewardDiamondsNum->SetText(engine::Localization::Format("HardCurrency", hard));
    if (_rewardCoins) _rewardCoins->SetActive(soft != 0);
    if (_rewardCoinsNum) _rewardCoinsNum->SetText(engine::Localization::Format("SoftCurrency", soft));
    // A band without a weapon leaves the weapon display as it was; such rows are built from the
    // other template.
    if (data._rewardWeaponData && _weaponShowContent) _weaponShowContent->RefreshWeapon(data._rewardWeaponData);
}

void PVPRewardInfoLabel::RefreshPlayer(const PVPUser* pvpUser) {
    // The container is switched off when there is no player, because the label inside is then not
    // refreshed and would keep its former content.
    if (_playerInfoShow) _playerInfoShow->SetActive(pvpUser != nullptr);
    if (pvpUser && _playerInfo) _playerInfo->RefreshPlayerInfo(*pvpUser);
}

void PVPRewardInfoLabel::OnClickToWeapon() {
    // The data is empty until RefreshRewardInfo has run, so an earlier click does nothing, and
    // neither does a click on a band without a weapon.
    if (!_rewardData || !_rewardData->_rewardWeaponData) return;
    const auto weapon = _rewardData->_rewardWeaponData;
    const auto control = Menu::Control::Instance();
    if (!control) return;
    // The arsenal screen is opened first and then steered to the weapon: the special flag and
    // category that it belongs to, then the weapon itself.
    control->ShowScreen(control->ArsenalScreen());
    if (const auto arsenal = control->ArsenalWindow()) {
        arsenal->SetShowSpecial(weapon->IsSpecial());
        arsenal->SetSelectedCategory(weapon->WeaponCategory());
        arsenal->SetSelectedWeapon(weapon);
        arsenal->SetBeEnterByPVP(true);
    }
    // The lobby is dismissed last, and also when the arsenal window could not be had, since the
    // screen has been switched by then.
    if (const auto panels = PanelControl::Instance(); panels && panels->_pvpReady) panels->_pvpReady->Dismiss();
}

void PVPRewardContent::Reflect(engine::Type<PVPRewardContent>& type) {
    type.Field("_pvpStartTimeTip", &PVPRewardContent::_pvpStartTimeTip)
        .Field("_rewardContentParent", &PVPRewardContent::_rewardContentParent)
        .Field("_rewardInfoLabelByWeapon", &PVPRewardContent::_rewardInfoLabelByWeapon)
        .Field("_rewardInfoLabelByNomal", &PVPRewardContent::_rewardInfoLabelByNomal)
        .Field("_selfInfoLabel", &PVPRewardContent::_selfInfoLabel)
        .Field("_initRankItemLocalPos", &PVPRewardContent::_initRankItemLocalPos)
        .Field("_rewardInfoLabelByWeaponSize", &PVPRewardContent::_rewardInfoLabelByWeaponSize)
        .Field("_initRankItemNomalOffest", &PVPRewardContent::_initRankItemNomalOffest)
        .Field("_rewardInfoLabelByNomalSize", &PVPRewardContent::_rewardInfoLabelByNomalSize);
}

void PVPRewardContent::OnWake() {
    _rewardInfoLabelList.clear();
    InitRewardDataLabels();
    // Paired with the RemoveAll in OnDestroy; without it the event would go on calling a destroyed
    // tab.
    PVPDataManager::Instance()->ChangePlayerCountyAC.Add(this, &PVPRewardContent::RefreshPlayer);
}

void PVPRewardContent::OnDestroy() {
    // The manager may already be gone when the tab is destroyed, hence the null test that OnWake
    // does without.
    if (const auto arena = PVPDataManager::Instance()) arena->ChangePlayerCountyAC.RemoveAll(this);
}

void PVPRewardContent::Place(PVPRewardInfoLabel& row, size_t i, bool byWeapon) const {
    // The index counts rows of both kinds but is multiplied by the height of this row's own kind,
    // so the plain rows' offset has to make up the difference. With weapon rows 120 high at
    // indexes 0 to 2 and plain rows 80 high, row 3 steps down 240 while the rows above fill 360;
    // an offset of -120 in y closes that gap.
    const float step =
        static_cast<float>(i) * (byWeapon ? _rewardInfoLabelByWeaponSize.y : _rewardInfoLabelByNomalSize.y);
    const engine::Vector3 from = byWeapon ? _initRankItemLocalPos : _initRankItemLocalPos + _initRankItemNomalOffest;
    row.Object().SetLocalPose(from - engine::Vector3(0, step, 0), engine::Quaternion(1, 0, 0, 0), engine::Vector3(1));
}

void PVPRewardContent::InitRewardDataLabels() {
    const auto& table = CountryManager::Instance()->rankRewardDataList;
    for (size_t i = 0; i < table.size(); ++i) {
        // The same test picks the template here and the spacing in RefreshRewardDatas, so the two
        // must stay in step.
        const bool byWeapon = table[i]._rewardWeaponData != nullptr;
        const auto& source = byWeapon ? _rewardInfoLabelByWeapon : _rewardInfoLabelByNomal;
        if (!source) continue;
        const auto row = engine::Instantiate(source, _rewardContentParent.Get());
        // A copy takes over the template's active state, so it is switched on explicitly and the
        // template itself may stay hidden.
        row->Object().SetActive(true);
        Place(*row, i, byWeapon);
        _rewardInfoLabelList.push_back(row);
    }
}

void PVPRewardContent::OnEnable() {
    GetWorldRankPlayers();
}

void PVPRewardContent::GetWorldRankPlayers() {
    WorldRankPlayerList.clear();
    PVPDataManager::Instance()->GetPVPRankList({this, [this](const std::vector<PVPUser>& users) {
                                                    // The reply can come after the tab was hidden; it is
                                                    // dropped then, and the next OnEnable asks again.
                                                    if (!Object().IsActiveInHierarchy()) return;
                                                    WorldRankPlayerList = users;
                                                    RefreshRewardDatas();
                                                }});
}

void PVPRewardContent::RefreshRewardDatas() {
    // Covers a reward table that was still empty when the tab woke: the rows are built now
    // instead.
    if (_rewardInfoLabelList.empty()) InitRewardDataLabels();
    const auto& table = CountryManager::Instance()->rankRewardDataList;
    // Rows and table entries are paired by index, and the loop stops at the shorter of the two, so
    // a table that has changed its length since the rows were built is not read past its end.
    for (size_t i = 0; i < _rewardInfoLabelList.size() && i < table.size(); ++i) {
        const auto& row = _rewardInfoLabelList[i];
        Place(*row, i, table[i]._rewardWeaponData != nullptr);
        row->RefreshRewardInfo(table[i]);
        // Needs both a leading row and a ranked player for it. With two players in the ranking,
        // rows 0 and 1 show them, row 2 gets null and hides its player, and so do the rows from 3
        // on.
        const bool withPlayer = i < kRowsWithPlayers && i < WorldRankPlayerList.size();
        row->RefreshPlayer(withPlayer ? &WorldRankPlayerList[i] : nullptr);
    }
    RefreshPlayer();
}

void PVPRewardContent::RefreshPlayer() {
    if (_selfInfoLabel) _selfInfoLabel->RefreshPlayerInfo(false);
}

void PVPRewardContent::RefreshStartTime() {
    if (!_pvpStartTimeTip) return;
    const auto left = PVPDataManager::Instance()->GetPVPEndTime();
    _pvpStartTimeTip->SetText(engine::Localization::Format("WorldPVPRewardTimeTip", Utils::FormatTimeSpanByPVP(left)));
}

namespace Menu {

void PVPWorldRankRewardPopup::Reflect(engine::Type<PVPWorldRankRewardPopup>& type) {
    type.Base<PopupWindow>()
        .Field("_rewardTip", &PVPWorldRankRewardPopup::_rewardTip)
        .Field("_rewardUIGrid", &PVPWorldRankRewardPopup::_rewardUIGrid)
        .Field("_rewardHard", &PVPWorldRankRewardPopup::_rewardHard)
        .Field("_rewardHardAmount", &PVPWorldRankRewardPopup::_rewardHardAmount)
        .Field("_rewardSoft", &PVPWorldRankRewardPopup::_rewardSoft)
        .Field("_rewardSoftAmount", &PVPWorldRankRewardPopup::_rewardSoftAmount);
}

void PVPWorldRankRewardPopup::Show(const CountryManager::RankRewardData& datas) {
    // The data is stored before the window opens and before Refresh, which takes the amounts from
    // this member.
    _rewardData = datas;
    PopupWindow::Show();
    Refresh();
}

void PVPWorldRankRewardPopup::Refresh() {
    // The rank comes from the manager and not from the stored reward, so it is the manager's value
    // at the time of the refresh.
    const int rank = PVPDataManager::Instance()->WorldRankRewardIndex();
    if (_rewardTip) _rewardTip->SetText(engine::Localization::Format("WorldRankRewardTip", rank));
    const int hard = _rewardData.RewardHardAmount(), soft = _rewardData.RewardSoftAmount();
    if (_rewardHard) _rewardHard->SetActive(hard != 0);
    if (_rewardHardAmount) _rewardHardAmount->SetText(fmt::format("X{}", hard));
    if (_rewardSoft) _rewardSoft->SetActive(soft != 0);
    if (_rewardSoftAmount) _rewardSoftAmount->SetText(fmt::format("X{}", soft));
    // The grid is laid out last, once both reward entries have been switched on or off.
    if (_rewardUIGrid) _rewardUIGrid->Reposition();
}

}  // namespace Menu
