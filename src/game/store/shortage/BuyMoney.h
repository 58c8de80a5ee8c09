/*
 * Declares the popup that pairs one currency pack with a video. Two lists of packs, one for each
 * currency, feed the choice, and the base popup keeps which currency is short.
 */
#pragma once

#include <string>
#include <vector>

#include "game/store/shortage/ShortagePopup.h"

namespace engine {
class Label;
class TextureWidget;
}  // namespace engine

namespace Menu {

class BuyPanel;

/// Offers the one currency pack that covers a shortfall, and a video beside it.
class BuyMoney : public ShortagePopup {
public:
    static void Reflect(engine::Type<BuyMoney>& type);

    // Dismissal is switched off from construction on, before the popup can be shown.
    BuyMoney() { SetCanDismiss(false); }

    using ShortagePopup::Show;
    void Show(StoreCurrency currency, int amountNeeded, engine::Callback<> gotCurrency);
    void UpdateUI() override;
    std::string CurrencyName() const;
    /// The packs of the currency that is short.
    const std::vector<Pack>& CurrencyStoreItemPackData() const {
        return Currency() == StoreCurrency::Soft ? _softStoreItemPackDatas : _hardStoreItemPackDatas;
    }

private:
    std::string OfferText() const;

    engine::Ref<engine::Label> _context;
    // May be unset; the offer then has no picture.
    engine::Ref<engine::TextureWidget> _packPicture;
    std::vector<Pack> _softStoreItemPackDatas;
    std::vector<Pack> _hardStoreItemPackDatas;
    // This and the next three strings are localization keys or formats, not finished text.
    std::string _softName;
    std::string _hardName;
    std::string _priceName;
    std::string _moneyBuyMassage;
    engine::Ref<engine::SceneObject> _watchAndBuyContent;
    engine::Ref<engine::SceneObject> _onlyBuyContent;
    engine::Ref<engine::SceneObject> _onlyWatchContent;
    // Belongs to the layout with a video, _buyPanelOnly to the one without; UpdateUI gives both
    // the same pack.
    engine::Ref<BuyPanel> _buyPanel;
    engine::Ref<BuyPanel> _buyPanelOnly;
    engine::Ref<engine::SceneObject> _btnWatchDiamons;
    engine::Ref<engine::SceneObject> _btnWatchCoins;
    // Multiplies the amount in the offer text and goes to the panels as the quantity.
    int _quality = 1;
};

}  // namespace Menu
