/*
 * Offers a pack for a currency shortfall with the monthly card beside it. UpdateUI first settles
 * _offeredPack, either the daily pack or one that covers the shortfall, and the methods that fill
 * the widgets read it from there. The two purchases run through separate panels and answer
 * differently: the card's answer leads to OnGotCurrency here, whatever the result, while the
 * pack's handler only notes success with the score manager. The flag beBuyMonthly carries the
 * player's choice into the answer that the opener receives.
 */
#include "game/store/shortage/BuyMoneyByMonthly.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/store/StoreSteps.h"
#include "game/store/buy/BuyPanel.h"
#include "game/store/monthly/MonthlyCardPackData.h"
#include "game/store/monthly/MonthlyItemData.h"

namespace Menu {

namespace {

std::string GroupedNumber(int number) {
    return App::GetIntNumberToString(1, number);
}

/// "6,600 Coins".
std::string ContentsOf(const StoreItemPackData& pack, int quantity = 1) {
    // Only the first item is named, so the pack must have one. Number and title are joined with
    // nothing between them; any gap has to come from the title. An amount of 600 with quantity 2
    // gives "1,200" and the title.
    const StoreItemPackData::PackItem& line = pack.Items().at(0);
    return GroupedNumber(line.Amount() * quantity) + line.Item()->Title();
}

}  // namespace

REGISTER_TYPE(BuyMoneyByMonthly);

void BuyMoneyByMonthly::Reflect(engine::Type<BuyMoneyByMonthly>& type) {
    type.Base<ShortagePopup>()
        .Field("_dailyDiamondsPackData", &BuyMoneyByMonthly::_dailyDiamondsPackData)
        .Field("_dailyCoinsPackData", &BuyMoneyByMonthly::_dailyCoinsPackData)
        .Field("_softStoreItemPackDatas", &BuyMoneyByMonthly::_softStoreItemPackDatas)
        .Field("_hardStoreItemPackDatas", &BuyMoneyByMonthly::_hardStoreItemPackDatas)
        .Field("_poorChoiceDailyContent", &BuyMoneyByMonthly::_poorChoiceDailyContent)
        .Field("_poorChoiceDailyTitle", &BuyMoneyByMonthly::_poorChoiceDailyTitle)
        .Field("_poorChoiceDailyReward", &BuyMoneyByMonthly::_poorChoiceDailyReward)
        .Field("_poorChoiceDailyLimitTime", &BuyMoneyByMonthly::_poorChoiceDailyLimitTime)
        .Field("_poorChoiceDailyCoinsTexture", &BuyMoneyByMonthly::_poorChoiceDailyCoinsTexture)
        .Field("_poorChoiceDailyDiamondsTexture", &BuyMoneyByMonthly::_poorChoiceDailyDiamondsTexture)
        .Field("_poorChoiceNomalContent", &BuyMoneyByMonthly::_poorChoiceNomalContent)
        .Field("_poorChoiceNomalTitle", &BuyMoneyByMonthly::_poorChoiceNomalTitle)
        .Field("_poorChoiceNomalTexture", &BuyMoneyByMonthly::_poorChoiceNomalTexture)
        .Field("_buyPanel", &BuyMoneyByMonthly::_buyPanel)
        .Field("_monthlyCardFirstRewardDiamonds", &BuyMoneyByMonthly::_monthlyCardFirstRewardDiamonds)
        .Field("_monthlyCardFirstRewardCoins", &BuyMoneyByMonthly::_monthlyCardFirstRewardCoins)
        .Field("_monthlyCardDailyRewardDiamonds", &BuyMoneyByMonthly::_monthlyCardDailyRewardDiamonds)
        .Field("_monthlyCardDailyRewardCoins", &BuyMoneyByMonthly::_monthlyCardDailyRewardCoins)
        .Field("_buyPanelByMonthly", &BuyMoneyByMonthly::_buyPanelByMonthly)
        .Field("_discountFlag", &BuyMoneyByMonthly::_discountFlag)
        .Field("_discountContent", &BuyMoneyByMonthly::_discountContent)
        .Field("_discountNum", &BuyMoneyByMonthly::_discountNum);
    type.Method("OnClickToBuy", &BuyMoneyByMonthly::OnClickToBuy)
        .Method("OnClickToBuyMonthlyCard", &BuyMoneyByMonthly::OnClickToBuyMonthlyCard);
}

void BuyMoneyByMonthly::Show(StoreCurrency currency, int amountNeeded, engine::Callback<bool> gotCurrency,
                             int quality) {
    // Both fields are set before Open, so that an update or answer it leads to does not see those
    // of the last showing.
    _quality = quality;
    beBuyMonthly = false;
    // The pack's way answers true without a look at the balance. After a click on the card, the
    // answer depends on what is still missing: short by 50 gives false, short by 0 gives true.
    Open(currency, amountNeeded, {this, [this, gotCurrency] { gotCurrency(!beBuyMonthly || NeedsMore() <= 0); }});
}

void BuyMoneyByMonthly::UpdateUI() {
    const bool forCoins = Currency() == StoreCurrency::Soft;
    const Pack daily = forCoins ? _dailyCoinsPackData : _dailyDiamondsPackData;
    // The daily pack is offered only for a single quantity, if it has not been bought and if it
    // covers the shortfall alone. With a daily amount of 500, a need of 300 takes it, while a need
    // of 600 falls to PackCovering.
    const bool dailyFits = _quality == 1 && !daily->HasBuy() && daily->Items().at(0).Amount() >= NeedsMore();
    _offeredPack = dailyFits ? daily : StoreSteps::PackCovering(CurrencyStoreItemPackData(), NeedsMore(), true);

    _poorChoiceDailyContent->SetActive(dailyFits);
    _poorChoiceNomalContent->SetActive(!dailyFits);
    // The discount widgets belong to offers of more than one pack; such offers never show the
    // daily pack, so they sit beside the normal content.
    _discountContent->SetActive(_quality != 1);
    _discountFlag->SetActive(_quality != 1);
    // Needs _offeredPack to be set above, as both methods read it.
    dailyFits ? ShowDailyOffer() : ShowNormalOffer();
    _buyPanel->Set(_offeredPack, _quality);
    ShowMonthlyCard();
}

void BuyMoneyByMonthly::ShowDailyOffer() {
    _poorChoiceDailyTitle->SetText(_offeredPack->Title());
    _poorChoiceDailyReward->SetText("• " + ContentsOf(*_offeredPack));
    // The picture follows from which of the two daily packs is on offer, so these must be
    // different packs.
    _poorChoiceDailyCoinsTexture->SetActive(_offeredPack == _dailyCoinsPackData);
    _poorChoiceDailyDiamondsTexture->SetActive(_offeredPack == _dailyDiamondsPackData);
}

// The title names the whole quantity and _discountNum the contents of one pack: for 600 and a
// quantity of 2, that is 1,200 against 600.
void BuyMoneyByMonthly::ShowNormalOffer() {
    _poorChoiceNomalTitle->SetText(ContentsOf(*_offeredPack, _quality));
    _poorChoiceNomalTexture->SetMainTexture(_offeredPack->PackItemImage());
    _discountNum->SetText(ContentsOf(*_offeredPack));
}

void BuyMoneyByMonthly::ShowMonthlyCard() {
    // Both reward lists must hold diamonds at 0 and coins at 1; swapped entries would put the
    // amounts on the wrong labels.
    const MonthlyItemData& card = *App::User()->DefaultMonthly();
    _monthlyCardFirstRewardDiamonds->SetText(GroupedNumber(card.FirstRewards().at(0).Count()));
    _monthlyCardFirstRewardCoins->SetText(GroupedNumber(card.FirstRewards().at(1).Count()));
    _monthlyCardDailyRewardDiamonds->SetText(GroupedNumber(card.DailyRewards().at(0).Count()));
    _monthlyCardDailyRewardCoins->SetText(GroupedNumber(card.DailyRewards().at(1).Count()));
    _buyPanelByMonthly->Set(App::User()->DefaultMonthlyPack());
}

void BuyMoneyByMonthly::OnFrame() {
    ShortagePopup::OnFrame();
    // The countdown is rewritten each frame, but only while the daily offer is visible.
    if (_poorChoiceDailyContent->IsActiveInHierarchy()) _poorChoiceDailyLimitTime->SetText(StoreSteps::TimeToNextDay());
}

// The card is sold through its own panel and is never the _offeredPack, so it has to be added to
// what the base accepts.
bool BuyMoneyByMonthly::IsOnOffer(const IBuyable* item) const {
    return ShortagePopup::IsOnOffer(item) || item == App::User()->DefaultMonthlyPack().Get();
}

void BuyMoneyByMonthly::OnClickToBuy() {
    _buyPanel->BuyAny([](Store::BuyResult result) {
        if (result == Store::BuyResult::Succeeded) UserAppraiseScoreManager::Instance()->SetBeBuyMoneySuccess(true);
    });
}

void BuyMoneyByMonthly::OnClickToBuyMonthlyCard() {
    if (!_buyPanelByMonthly) return;
    // Set before the purchase starts, because the answer reads it to decide what the opener is
    // told.
    beBuyMonthly = true;
    _buyPanelByMonthly->BuyAny({this, &BuyMoneyByMonthly::OnMonthlyCardAnswered});
}

void BuyMoneyByMonthly::OnMonthlyCardAnswered(Store::BuyResult result) {
    // A card purchase that did not succeed is answered too, and the popup is not dismissed here.
    if (result != Store::BuyResult::Succeeded) return OnGotCurrency();
    // The popup goes before the rewards appear, and the opener is answered after them.
    Dismiss();
    StoreSteps::ShowMonthlyCardRewards();
    OnGotCurrency();
    UserAppraiseScoreManager::Instance()->SetBeBuyMoneySuccess(true);
}

}  // namespace Menu
