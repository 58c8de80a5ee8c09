/*
 * Offers one currency pack and closes the shortage once it is bought. Show stores how the pack is
 * to be chosen, then calls Open, which only requests a refresh. On a later frame UpdateUI picks
 * the pack, writes the labels and hands pack and quantity to the buy panel. The chosen pack goes
 * into the base's _offeredPack, which the base compares with bought items to know when it is done.
 */
#include "game/store/shortage/DiscountPackPopup.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/store/StoreSteps.h"
#include "game/store/buy/BuyPanel.h"
#include "game/store/packs/StoreItemPackData.h"

namespace Menu {

void DiscountPackPopup::Reflect(engine::Type<DiscountPackPopup>& type) {
    type.Base<ShortagePopup>()
        .Field("_choicePackName", &DiscountPackPopup::_choicePackName)
        .Field("_choicePackAmount", &DiscountPackPopup::_choicePackAmount)
        .Field("_choicePackLastAmount", &DiscountPackPopup::_choicePackLastAmount)
        .Field("_discountAmount", &DiscountPackPopup::_discountAmount)
        .Field("_discountDetails", &DiscountPackPopup::_discountDetails)
        .Field("_GiftDetails", &DiscountPackPopup::_giftDetails)
        .Field("_choicePackTexture", &DiscountPackPopup::_choicePackTexture)
        .Field("_buyPanel", &DiscountPackPopup::_buyPanel)
        .Field("_StoreItemPackDatas", &DiscountPackPopup::_storeItemPackDatas)
        .Field("_btnWatchVideo", &DiscountPackPopup::_btnWatchVideo)
        .Field("_btnExit", &DiscountPackPopup::_btnExit);
    type.Method("OnClickToWatchVideo", &DiscountPackPopup::OnClickToWatchVideo);
}

REGISTER_TYPE(GiftCoinDiscountPackPopup);
REGISTER_TYPE(GiftDiamondDiscountPackPopup);

DiscountPackPopup::DiscountPackPopup(StoreCurrency currency) : _soldCurrency(currency) {
    SetCanDismiss(false);
}

void DiscountPackPopup::Show(int amountNeeded, int shownAs, engine::Callback<> gotCurrency, int packIndex,
                             const std::string& packId) {
    _quality = 1;
    // The number is cast unchecked. A value outside 0 to 4 ends up choosing by the shortfall, with
    // a quantity of one and the exit button shown.
    showType = static_cast<ShowType>(shownAs);
    changeIndex = packIndex;
    UniqueId = packId;
    Open(_soldCurrency, amountNeeded, std::move(gotCurrency));
}

ShortagePopup::Pack DiscountPackPopup::GetBestPackageData() const {
    // The index counts from zero, so the default of 1 means the second pack; at() throws when the
    // list is shorter.
    if (showType == ShowType::ByIndex) return _storeItemPackDatas.at(changeIndex);
    // The other kinds choose by the shortfall, which may be zero or negative by now. The last
    // argument is true for ForPayerGrade alone.
    if (showType != ShowType::ByUniqueId)
        return StoreSteps::PackCovering(_storeItemPackDatas, NeedsMore(), showType == ShowType::ForPayerGrade);
    const Pack named =
        Utils::FirstOrNone(_storeItemPackDatas, [this](const Pack& pack) { return pack->UniqueId() == UniqueId; });
    // An id that matches nothing falls back to the last pack, so the list must not be empty.
    return named ? named : _storeItemPackDatas.back();
}

void DiscountPackPopup::UpdateUI() {
    const bool isDoubled =
        showType == ShowType::Doubled || showType == ShowType::ByIndex || showType == ShowType::ByUniqueId;
    _quality = isDoubled ? 2 : 1;
    const int quantity = _quality;
    _offeredPack = GetBestPackageData();
    // Only the first item of the pack is counted. With an amount of 500 and a quantity of 2, the
    // main label gets 1000 and the last-amount label 500.
    const int amount = _offeredPack->Items().at(0).Amount();
    _choicePackTexture->SetMainTexture(_offeredPack->PackItemImage());
    _choicePackName->SetText(_offeredPack->Title());
    _choicePackAmount->SetText(engine::Localization::Format("SoftCurrency", amount * quantity));
    _choicePackLastAmount->SetText(engine::Localization::Format("SoftCurrency", amount));
    _buyPanel->Set(_offeredPack, quantity);

    _choicePackLastAmount->Object().SetActive(isDoubled);
    _discountAmount->SetActive(isDoubled);
    _discountDetails->SetActive(isDoubled);
    _giftDetails->SetActive(!isDoubled);
    // The video button takes the place of the exit button, so exactly one of the two is active.
    _btnWatchVideo->SetActive(showType == ShowType::OrVideo);
    _btnExit->SetActive(showType != ShowType::OrVideo);
}

void DiscountPackPopup::OnClickToWatchVideo() {
    // The video's lines are diamonds, then coins; only this popup's currency is paid.
    StoreSteps::WatchVideoInsteadOfBuying(this, _soldCurrency == StoreCurrency::Soft ? 0 : 1);
}

}  // namespace Menu
