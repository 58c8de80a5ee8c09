/*
 * Declares the popup that sets a daily or normal currency pack against the monthly card. The
 * currency and shortfall live in the base; the quantity and the flag for the card are kept here
 * between Show and the answer. The daily and normal widgets are alternatives, while those of the
 * card are filled on every update.
 */
#pragma once

#include <vector>

#include "game/store/Store.h"
#include "game/store/shortage/ShortagePopup.h"

namespace engine {
class Label;
class TextureWidget;
}  // namespace engine

namespace Menu {

class BuyPanel;

/// Offers a currency pack for a shortfall, and the monthly card beside it.
class BuyMoneyByMonthly : public ShortagePopup {
public:
    static void Reflect(engine::Type<BuyMoneyByMonthly>& type);

    // Dismissal is switched off from construction on, before the popup can be shown.
    BuyMoneyByMonthly() { SetCanDismiss(false); }

    using ShortagePopup::Show;
    /// `quality` packs are sold for the price of one. `gotCurrency` gets false when the player went for the card and
    /// is still short.
    void Show(StoreCurrency currency, int amountNeeded, engine::Callback<bool> gotCurrency, int quality);
    void UpdateUI() override;
    void OnClickToBuy();
    void OnClickToBuyMonthlyCard();
    // The packs to search when the daily one does not fit; anything but Soft takes the hard list.
    const std::vector<Pack>& CurrencyStoreItemPackData() const {
        return Currency() == StoreCurrency::Soft ? _softStoreItemPackDatas : _hardStoreItemPackDatas;
    }

protected:
    void OnFrame() override;
    // Widens the base's check by the monthly card.
    bool IsOnOffer(const IBuyable* item) const override;

private:
    void ShowDailyOffer();
    void ShowNormalOffer();
    void ShowMonthlyCard();
    // Runs for each result of the card purchase, not only for success.
    void OnMonthlyCardAnswered(Store::BuyResult result);

    // Each daily pack must have its currency as the first item, since that amount is compared with
    // the shortfall.
    Pack _dailyDiamondsPackData;
    Pack _dailyCoinsPackData;
    std::vector<Pack> _softStoreItemPackDatas;
    std::vector<Pack> _hardStoreItemPackDatas;
    engine::Ref<engine::SceneObject> _poorChoiceDailyContent;
    engine::Ref<engine::Label> _poorChoiceDailyTitle;
    engine::Ref<engine::Label> _poorChoiceDailyReward;
    engine::Ref<engine::Label> _poorChoiceDailyLimitTime;
    engine::Ref<engine::SceneObject> _poorChoiceDailyCoinsTexture;
    engine::Ref<engine::SceneObject> _poorChoiceDailyDiamondsTexture;
    engine::Ref<engine::SceneObject> _poorChoiceNomalContent;
    engine::Ref<engine::Label> _poorChoiceNomalTitle;
    engine::Ref<engine::TextureWidget> _poorChoiceNomalTexture;
    engine::Ref<BuyPanel> _buyPanel;
    engine::Ref<engine::Label> _monthlyCardFirstRewardDiamonds;
    engine::Ref<engine::Label> _monthlyCardFirstRewardCoins;
    engine::Ref<engine::Label> _monthlyCardDailyRewardDiamonds;
    engine::Ref<engine::Label> _monthlyCardDailyRewardCoins;
    // Sells the card; _buyPanel sells the currency pack.
    engine::Ref<BuyPanel> _buyPanelByMonthly;
    engine::Ref<engine::SceneObject> _discountFlag;
    engine::Ref<engine::SceneObject> _discountContent;
    engine::Ref<engine::Label> _discountNum;

    // Any value but 1 rules out the daily pack and turns on the discount widgets.
    int _quality = 1;
    // True from the click on the card until the next Show, even if the purchase fails.
    bool beBuyMonthly = false;
};

}  // namespace Menu
