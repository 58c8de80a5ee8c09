/*
 * Runs the popup for missing arena energy, or offers a video for a period of unlimited energy in
 * its place. While enabled it listens to the profile: recharge events rewrite the waiting time,
 * and a gain in energy clears the score mark. Each frame checks for full energy and closes the
 * popup. The mark beSubScore links opening and closing: Show sets it when the player did not open
 * the popup, and DoClose updates the user score if it is still set.
 */
#include "game/arena/lobby/NotEnoughPVPEnergy.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/App.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/arena/lobby/PVPReady.h"
#include "game/content/profile/Profile.h"
#include "game/content/profile/UnlimitedEnergy.h"
#include "game/hud/OptionalWidgets.h"
#include "game/offers/ADControl.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/store/StoreSteps.h"
#include "game/store/buy/BuyPanel.h"
#include "game/store/gifts/GiftVIPPopup.h"
#include "game/store/packs/StoreItemPack.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

using GameScreen::WriteIfSet;

REGISTER_TYPE(NotEnoughPVPEnergy);

void NotEnoughPVPEnergy::Reflect(engine::Type<NotEnoughPVPEnergy>& type) {
    type.Base<PopupWindow>()
        .Field("_energyPack", &NotEnoughPVPEnergy::_energyPack)
        .Field("_waitEnergyCostLabel", &NotEnoughPVPEnergy::_waitEnergyCostLabel)
        .Field("_waitEnergyTimeLabel", &NotEnoughPVPEnergy::_waitEnergyTimeLabel)
        .Field("_waitEnergyTimeText", &NotEnoughPVPEnergy::_waitEnergyTimeText)
        .Field("_popupRoot", &NotEnoughPVPEnergy::_popupRoot)
        .Field("_buyPanel", &NotEnoughPVPEnergy::_buyPanel)
        .Field("_vipBuyShow", &NotEnoughPVPEnergy::_vipBuyShow)
        .Field("_watchVideo", &NotEnoughPVPEnergy::_watchVideo)
        .Field("_btnExit", &NotEnoughPVPEnergy::_btnExit)
        .Field("_watchVideoContent", &NotEnoughPVPEnergy::_watchVideoContent);
    type.Method("OnClickToBuyEnergy", &NotEnoughPVPEnergy::OnClickToBuyEnergy)
        .Method("OnClickToVIP", &NotEnoughPVPEnergy::OnClickToVIP)
        .Method("OnClickToWatchVideo", &NotEnoughPVPEnergy::OnClickToWatchVideo)
        .Method("OnClickToClose", &NotEnoughPVPEnergy::OnClickToClose);
}

void NotEnoughPVPEnergy::Show(bool beSelf, int) {
    // When unlimited energy can be offered, the popup itself stays closed and beSubScore keeps its
    // value. The period starts only if the video was watched.
    if (UnlimitedEnergy::Instance()->CheckCanUnlimitedPVPEnergy()) {
        const auto startPeriod = [](bool watched) {
            if (watched) UnlimitedEnergy::Instance()->SetUnlimitedEnergy(true);
        };
        return ADControl::instance()->SetWatchVideo(WatchVideoSite::无限体力, startPeriod, false);
    }
    Show();
    beSubScore = !beSelf;
}

void NotEnoughPVPEnergy::OnEnable() {
    const auto profile = App::User();
    profile->PVPEnergyRechargeTimeChanged.Add(this, &NotEnoughPVPEnergy::OnEnergyRechargeTimeChanged);
    profile->PVPEnergyChanged.Add(this, &NotEnoughPVPEnergy::OnEnergyChanged);
    UpdateEnergyTime();
    if (_popupRoot) _popupRoot->SetActive(true);
    UpdateUI();
    // The panel needs the pack's data, so it is filled only when both references are set.
    if (_buyPanel && _energyPack) _buyPanel->Set(_energyPack->Data(), 1, BuyPanel::Options::All);
}

void NotEnoughPVPEnergy::OnDisable() {
    PopupWindow::OnDisable();
    // The app may already be gone when the popup is disabled, and then there is no profile to
    // unsubscribe from.
    if (!App::IsValid()) return;
    App::User()->PVPEnergyRechargeTimeChanged.RemoveAll(this);
    App::User()->PVPEnergyChanged.RemoveAll(this);
}

// Full energy is polled here, so the popup closes whichever way the energy came in, including by
// waiting.
void NotEnoughPVPEnergy::OnFrame() {
    if (!App::User()->IsPVPEnergyFull()) return;
    Dismiss();
    Object().SetActive(false);
}

// The wait is asked for the cost of one match, not for a full refill. It is shown only when the
// clock is validated; otherwise the offline text takes its place.
void NotEnoughPVPEnergy::UpdateEnergyTime() {
    const int cost = PVPReady::MatchEnergyCost();
    const std::string wait = Utils::FormatTimeSpan(App::User()->GetTimeToRechargePVPEnergy(cost));
    WriteIfSet(_waitEnergyTimeLabel, AppDateTime::Validated() ? engine::Localization::Format(_waitEnergyTimeText, wait)
                                                              : engine::Localization::Get("OfflineNoEnergy"));
    WriteIfSet(_waitEnergyCostLabel, std::to_string(cost));
}

// Chooses the offers by the user's segment. 默认付费用户 is in both lists, so such a user without VIP
// sees the VIP pack and the video; the two forced segments get the video with its extra content,
// and a segment in no list sees neither offer.
void NotEnoughPVPEnergy::UpdateUI() {
    using enum UserScoreGrade;
    const UserScoreGrade grade = UserAppraiseScoreManager::Instance()->GetUserScoreGrade();
    const auto isAmong = [grade](std::initializer_list<UserScoreGrade> grades) {
        return Utils::Contains(grades, grade);
    };
    const bool isForced = isAmong({广告_强弹用户, 强弹用户});
    if (_vipBuyShow) {
        _vipBuyShow->SetActive(!App::HasVIP() && isAmong({大额付费用户, 中额付费用户, 默认付费用户, 纯计费用户, IOS}));
    }
    if (_watchVideo) _watchVideo->SetActive(isForced || isAmong({默认付费用户, 小额付费用户, 纯广告用户}));
    if (_btnExit) _btnExit->SetActive(true);
    if (_watchVideoContent) _watchVideoContent->SetActive(isForced);
}

// A drop or an unchanged value is ignored. Any gain clears the score mark, but the announcement
// waits until the energy is full.
void NotEnoughPVPEnergy::OnEnergyChanged(int oldValue, int newValue) {
    if (newValue <= oldValue) return;
    if (App::User()->IsPVPEnergyFull()) StoreSteps::AnnounceFullEnergy();
    beSubScore = false;
}

void NotEnoughPVPEnergy::OnClickToBuyEnergy() {
    if (_buyPanel) _buyPanel->BuyAny();
    // The click alone clears the mark, whether or not the purchase goes through.
    beSubScore = false;
}

void NotEnoughPVPEnergy::OnClickToVIP() {
    const auto vip = PanelControl::Instance()->_giftVIP.Get();
    if (!vip) return;
    vip->Show(nullptr, true);
    // This popup closes only after a purchase; if the VIP window is left without one, it stays
    // open with its other choices.
    vip->SetBuyBack({this, [this](bool bought) {
                         if (bought) Dismiss();
                     }});
}

// Nothing is closed here: if the reward fills the energy, OnFrame closes the popup.
void NotEnoughPVPEnergy::OnClickToWatchVideo() {
    StoreSteps::WatchVideoForReward(WatchVideoType::补充能量PVP, WatchVideoSite::能量不足, true, {});
}

void NotEnoughPVPEnergy::OnClickToClose() {
    Dismiss();
    DoClose();
}

// The score is updated only for a popup that the player did not open, and only if no energy was
// gained and the buy button was not pressed in the meantime.
void NotEnoughPVPEnergy::DoClose() {
    if (beSubScore) UserAppraiseScoreManager::Instance()->UpdateUserScore(ScoreType::能量购买, 0, false, false);
}

}  // namespace Menu
