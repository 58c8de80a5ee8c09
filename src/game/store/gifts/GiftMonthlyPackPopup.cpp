/*
 * Shows the monthly card's first and daily rewards, with a buy panel while no card is running and
 * the days left while one is. Fill reads all of this from the player's default monthly card,
 * whereas Pack names the store pack that belongs to it. Thank leaves the card's rewards to a
 * shared store step.
 */
#include "game/store/gifts/GiftMonthlyPackPopup.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/hud/OptionalWidgets.h"
#include "game/store/StoreSteps.h"
#include "game/store/buy/BuyPanel.h"
#include "game/store/monthly/MonthlyCardPackData.h"
#include "game/store/monthly/MonthlyItemData.h"

namespace Menu {

using GameScreen::WriteIfSet;

REGISTER_TYPE(GiftMonthlyPackPopup);

void GiftMonthlyPackPopup::Reflect(engine::Type<GiftMonthlyPackPopup>& type) {
    type.Base<GiftPackPopup>()
        .Field("_firstHardCount", &GiftMonthlyPackPopup::_firstHardCount)
        .Field("_firstSoftCount", &GiftMonthlyPackPopup::_firstSoftCount)
        .Field("_dailyHardCount", &GiftMonthlyPackPopup::_dailyHardCount)
        .Field("_dailySoftCount", &GiftMonthlyPackPopup::_dailySoftCount)
        .Field("_rewardHardCount", &GiftMonthlyPackPopup::_rewardHardCount)
        .Field("_rewardSoftCount", &GiftMonthlyPackPopup::_rewardSoftCount)
        .Field("_monthlyLastTime", &GiftMonthlyPackPopup::_monthlyLastTime)
        .Field("_hasGet", &GiftMonthlyPackPopup::_hasGet);
}

engine::Ref<StoreItemPackData> GiftMonthlyPackPopup::Pack() const {
    return App::User()->DefaultMonthlyPack();
}

void GiftMonthlyPackPopup::Fill() {
    namespace Texts = engine::Localization;
    const MonthlyItemData& card = *App::User()->DefaultMonthly();
    const auto count = [](const LItemData& line) { return Texts::Format("HardCurrency", line.Count()); };
    // Both reward lists must hold diamonds at index 0 and coins at index 1, as the labels rely on
    // that order.
    _firstHardCount->SetText(count(card.FirstRewards().at(0)));
    _firstSoftCount->SetText(count(card.FirstRewards().at(1)));
    _dailyHardCount->SetText(count(card.DailyRewards().at(0)));
    _dailySoftCount->SetText(count(card.DailyRewards().at(1)));
    // Reads back the label texts written above, so it has to come after them.
    WriteIfSet(_rewardHardCount, _firstHardCount->Text() + Texts::Get("HardCurrencyName"));
    WriteIfSet(_rewardSoftCount, _firstSoftCount->Text() + Texts::Get("SoftCurrencyName"));

    const bool isRunning = card.IsPurchaseStillValid();
    _monthlyLastTime->SetText(Texts::Format("MonthlyPackageMessageLastTime", card.DaysLeft()));
    _monthlyLastTime->Object().SetActive(isRunning);
    _buyPanel->Object().SetActive(!isRunning);
    // Marks a running card that has no prize to collect now. With 12 days left and no prize
    // available, the days and this mark are shown and the buy panel is hidden.
    _hasGet->SetActive(isRunning && !card.IsPrizeAvailable());
}

void GiftMonthlyPackPopup::Thank() {
    StoreSteps::ShowMonthlyCardRewards();
}

}  // namespace Menu
