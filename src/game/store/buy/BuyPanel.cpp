/*
 * Draws one item's title, price, discount and delivery state, and decides which ways of getting it
 * are on offer right now. Set and Bind store the item, quantity and allowed options, and UpdateUI
 * rebuilds everything from them, asking the store about each way in turn. The result is kept in
 * _enabledOptions and _skipPricedAt, and Updated then tells listeners such as BuyConfirmation.
 * Redraws also follow changes of currency, store events about the same item, and a one-second
 * timer while a skip is priced on an unconfirmed clock.
 */
#include "game/store/buy/BuyPanel.h"

#include "engine/core/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/widgets/canvas/CanvasText.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/App.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/profile/Profile.h"
#include "game/hud/OptionalWidgets.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/sdk/SDKInit.h"
#include "game/sdk/pay/UPayItem.h"
#include "game/store/Store.h"
#include "game/store/buy/BuyConfirmation.h"
#include "game/store/shortage/BuyMoney.h"
#include "game/store/shortage/BuyNotEnoughCurrency.h"
#include "game/store/thanks/BuyThanks.h"
#include "game/store/thanks/BuyWeaponThanks.h"
#include "game/ui/canvas/UIDistribute.h"
#include "game/ui/windows/ButtonDialogPopup.h"

namespace Menu {

using GameScreen::ShowIfSet;
using GameScreen::WriteIfSet;

namespace {

using engine::Localization::Format;

/// The domestic editions must state that this charge is a monthly one.
constexpr int kMonthlyChargeId = 19;

/// A price that the player cannot pay yet is still shown.
bool IsWorthShowing(Store::BuyResult verdict) {
    return Store::IsSuccess(verdict) || verdict == Store::BuyResult::FailedNotEnoughCurrency;
}

std::string PriceText(int price, Store::BuyResult verdict, const std::string& normal, const std::string& free,
                      const std::string& notEnough) {
    // A price of 0 takes the free text whatever the verdict is. Otherwise a price of 250 that the
    // player cannot afford is written with the `notEnough` text.
    if (price < 1) return Format(free, 0);
    return Format(verdict == Store::BuyResult::FailedNotEnoughCurrency ? notEnough : normal, price);
}

}  // namespace

REGISTER_TYPE(BuyPanel);

void BuyPanel::Reflect(engine::Type<BuyPanel>& type) {
    type.Field("_beUserSelf", &BuyPanel::_beUserSelf)
        .Field("_titleLabel", &BuyPanel::_titleLabel)
        .Field("_labelTitleOverride", &BuyPanel::_labelTitleOverride)
        .Field("_quantityLabel", &BuyPanel::_quantityLabel)
        .Field("_iapObject", &BuyPanel::_iapObject)
        .Field("_iapLabel", &BuyPanel::_iapLabel)
        .Field("_iapText", &BuyPanel::_iapText)
        .Field("_iapValueFormatText", &BuyPanel::_iapValueFormatText)
        .Field("_softCurrencyObject", &BuyPanel::_softCurrencyObject)
        .Field("_softCurrencyLabel", &BuyPanel::_softCurrencyLabel)
        .Field("_softCurrencyLabelText", &BuyPanel::_softCurrencyLabelText)
        .Field("_softCurrencyText", &BuyPanel::_softCurrencyText)
        .Field("_softCurrencyFreeText", &BuyPanel::_softCurrencyFreeText)
        .Field("_softCurrencyNotEnoughText", &BuyPanel::_softCurrencyNotEnoughText)
        .Field("_deliveryTimeObject", &BuyPanel::_deliveryTimeObject)
        .Field("_deliveryTimeLabel", &BuyPanel::_deliveryTimeLabel)
        .Field("_deliveryTimeText", &BuyPanel::_deliveryTimeText)
        .Field("_hardCurrencyObject", &BuyPanel::_hardCurrencyObject)
        .Field("_hardCurrencyLabel", &BuyPanel::_hardCurrencyLabel)
        .Field("_hardCurrencyText", &BuyPanel::_hardCurrencyText)
        .Field("_hardCurrencyFreeText", &BuyPanel::_hardCurrencyFreeText)
        .Field("_hardCurrencyNotEnoughText", &BuyPanel::_hardCurrencyNotEnoughText)
        .Field("_instantDeliveryObject", &BuyPanel::_instantDeliveryObject)
        .Field("_instantDeliveryCostLabel", &BuyPanel::_instantDeliveryCostLabel)
        .Field("_instantDeliveryTimeLabel", &BuyPanel::_instantDeliveryTimeLabel)
        .Field("_instantDeliveryTimeText", &BuyPanel::_instantDeliveryTimeText)
        .Field("_deliveryObject", &BuyPanel::_deliveryObject)
        .Field("_discountObject", &BuyPanel::_discountObject)
        .Field("_discountLabel", &BuyPanel::_discountLabel)
        .Field("_discountText", &BuyPanel::_discountText)
        .Field("_softCurrencyIntegralLabel", &BuyPanel::_softCurrencyIntegralLabel)
        .Field("_softCurrencyDiscountIntegralText", &BuyPanel::_softCurrencyDiscountIntegralText)
        .Field("_hardCurrencyIntegralLabel", &BuyPanel::_hardCurrencyIntegralLabel)
        .Field("_hardCurrencyDiscountIntegralText", &BuyPanel::_hardCurrencyDiscountIntegralText)
        .Field("_noAds", &BuyPanel::_noAds)
        .Field("_buyConfirmation", &BuyPanel::_buyConfirmation)
        .Field("_buyMoney", &BuyPanel::_buyMoney)
        .Field("_beBuyMoney", &BuyPanel::_beBuyMoney)
        .Field("_buyNotEnoughSoftCurrency", &BuyPanel::_buyNotEnoughSoftCurrency)
        .Field("_buyNotEnoughHardCurrency", &BuyPanel::_buyNotEnoughHardCurrency)
        .Field("_beRewardShow", &BuyPanel::_beRewardShow)
        .Field("_buyThanks", &BuyPanel::_buyThanks)
        .Field("_buyWeaponThanks", &BuyPanel::_buyWeaponThanks)
        .Field("_buyThanksTutorialNote", &BuyPanel::_buyThanksTutorialNote)
        .Field("_buttonDialogPopup", &BuyPanel::_buttonDialogPopup)
        .Field("_buyWeaponLockedTier", &BuyPanel::_buyWeaponLockedTier);
    // Each lambda calls its method without arguments, which fixes what the registered name offers,
    // whatever parameters the method itself takes.
    type.Method("UpdateUI", &BuyPanel::UpdateUI)
        .Method(
            "BuyAny", +[](BuyPanel& panel) { panel.BuyAny(); })
        .Method(
            "BuyIap", +[](BuyPanel& panel) { panel.BuyIap(); })
        .Method(
            "BuySoftCurrency", +[](BuyPanel& panel) { panel.BuySoftCurrency(); })
        .Method(
            "BuyHardCurrency", +[](BuyPanel& panel) { panel.BuyHardCurrency(); })
        .Method(
            "BuyInstantDeliver", +[](BuyPanel& panel) { panel.BuyInstantDeliver(); })
        .Method(
            "Deliver", +[](BuyPanel& panel) { panel.Deliver(); });
}

void BuyPanel::Config::Reflect(engine::Type<Config>& type) {
    type.Field("ConfirmOptions", &Config::ConfirmOptions)
        .Field("ThanksOptions", &Config::ThanksOptions)
        .Field("ThanksTutorialOnly", &Config::ThanksTutorialOnly)
        .Field("ShowTripleCurrencyOffer", &Config::ShowTripleCurrencyOffer)
        .Field("ShowNoteCurrencyOffer", &Config::ShowNoteCurrencyOffer)
        .Field("ShouldShowNoAds", &Config::ShouldShowNoAds)
        .Field("ShouldHideNoAdsAfterPurchase", &Config::ShouldHideNoAdsAfterPurchase);
}

const BuyPanel::Config& BuyPanel::GetConfig() {
    // Looked up at each call and not kept in the panel.
    return RemoteConfig::Get<Config>("BuyPanel");
}

void BuyPanel::OnWake() {
    // A changed balance can turn any price from affordable to not enough or back, so these two
    // redraw whatever the item is, while the store's events are filtered by item.
    App::User()->SoftCurrencyChanged.Add(this, [this](int, int) { UpdateUI(); });
    App::User()->HardCurrencyChanged.Add(this, [this](int, int) { UpdateUI(); });
    Store& store = *App::GetStore();
    store.OrderUpdated.Add(this, [this](const Store::OrderPtr& order, bool) { RefreshFor(order->Item()); });
    store.ItemBought.Add(this, [this](Store::Item item, int, Store::Currency) { RefreshFor(item); });
    store.ItemUpdated.Add(this, [this](Store::Item item) { RefreshFor(item); });
}

void BuyPanel::OnEnable() {
    // Redraws on being shown again, since prices and remaining time may have moved meanwhile and
    // Bind skips an unchanged item.
    if (_buyable) UpdateUI();
}

void BuyPanel::OnFrame() {
    // The store reports an order once a second only on a confirmed clock. On an unconfirmed one the skip is priced
    // on the device's clock, which runs on, and it lapses at the ready time although the order never turns ready:
    // the panel must not go on showing a price that no press would charge.
    if (!Holds(_enabledOptions, Options::Instant) || AppDateTime::Validated()) return;
    // The timer runs on real time and limits the redraws to one a second. It needs no stopping:
    // once the skip lapses, the redraw clears Instant from _enabledOptions and the test above ends
    // the work.
    if (engine::Time::RealNow() < _nextUnconfirmedRefresh) return;
    _nextUnconfirmedRefresh = engine::Time::RealNow() + 1;
    UpdateUI();
}

void BuyPanel::RefreshFor(const IBuyable* item) {
    if (item == _buyable) UpdateUI();
}

void BuyPanel::Set(Store::Item buyable, int quantity, Options allowedOptions, PricePivot pricePivot) {
    // Applied before Bind, so a new alignment takes effect even when Bind finds nothing else
    // changed.
    if (_iapLabel)
        _iapLabel->SetAlign(pricePivot == PricePivot::Left ? engine::TextAlign::Left : engine::TextAlign::Center);
    Bind(buyable, quantity, allowedOptions);
}

void BuyPanel::Bind(Store::Item buyable, int quantity, Options allowedOptions) {
    // A repeated call with the same three values neither redraws nor raises Updated. A caller that
    // needs a fresh drawing has to call UpdateUI.
    if (buyable == _buyable && quantity == _quantity && allowedOptions == _allowedOptions) return;
    _buyable = buyable;
    _quantity = quantity;
    _allowedOptions = allowedOptions;
    UpdateUI();
}

void BuyPanel::SetOverrideTitle(const std::string& title) {
    // A panel without an override label keeps showing the item's plain title.
    if (!_labelTitleOverride) return;
    _labelTitleOverride->SetText(title);
    // The swap lasts until the next UpdateUI, where UpdateTitle brings a titled item's own title
    // back. Call this after Set, not before it.
    ShowIfSet(_titleLabel, false);
    ShowIfSet(_labelTitleOverride, true);
}

void BuyPanel::UpdateUI() {
    UpdateTitle();
    WriteIfSet(_quantityLabel, std::to_string(_quantity));
    // A single item shows no number, so only quantities other than 1 appear.
    ShowIfSet(_quantityLabel, _buyable && _quantity != 1);
    UpdateDiscount();
    ShowIfSet(_noAds, false);

    // Both results start empty on each redraw, so that a way no longer on offer, or the pricing
    // time of a lapsed skip, does not linger from the last one.
    _enabledOptions = Options::None;
    _skipPricedAt.reset();
    const auto offer = [this](Options way, engine::SceneObject* object, bool (BuyPanel::*show)()) {
        // The order of the tests matters: `show` uses _buyable without checking it, so it runs
        // only when there is an item and the way is allowed. A way whose object is missing from
        // this layout is never enabled, even if allowed. With Soft and Hard allowed but no object
        // for Hard, only Soft can end up in _enabledOptions.
        const bool offered = object && _buyable && Holds(_allowedOptions, way) && (this->*show)();
        ShowIfSet(object, offered);
        if (offered) _enabledOptions = _enabledOptions | way;
    };
    // Each Show method both writes its labels and returns whether its way is on offer. When it
    // refuses, the old label text stays, hidden along with the object.
    offer(Options::Iap, _iapObject, &BuyPanel::ShowIap);
    offer(Options::Soft, _softCurrencyObject, &BuyPanel::ShowSoftCurrency);
    offer(Options::Hard, _hardCurrencyObject, &BuyPanel::ShowHardCurrency);
    offer(Options::Instant, _instantDeliveryObject, &BuyPanel::ShowInstantDelivery);
    offer(Options::Delivery, _deliveryObject, &BuyPanel::ShowDelivery);

    // Runs after all objects have been switched on or off, because the spacing depends on which of
    // them are visible.
    for (const auto& layout : Object().GetComponentsInChildren<UIDistribute>(engine::Inactive::Include))
        layout->Reposition();
    // Comes last because listeners read _enabledOptions. Raised earlier, it would let
    // BuyConfirmation take a skip not yet added for a lapsed one and cancel the question.
    Updated();
}

void BuyPanel::UpdateTitle() {
    const engine::Ref<ITitled> titled = _buyable.As<ITitled>();
    ShowIfSet(_titleLabel, titled != nullptr);
    // For an item without a title this leaves before the override is hidden, so an override text
    // stays in place.
    if (!_titleLabel || !titled) return;
    ShowIfSet(_labelTitleOverride, false);
    _titleLabel->SetText(titled->Title());
}

void BuyPanel::UpdateDiscount() {
    if (!_discountObject || !_discountLabel) return;
    const auto discountable = _buyable.As<IDiscountableBuyable>();
    if (discountable) _discountLabel->SetText(Format(_discountText, discountable->Discount()));
    // An item that can be discounted but has a discount of 0 hides the badge, just like one that
    // cannot.
    _discountObject->SetActive(discountable && discountable->Discount() > 0);
}

bool BuyPanel::ShowIap() {
    // Real money has no balance that could fall short, so unlike the currency prices this one
    // appears only on a success.
    if (!Store::IsSuccess(App::GetStore()->CanBuy(_buyable, Store::Currency::Iap, _quantity))) return false;
    // Relies on CanBuy succeeding for Iap only when the item has a product to pay for.
    const UPayItem& product = *_buyable->PayItem();
    const bool isMonthly = product.chargeId == kMonthlyChargeId && UserAppraiseScoreManager::IsDomesticAndroid();
    // The monthly text takes its price straight from the product, so a priceInRMB of 30 reads
    // "30元/月购买". Other charges, and this one in other editions, ask SDKInit for the price.
    WriteIfSet(_iapLabel, isMonthly ? engine::Format("{0}元/月购买", product.priceInRMB)
                                    : Format(_iapValueFormatText, SDKInit::GetChargePrice(product.chargeId)));
    return true;
}

bool BuyPanel::ShowSoftCurrency() {
    const Store::BuyResult verdict = App::GetStore()->CanBuy(_buyable, Store::Currency::Soft, _quantity);
    if (!IsWorthShowing(verdict)) return false;
    // The cost is dereferenced, so both verdicts that pass the test above must imply that the item
    // has a soft price.
    WriteIfSet(_softCurrencyLabel, _softCurrencyLabelText,
               PriceText(*_buyable->SoftCurrencyCost(), verdict, _softCurrencyText, _softCurrencyFreeText,
                         _softCurrencyNotEnoughText));
    // Depends on the verdict and not on the item's delivery time alone: a player who is short of
    // currency sees the price but no waiting time.
    ShowIfSet(_deliveryTimeObject, verdict == Store::BuyResult::SucceededDeliveryPending);
    WriteIfSet(_deliveryTimeLabel, Format(_deliveryTimeText, Utils::FormatTimeSpan(_buyable->DeliveryTime())));
    ShowUndiscountedPrice(_softCurrencyIntegralLabel, _softCurrencyDiscountIntegralText, Store::Currency::Soft);
    return true;
}

bool BuyPanel::ShowHardCurrency() {
    // Works as the soft price does, but has no delivery time to show, as that belongs to the soft
    // currency's part of the panel.
    const Store::BuyResult verdict = App::GetStore()->CanBuy(_buyable, Store::Currency::Hard, _quantity);
    if (!IsWorthShowing(verdict)) return false;
    WriteIfSet(_hardCurrencyLabel, PriceText(*_buyable->HardCurrencyCost(), verdict, _hardCurrencyText,
                                             _hardCurrencyFreeText, _hardCurrencyNotEnoughText));
    ShowUndiscountedPrice(_hardCurrencyIntegralLabel, _hardCurrencyDiscountIntegralText, Store::Currency::Hard);
    return true;
}

void BuyPanel::ShowUndiscountedPrice(engine::Label* label, const std::string& key, Store::Currency currency) {
    const auto item = _buyable.As<IDiscountableBuyable>();
    const bool isDiscounted = item && item->Discount() > 0;
    ShowIfSet(label, isDiscounted);
    // The label is already hidden here, so its old text can stay.
    if (!isDiscounted) return;
    const auto price =
        currency == Store::Currency::Soft ? item->IntegralSoftCurrencyCost() : item->IntegralHardCurrencyCost();
    // An item without a full price in this currency is written as 0.
    WriteIfSet(label, Format(key, price.value_or(0)));
}

bool BuyPanel::ShowInstantDelivery() {
    // One reading of the clock serves the verdict, the cost, the remaining time and _skipPricedAt.
    // With separate readings the ready time could pass in between, and the cost dereferenced below
    // would be empty.
    const engine::DateTime now = AppDateTime::UtcNow();
    const Store::OrderPtr order = App::GetStore()->GetPendingOrderForItem(_buyable);
    const Store::BuyResult verdict = App::GetStore()->CanBuyInstantDelivery(order, now);
    if (!IsWorthShowing(verdict)) return false;
    // The normal text stands in for the free one, so a skip that has fallen to 0 is still written
    // as a number in the usual style.
    WriteIfSet(_instantDeliveryCostLabel, PriceText(*order->GetInstantDeliveryCost(now), verdict, _hardCurrencyText,
                                                    _hardCurrencyText, _hardCurrencyNotEnoughText));
    WriteIfSet(_instantDeliveryTimeLabel,
               Format(_instantDeliveryTimeText, Utils::FormatTimeSpan(order->GetRemainingTime(now))));
    // Set only when a skip is really shown. BuyConfirmation copies it at the press, which ties the
    // confirmed purchase to the price that the player saw.
    _skipPricedAt = now;
    return true;
}

bool BuyPanel::ShowDelivery() {
    const Store::OrderPtr order = App::GetStore()->GetPendingOrderForItem(_buyable);
    // Reads the order's latched flag and not the clock. On an unconfirmed clock a skip can
    // therefore lapse without delivery being offered in its place.
    return order && order->IsReady();
}

}  // namespace Menu
