/*
 * Runs the arena lobby: its three tabs, the player and weapon panel, the start of a match, and the
 * popups shown on entering. OnEnable resets the lobby to the grade tab, fills the panel and starts
 * EnterControl, which shows the grade change, the grade reward and the world rank reward one after
 * another. UpdatePlayerInfo also runs on events for weapon, country and finished downloads,
 * subscribed in OnWake and released in OnDestroy. The active state of _pvpMatch is the only record
 * that a match is starting.
 */
#include "game/arena/lobby/PVPReady.h"

#include <fmt/format.h>

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/app/App.h"
#include "game/arena/CountryManager.h"
#include "game/arena/PVPDataManager.h"
#include "game/arena/lobby/NotEnoughPVPEnergy.h"
#include "game/arena/lobby/PVPCountryFlag.h"
#include "game/arena/lobby/PVPGradePopups.h"
#include "game/arena/lobby/PVPLevelInfoPopup.h"
#include "game/arena/lobby/PVPRankGradeArnea.h"
#include "game/arena/lobby/PVPRewardContent.h"
#include "game/arena/lobby/PVPWorldRankShow.h"
#include "game/content/levels/RegionData.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/downloads/WeaponDownloadStatus.h"
#include "game/menus/arsenal/Upgrades.h"
#include "game/menus/arsenal/stats/WeaponInfo.h"
#include "game/sdk/SDKInit.h"
#include "game/store/thanks/BuyWeaponThanks.h"
#include "game/ui/bars/TopBarUI.h"
#include "game/ui/windows/GetRewardPopup.h"
#include "game/ui/windows/PanelControl.h"
#include "game/ui/windows/WindowManager.h"

REGISTER_TYPE(Menu::PVPReady);

namespace Menu {

namespace {

void SetTopBar(TopBarUI::CurrentTopBarViewState state, int depth, int order) {
    // The view state is set even when no panels or bar exist; depth and order need a live bar.
    TopBarUI::SetViewState(state);
    const auto panels = PanelControl::Instance();
    if (!panels) return;
    if (const auto bar = panels->_topBarUI.Get()) {
        bar->SetDepth(depth);
        bar->SetSortOrders(order);
    }
}

}  // namespace

void PVPReady::Reflect(engine::Type<PVPReady>& type) {
    type.Base<PopupWindow>();
    type.Field("_pvpLevel", &PVPReady::_pvpLevel).Field("_pvpLevelTexture", &PVPReady::_pvpLevelTexture);
    type.Field("_playerNation", &PVPReady::_playerNation).Field("_nationName", &PVPReady::_nationName);
    type.Field("_playerWeaponDamage", &PVPReady::_playerWeaponDamage)
        .Field("_playerWeaponTexture", &PVPReady::_playerWeaponTexture);
    type.Field("_weaponDownloadStatus", &PVPReady::_weaponDownloadStatus).Field("_pvpMatch", &PVPReady::_pvpMatch);
    type.Field("_contentWindowManager", &PVPReady::_contentWindowManager)
        .Field("_arneaWindow", &PVPReady::_arneaWindow)
        .Field("_rankWindow", &PVPReady::_rankWindow)
        .Field("_rewardWindow", &PVPReady::_rewardWindow)
        .Field("_windowShowBtns", &PVPReady::_windowShowBtns)
        .Field("_pvpRankGradeArnea", &PVPReady::_pvpRankGradeArnea)
        .Field("_pvpWorldRankShow", &PVPReady::_pvpWorldRankShow)
        .Field("_pvpRewardContent", &PVPReady::_pvpRewardContent);
    type.Method("OnClickToMatch", &PVPReady::OnClickToMatch)
        .Method("OnClickToWeaponUpgrade", &PVPReady::OnClickToWeaponUpgrade)
        .Method("OnClickToCountryFlag", &PVPReady::OnClickToCountryFlag)
        .Method("OnClickToGradeInfo", &PVPReady::OnClickToGradeInfo)
        .Method("OnClickToLevelInfo", &PVPReady::OnClickToLevelInfo);
}

bool PVPReady::IsMatching() const {
    // Other code reads this too: the grade tab uses it to hide its waiting sign.
    return _pvpMatch && _pvpMatch->IsActiveSelf();
}

void PVPReady::HideMatching() {
    if (_pvpMatch) _pvpMatch->SetActive(false);
}

// Brings the open tab up to date after a score change. Unlike SetShowWindow, it has the grade tab
// request its section anew instead of redrawing the one it holds. Tabs that are not selected are
// left alone.
void PVPReady::UpdateScoreCallBack() {
    switch (_selectWindowShowType) {
        case PVPWindowShowType::竞技场:
            if (_pvpRankGradeArnea) _pvpRankGradeArnea->InitRankGrade();
            break;
        case PVPWindowShowType::全球排行榜:
            if (_pvpWorldRankShow) _pvpWorldRankShow->InitData();
            break;
        case PVPWindowShowType::奖励:
            if (_contentWindowManager) _contentWindowManager->ShowWindows({_rewardWindow});
            if (_pvpRewardContent) _pvpRewardContent->RefreshRewardDatas();
            break;
    }
}

void PVPReady::SetShowWindow(PVPWindowShowType type) {
    // The choice is stored before anything is shown, as UpdateScoreCallBack picks its tab by it.
    _selectWindowShowType = type;
    const auto show = [this](const engine::Ref<Window>& window) {
        if (_contentWindowManager) _contentWindowManager->ShowWindows({window});
    };
    switch (type) {
        case PVPWindowShowType::竞技场:
            show(_arneaWindow);
            if (_pvpRankGradeArnea) _pvpRankGradeArnea->Refresh();
            break;
        case PVPWindowShowType::全球排行榜:
            show(_rankWindow);
            if (_pvpWorldRankShow) _pvpWorldRankShow->RefreshWorldRanks();
            break;
        case PVPWindowShowType::奖励:
            show(_rewardWindow);
            if (_pvpRewardContent) _pvpRewardContent->RefreshRewardDatas();
            break;
    }
    for (const auto& button : _windowShowBtns) {
        if (button) button->SetBeSelect(button->ShowType() == type);
    }
}

int PVPReady::MatchEnergyCost() {
    const auto region = App::User()->Regions().Selected();
    // With no region selected, or one without arena levels, the cost falls back to 1. Otherwise
    // the first level's cost stands for the whole region.
    if (!region || region->PVPLevels().Count() == 0) return 1;
    return region->PVPLevels()[0]->EnergyCost();
}

std::string PVPReady::FormatDamage(float upgraded, float maxed) {
    // The g format drops trailing zeros: 120.0 becomes "120" and 37.5 stays "37.5".
    const auto u = fmt::format("{:g}", upgraded), m = fmt::format("{:g}", maxed);
    // A fully upgraded weapon gets one colour for the whole text. Otherwise only the current value
    // stands out: 80 of 120 gives "[FF7013FF]80[-][63D8FFFF]/120[-]".
    if (upgraded >= maxed) return fmt::format("[63D8FFFF]{0}/{1}[-]", u, m);
    return fmt::format("[FF7013FF]{0}[-][63D8FFFF]/{1}[-]", u, m);
}

void PVPReady::OnWake() {
    PopupWindow::OnWake();
    for (const auto& button : _windowShowBtns) {
        if (button) button->SetClickAction({this, &PVPReady::SetShowWindow});
    }
    // These subscriptions last as long as the object and not just while it is enabled, so the
    // panel also follows changes made while the lobby is closed.
    if (_weaponDownloadStatus) _weaponDownloadStatus->OnDownloadDone.Add(this, &PVPReady::UpdatePlayerInfo);
    PVPDataManager::Instance()->ChangePlayerCountyAC.Add(this, &PVPReady::UpdatePlayerInfo);
    App::User()->SelectedWeaponChanged.Add(this, &PVPReady::OnWeaponChanged);
}

void PVPReady::OnDestroy() {
    if (_weaponDownloadStatus) _weaponDownloadStatus->OnDownloadDone.RemoveAll(this);
    // On shutdown the managers may be gone before this window, hence the checks before
    // unsubscribing.
    if (const auto arena = PVPDataManager::Instance()) arena->ChangePlayerCountyAC.RemoveAll(this);
    if (App::Instance()) App::User()->SelectedWeaponChanged.RemoveAll(this);
}

void PVPReady::OnEnable() {
    App::SetHasMapPVPTutorials(true);
    App::beTutorialMapPVP = false;
    // StartMatch leaves the matching sign on, so it has to be cleared when the lobby opens again.
    HideMatching();
    SetShowWindow(PVPWindowShowType::竞技场);
    UpdatePlayerInfo();
    // The routine runs alongside the lobby; up to its first wait it may already open a popup.
    StartRoutine(EnterControl());
    SetTopBar(TopBarUI::CurrentTopBarViewState::Tournament, 7, 6);
    if (const auto panels = PanelControl::Instance()) {
        if (panels->_weaponUpgrades) panels->_weaponUpgrades->SetShowMissionRecommended(false);
        if (const auto info = panels->_weaponInfo.Get()) info->SetShowMissionRecommended(false);
    }
    SDKInit::SendPVPGrade();
}

void PVPReady::OnDisable() {
    PopupWindow::OnDisable();
    // Undoes the raised depth and order of 7 and 6 that OnEnable gave the bar.
    SetTopBar(TopBarUI::CurrentTopBarViewState::Default, 2, 1);
}

void PVPReady::OnFrame() {
    // The base window's frame handling is skipped while a match is starting.
    if (IsMatching()) return;
    const auto panels = PanelControl::Instance();
    if (panels && panels->popUpManager) {
        int open = 0;
        for (const auto& window : panels->popUpManager->ActiveWindows()) {
            // The lobby is a PopupWindow itself and counts as one. With the country popup open as
            // well the count is 2, and the lobby leaves the frame to the window on top.
            if (dynamic_cast<PopupWindow*>(&*window)) ++open;
        }
        if (open > 1) return;
    }
    PopupWindow::OnFrame();
}

void PVPReady::OnWeaponChanged(const UserSelf::Profile::Weapon&, const UserSelf::Profile::Weapon&) {
    UpdatePlayerInfo();
}

void PVPReady::UpdatePlayerInfo() {
    const auto arena = PVPDataManager::Instance();
    const auto countries = CountryManager::Instance();
    const int level = arena->GetPVPPlayLv();
    // Levels are stored from zero and shown from one, so a stored 0 reads "1". The table lookup
    // below takes the stored value unchanged.
    if (_pvpLevel) _pvpLevel->SetText(std::to_string(level + 1));
    if (_pvpLevelTexture && countries) {
        if (const auto row = countries->GetPVPLevelInfo(level)) _pvpLevelTexture->SetMainTexture(row->_pvpLevelTexture);
    }
    const auto country = arena->GetPVPCountry();
    if (_playerNation && countries) _playerNation->SetMainTexture(countries->GetCountryFlag(country));
    if (_nationName && countries) _nationName->SetText(countries->GetCountryName(country));

    const auto weapon = App::User()->SelectedWeapon();
    // With no weapon selected, the damage, picture and download status keep what they showed
    // before.
    if (!weapon) return;
    if (_playerWeaponDamage) {
        _playerWeaponDamage->SetText(FormatDamage(weapon->UpgradedParams().Damage(), weapon->MaxedParams().Damage()));
    }
    if (_playerWeaponTexture) _playerWeaponTexture->SetMainTexture(weapon->WeaponBook());
    if (!_weaponDownloadStatus) return;
    // A ready weapon clears the status widget. Otherwise the download is requested and tracked;
    // OnDownloadDone then calls this method again, and once the weapon is ready that pass clears
    // the widget.
    if (weapon->IsReady()) {
        _weaponDownloadStatus->SetSelectedWeapon({});
    } else {
        weapon->Request();
        _weaponDownloadStatus->SetSelectedWeapon(weapon);
    }
}

void PVPReady::OnClickToMatch() {
    const auto panels = PanelControl::Instance();
    const auto weapon = App::User()->SelectedWeapon();
    // The download is checked before the energy, so a player lacking both hears about the download
    // first. Having no weapon selected does not stop the match here.
    if (weapon && !weapon->IsReady()) {
        if (panels->_waitDownloadPopup) panels->_waitDownloadPopup->Show();
        return;
    }
    // Energy equal to the cost is enough. Nothing is deducted at this point; the check only
    // decides whether to go on.
    if (App::User()->PVPEnergy() < MatchEnergyCost()) {
        if (const auto popup = panels->_notEnoughPVPEnergyPopup.Get()) popup->Show(false, 0);
        return;
    }
    StartRoutine(StartMatch());
}

void PVPReady::OnClickToWeaponUpgrade() {
    Dismiss();
    if (const auto panels = PanelControl::Instance(); panels && panels->_weaponUpgrades) {
        panels->_weaponUpgrades->SetBeEnterByPVP(true);
    }
}

void PVPReady::OnClickToCountryFlag() {
    if (const auto popup = PanelControl::Instance()->_pvpCountryFlag.Get()) popup->Show();
}

void PVPReady::OnClickToGradeInfo() {
    if (const auto popup = PanelControl::Instance()->_pvpGradeInfoPopup.Get()) popup->Show();
}

void PVPReady::OnClickToLevelInfo() {
    if (const auto popup = PanelControl::Instance()->_pvpLevelInfoPopup.Get()) popup->Show();
}

engine::Routine PVPReady::StartMatch() {
    // From here IsMatching is true, so during the half second before the game starts OnFrame
    // already stands aside.
    if (_pvpMatch) _pvpMatch->SetActive(true);
    AWAIT(engine::RealSeconds(0.5f));
    PVPDataManager::Instance()->PlayPVPGame();
}

// Polls once per frame until the popup is inactive or gone. An empty reference ends the wait at
// once.
engine::Routine PVPReady::WaitWhileShown(engine::Ref<engine::SceneObject> popup) {
    while (popup && popup->IsActiveSelf()) AWAIT(engine::NextFrame());
}

// Each popup is awaited before the next opens, so they do not pile up. Without the tables or
// panels the whole sequence is skipped, including the world rank reward.
engine::Routine PVPReady::EnterControl() {
    const auto arena = PVPDataManager::Instance();
    const auto countries = CountryManager::Instance();
    const auto panels = PanelControl::Instance();
    if (!countries || !panels) co_return;
    const PVPGrade grade = arena->GetPVPGrade();
    const auto previous = static_cast<PVPGrade>(arena->GetPrePVPGrade());
    if (previous != grade) {
        if (const auto popup = panels->_pvpGradeChangePopup.Get()) {
            popup->Show(grade, previous);
            // The grade is recorded before the wait, so a routine cut short while the popup is
            // open does not announce the same change on the next visit.
            arena->SetPrePVPGrade(static_cast<int>(grade));
            AWAIT(WaitWhileShown(&popup->Object()));
        } else {
            // With no popup to show, the change still counts as seen.
            arena->SetPrePVPGrade(static_cast<int>(grade));
        }
    }
    // This is asked on entering the lobby whether or not the grade has just changed; an absent or
    // empty reward shows nothing.
    const auto reward = countries->GetPVPGradeUPReward(grade);
    if (reward && !reward->empty() && panels->_getRewardPop) {
        const auto popup = panels->_getRewardPop.Get();
        popup->Show(*reward, {}, false, true, false, false);
        AWAIT(WaitWhileShown(&popup->Object()));
    }
    AWAIT(PayWorldRankReward());
}

engine::Routine PVPReady::PayWorldRankReward() {
    const auto arena = PVPDataManager::Instance();
    const auto countries = CountryManager::Instance();
    const auto panels = PanelControl::Instance();
    if (!arena->BeHasWorldRankReward()) co_return;
    const CountryManager::RankRewardData* band = countries->GetRankRewardData(arena->WorldRankRewardIndex());
    // With no band for the stored index, the pending flag stays set and nothing is paid.
    if (!band) co_return;
    // The row is copied because it is still needed after the waits below, when a pointer into the
    // manager's data might no longer hold.
    const CountryManager::RankRewardData row = *band;
    // The reward is credited and the flag cleared before any popup opens. The popups only present
    // it, so closing the lobby early neither loses it nor leaves it pending.
    countries->AddWorldRankRewardData(row);
    arena->SetBeHasWorldRankReward(false);
    // A row with neither currency skips this popup and goes straight to the weapon.
    if (row.RewardSoftAmount() != 0 || row.RewardHardAmount() != 0) {
        if (const auto popup = panels->_pvpWorldRankRewardPopup.Get()) {
            popup->SetRewardData(row);
            popup->Show();
            popup->Refresh();
            AWAIT(WaitWhileShown(&popup->Object()));
        }
    }
    // A row with both currency and a weapon shows two popups, the weapon after the first has
    // closed.
    if (row._rewardWeaponData) {
        if (const auto thanks = panels->buyWeaponTanks.Get()) {
            thanks->Show(row._rewardWeaponData, row._rewardWeaponData->Title(), "", false, {}, false);
            AWAIT(WaitWhileShown(&thanks->Object()));
        }
    }
}

}  // namespace Menu
