/*
 * Offers a single currency pack chosen to cover what the player is short of. Show records the
 * request through Open and sets the video button at once, while UpdateUI later picks the pack and
 * hands it to both buy panels. The score manager's grade then decides which of the two layouts is
 * visible, so the panels must always hold the same pack and quantity.
 */
#include "game/store/shortage/BuyMoney.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/hud/OptionalWidgets.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/sdk/SDKInit.h"
#include "game/sdk/pay/UPayItem.h"
#include "game/store/StoreSteps.h"
#include "game/store/buy/BuyPanel.h"
#include "game/store/packs/StoreItemPackData.h"

namespace Menu {

using GameScreen::ShowIfSet;

REGISTER_TYPE(BuyMoney);

void BuyMoney::Reflect(engine::Type<BuyMoney>& type) {
    type.Base<ShortagePopup>()
        .Field("_context", &BuyMoney::_context)
        .Field("_packPicture", &BuyMoney::_packPicture)
        .Field("_softStoreItemPackDatas", &BuyMoney::_softStoreItemPackDatas)
        .Field("_hardStoreItemPackDatas", &BuyMoney::_hardStoreItemPackDatas)
        .Field("_softName", &BuyMoney::_softName)
        .Field("_hardName", &BuyMoney::_hardName)
        .Field("_priceName", &BuyMoney::_priceName)
        .Field("_moneyBuyMassage", &BuyMoney::_moneyBuyMassage)
        .Field("_watchAndBuyContent", &BuyMoney::_watchAndBuyContent)
        .Field("_onlyBuyContent", &BuyMoney::_onlyBuyContent)
        .Field("_onlyWatchContent", &BuyMoney::_onlyWatchContent)
        .Field("_buyPanel", &BuyMoney::_buyPanel)
        .Field("_buyPanelOnly", &BuyMoney::_buyPanelOnly)
        .Field("_btnWatchDiamons", &BuyMoney::_btnWatchDiamons)
        .Field("_btnWatchCoins", &BuyMoney::_btnWatchCoins);
}

// Everything that is not Soft takes the hard name, the same split as in CurrencyStoreItemPackData,
// so text and packs agree.
std::string BuyMoney::CurrencyName() const {
    return engine::Localization::Get(Currency() == StoreCurrency::Soft ? _softName : _hardName);
}

void BuyMoney::Show(StoreCurrency currency, int amountNeeded, engine::Callback<> gotCurrency) {
    Open(currency, amountNeeded, std::move(gotCurrency));
    _quality = 1;
    // Switched at once: the offer itself is chosen a frame later, and the first frame must not show the video of
    // the other currency.
    _btnWatchCoins->SetActive(currency == StoreCurrency::Soft);
    _btnWatchDiamons->SetActive(currency == StoreCurrency::Hard);
}

void BuyMoney::UpdateUI() {
    // The pack has to be chosen first: the text, the picture and both panels below read it.
    _offeredPack = StoreSteps::PackCovering(CurrencyStoreItemPackData(), NeedsMore(), true);
    _quality = 1;
    _context->SetText(OfferText());
    if (_packPicture) _packPicture->SetMainTexture(_offeredPack->PackItemImage());
    // Both panels are filled whichever layout is shown, so switching the layout needs no second
    // update.
    _buyPanel->Set(_offeredPack, _quality);
    _buyPanelOnly->Set(_offeredPack, _quality);

    // For this grade the layout without a video replaces the one that has it; the two are never on
    // together.
    const bool onlyPays = UserAppraiseScoreManager::Instance()->GetUserScoreGrade() == UserScoreGrade::纯计费用户;
    // The layout with only a video stays hidden here, as a pack is on offer; the widget may be
    // unset.
    ShowIfSet(_onlyWatchContent, false);
    _watchAndBuyContent->SetActive(!onlyPays);
    _onlyBuyContent->SetActive(onlyPays);
}

// The sentence needs both a currency line and a payment product; if either is missing, the pack's
// title stands in. The order of the arguments must fit the placeholders of _moneyBuyMassage:
// currency name, price, price name, amount, item title. With _quality 1 and a line of 600, the
// amount is 600.
std::string BuyMoney::OfferText() const {
    const StoreItemPackData::PackItem* line = _offeredPack->CurrencyLine();
    const UPayItem* product = _offeredPack->PayItem();
    if (!line || !product) return _offeredPack->Title();
    return engine::Localization::Format(_moneyBuyMassage, CurrencyName(), SDKInit::GetChargePrice(product->chargeId),
                                        engine::Localization::Get(_priceName), _quality * line->Amount(),
                                        line->Item()->Title());
}

}  // namespace Menu
