/*
 * Drives the popup for a mission the player lacks energy for, up to what is reported when it
 * closes. Show either plays the video for unlimited energy or opens the popup; OnEnable then fills
 * it and follows the profile's recharge event until OnDisable. The grade from the score manager
 * decides which offers appear and whether there is an exit button. The flag beSubScore ties the
 * calls together: Show sets it from its argument, risen energy or a click on buying clears it, and
 * DoClose reports to the score manager only while it is set.
 */
#include "game/store/popups/NotEnoughEnergy.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/App.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/content/profile/Profile.h"
#include "game/content/profile/UnlimitedEnergy.h"
#include "game/hud/OptionalWidgets.h"
#include "game/offers/ADControl.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/store/buy/BuyPanel.h"
#include "game/store/gifts/GiftVIPPopup.h"
#include "game/store/packs/StoreItemPack.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/ui/windows/DialogPopup.h"

namespace Menu {

using GameScreen::WriteIfSet;

REGISTER_TYPE(NotEnoughEnergy);

void NotEnoughEnergy::Reflect(engine::Type<NotEnoughEnergy>& type) {
    type.Base<BuyEnergy>()
        .Field("_waitEnergyCostLabel", &NotEnoughEnergy::_waitEnergyCostLabel)
        .Field("_waitEnergyTimeLabel", &NotEnoughEnergy::_waitEnergyTimeLabel)
        .Field("_waitEnergyLine", &NotEnoughEnergy::_waitEnergyLine)
        .Field("_waitEnergyTimeText", &NotEnoughEnergy::_waitEnergyTimeText)
        .Field("_dialogPopup", &NotEnoughEnergy::_dialogPopup)
        .Field("_dialogFirstOutOfEnergy", &NotEnoughEnergy::_dialogFirstOutOfEnergy)
        .Field("_dialogFirstOutOfEnergyPaid", &NotEnoughEnergy::_dialogFirstOutOfEnergyPaid)
        .Field("_popupRoot", &NotEnoughEnergy::_popupRoot)
        .Field("_vipBuyShow", &NotEnoughEnergy::_vipBuyShow)
        .Field("_watchVideo", &NotEnoughEnergy::_watchVideo)
        .Field("_watchVideoContent", &NotEnoughEnergy::_watchVideoContent)
        .Field("_btnExit", &NotEnoughEnergy::_btnExit)
        .Field("_giftVIPPop", &NotEnoughEnergy::_giftVIPPop);
    // Registered under strings, so renaming a C++ method alone does not change the name it is
    // known by.
    type.Method("OnClickToBuyEnergy", &NotEnoughEnergy::OnClickToBuyEnergy)
        .Method("OnClickToVIP", &NotEnoughEnergy::OnClickToVIP)
        .Method("OnClickToClose", &NotEnoughEnergy::OnClickToClose);
}

void NotEnoughEnergy::Show(bool beSelf, int shownAs) {
    if (UnlimitedEnergy::Instance()->CheckCanUnlimitedEnergy()) {
        // The period starts only if the video counts as watched; otherwise nothing changes, and
        // the popup stays shut either way.
        const auto startPeriod = [](bool watched) {
            if (watched) UnlimitedEnergy::Instance()->SetUnlimitedEnergy(false);
        };
        return ADControl::instance()->SetWatchVideo(WatchVideoSite::无限体力, startPeriod, false);
    }
    showType = shownAs;
    Show();
    // With beSelf true, closing is not reported. With false, DoClose reports it unless energy rose
    // or buying was clicked first.
    beSubScore = !beSelf;
}

void NotEnoughEnergy::OnEnable() {
    BuyEnergy::OnEnable();
    App::User()->EnergyRechargeTimeChanged.Add(this, &NotEnoughEnergy::UpdateEnergyTime);
    // The subscription covers later changes; this call fills the labels for the first time.
    UpdateEnergyTime();
    UpdateUI();
    // Must come before the routine starts: the routine hides the root, and switching it on
    // afterwards would bring it back beside the dialog.
    _popupRoot->SetActive(true);
    if (_dialogPopup && App::User()->NumberOfOutOfEnergy() == 0) StartRoutine(ExplainFirstShortage());
}

void NotEnoughEnergy::OnDisable() {
    BuyEnergy::OnDisable();
    // The profile is reached through App, so the handler can be removed only while App is still
    // valid.
    if (App::IsValid()) App::User()->EnergyRechargeTimeChanged.RemoveAll(this);
}

engine::Routine NotEnoughEnergy::ExplainFirstShortage() {
    _popupRoot->SetActive(false);
    const bool isFree = _energyPack->Data()->HardCurrencyCost() == 0;
    _dialogPopup->SetInfo(isFree ? _dialogFirstOutOfEnergy : _dialogFirstOutOfEnergyPaid, true);
    _dialogPopup->Show();
    // The dialog gets the rest of this frame to become active before the loop starts to poll it.
    AWAIT(engine::EndOfFrame());
    while (_dialogPopup->Object().IsActiveInHierarchy()) AWAIT(engine::NextFrame());
    _popupRoot->SetActive(true);
    // Counted only once the dialog has closed: 0 becomes 1, and OnEnable no longer starts this
    // routine. If the routine is cut short earlier, the count stays 0 and the explanation comes
    // again.
    App::User()->SetNumberOfOutOfEnergy(App::User()->NumberOfOutOfEnergy() + 1);
}

void NotEnoughEnergy::UpdateEnergyTime() {
    const engine::Ref<LevelData> level = App::User()->Regions().SelectedLevel();
    // Without a mission there is no cost to name and no wait to count.
    if (_waitEnergyLine) _waitEnergyLine->SetActive(bool(level));
    if (!level) return;
    WriteIfSet(_waitEnergyTimeLabel, WaitText(level->EnergyCost()));
    WriteIfSet(_waitEnergyCostLabel, std::to_string(level->EnergyCost()));
}

std::string NotEnoughEnergy::WaitText(int cost) const {
    // A player who opens the popup from the top bar may have the energy already: then there is nothing to wait for.
    if (App::User()->Energy() >= cost) return {};
    // The time left is worked out only when the clock is validated; otherwise the offline text
    // takes its place.
    if (!AppDateTime::Validated()) return engine::Localization::Get("OfflineNoEnergy");
    return engine::Localization::Format(_waitEnergyTimeText,
                                        Utils::FormatTimeSpan(App::User()->GetTimeToRechargeEnergy(cost)));
}

void NotEnoughEnergy::UpdateUI() {
    using enum UserScoreGrade;
    const UserScoreGrade grade = UserAppraiseScoreManager::Instance()->GetUserScoreGrade();
    const auto isAmong = [grade](std::initializer_list<UserScoreGrade> grades) {
        return Utils::Contains(grades, grade);
    };
    const bool isForced = isAmong({广告_强弹用户, 强弹用户});
    // The lists overlap on purpose of display: 默认付费用户 without VIP gets both the VIP pack and the
    // video, 纯计费用户 the VIP pack alone. A grade in no list keeps just the exit button.
    _vipBuyShow->SetActive(!App::HasVIP() && isAmong({大额付费用户, 中额付费用户, 默认付费用户, 纯计费用户, IOS}));
    _watchVideo->SetActive(isForced || isAmong({默认付费用户, 小额付费用户, 纯广告用户}));
    // A forced grade loses the exit button and gets the video content in addition to the video
    // itself.
    _btnExit->SetActive(!isForced);
    _watchVideoContent->SetActive(isForced);
}

void NotEnoughEnergy::OnEnergyRose() {
    BuyEnergy::OnEnergyRose();
    beSubScore = false;
}

void NotEnoughEnergy::OnClickToBuyEnergy() {
    if (_buyPanel) _buyPanel->BuyAny();
    // The click alone clears the flag, whatever comes of the purchase.
    beSubScore = false;
}

void NotEnoughEnergy::OnClickToVIP() {
    if (_giftVIPPop) _giftVIPPop->Show(nullptr, true);
}

void NotEnoughEnergy::OnClickToClose() {
    Dismiss();
    DoClose();
}

void NotEnoughEnergy::DoClose() {
    if (beSubScore) UserAppraiseScoreManager::Instance()->UpdateUserScore(ScoreType::能量购买, 0, false, false);
}

}  // namespace Menu
