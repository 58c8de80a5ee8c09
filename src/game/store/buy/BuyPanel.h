#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/store/Store.h"

namespace engine {
class CanvasText;
class Label;
}  // namespace engine

namespace Menu {

class ButtonDialogPopup;
class BuyConfirmation;
class BuyMoney;
class BuyNotEnoughCurrency;
class BuyThanks;
class BuyWeaponLockedTier;
class BuyWeaponThanks;

/// The purchase widget that windows embed. It shows each way in which its item can be paid for right now, and takes a
/// purchase from a shortage of currency through the confirmation to the thanks. See docs/content/store.md.
class BuyPanel : public engine::Component {
public:
    /// Flags. Instant skips the wait of a pending order, and Delivery collects one that is ready.
    NESTED_ENUM(Options, None = 0, Iap = 1, Soft = 2, Hard = 4, Instant = 8, Delivery = 16, All = 31);
    /// Where the real-money price stands in its label.
    enum class PricePivot { Center, Left };
    /// Called only when the purchase has reached the store, after any thanks have been closed.
    using ResultCallback = engine::Callback<Store::BuyResult>;

    friend constexpr Options operator|(Options a, Options b) {
        return static_cast<Options>(static_cast<int>(a) | static_cast<int>(b));
    }
    static constexpr bool Holds(Options options, Options any) {
        return (static_cast<int>(options) & static_cast<int>(any)) != 0;
    }

    /// The remote configuration's section "BuyPanel".
    struct Config {
        static void Reflect(engine::Type<Config>& type);

        bool ShouldConfirm(Options options) const { return Holds(ConfirmOptions, options); }
        bool ShouldThanks(Options options) const { return Holds(ThanksOptions, options); }

        Options ConfirmOptions = Options::Soft | Options::Hard | Options::Instant;
        Options ThanksOptions = Options::Iap;
        /// Has no effect.
        bool ThanksTutorialOnly = false;
        bool ShowTripleCurrencyOffer = true;
        bool ShowNoteCurrencyOffer = true;
        /// Neither has an effect: the widget never offers to remove the ads.
        bool ShouldShowNoAds = true;
        bool ShouldHideNoAdsAfterPurchase = false;
    };

    static void Reflect(engine::Type<BuyPanel>& type);

    static const Config& GetConfig();
    static bool ShowTripleCurrencyOffer() { return GetConfig().ShowTripleCurrencyOffer; }
    static bool ShowNoteCurrencyOffer() { return GetConfig().ShowNoteCurrencyOffer; }
    static bool ShouldShowNoAds() { return false; }

    /// At the end of every refresh.
    engine::Event<> Updated;

    /// Refreshes only when something differs.
    void Set(Store::Item buyable, int quantity = 1, Options allowedOptions = Options::All,
             PricePivot pricePivot = PricePivot::Center);
    Store::Item Item() const { return _buyable; }
    void SetItem(Store::Item buyable) { Bind(buyable, _quantity, _allowedOptions); }
    int Quantity() const { return _quantity; }
    void SetQuantity(int quantity) { Bind(_buyable, quantity, _allowedOptions); }
    Options AllowedOptions() const { return _allowedOptions; }
    void SetAllowedOptions(Options options) { Bind(_buyable, _quantity, options); }
    /// The ways that are on offer now.
    Options EnabledOptions() const { return _enabledOptions; }
    /// While a skip is on offer: the time at which the price shown was reckoned.
    std::optional<engine::DateTime> SkipPricedAt() const { return _skipPricedAt; }
    /// Lasts until the next refresh.
    void SetOverrideTitle(const std::string& title);
    /// For the payer score: the player sought this purchase out.
    void SetUserSelf(bool beUserSelf) { _beUserSelf = beUserSelf; }
    void UpdateUI();

    // Purchases (BuyPanelPurchases.cpp).
    /// By the first on offer of coins, instant delivery, diamonds and real money.
    void BuyAny(ResultCallback callback = {});
    void BuyIap(ResultCallback callback = {}) { BuyWith(Options::Iap, callback); }
    void BuySoftCurrency(ResultCallback callback = {}) { BuyWith(Options::Soft, callback); }
    void BuyHardCurrency(ResultCallback callback = {}) { BuyWith(Options::Hard, callback); }
    void BuyInstantDeliver(ResultCallback callback = {}) { BuyWith(Options::Instant, callback); }
    void Deliver(engine::Callback<bool> callback = {});

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    /// One run of a purchase. It keeps what was asked for, since the panel may be given another item meanwhile.
    struct Purchase {
        Store::Currency Currency() const;

        Store::Item item;
        int quantity;
        Options way;
        ResultCallback callback;
        /// An instant delivery is charged as it was priced at this time.
        engine::DateTime now;
    };

    void Bind(Store::Item buyable, int quantity, Options allowedOptions);
    void RefreshFor(const IBuyable* item);
    void UpdateTitle();
    void UpdateDiscount();
    bool ShowIap();
    bool ShowSoftCurrency();
    bool ShowHardCurrency();
    bool ShowInstantDelivery();
    bool ShowDelivery();
    void ShowUndiscountedPrice(engine::Label* label, const std::string& key, Store::Currency currency);

    void BuyWith(Options way, ResultCallback callback);
    bool OfferMissingCurrency(const Purchase& purchase);
    bool NeedsConfirmation(const Purchase& purchase) const;
    Purchase AsConfirmed(Purchase purchase) const;
    void Complete(const Purchase& purchase);
    void CheckBuyThanks(const Purchase& purchase, Store::BuyResult result);
    bool ShowThanks(const Purchase& purchase, engine::Callback<> dismissed);

    /// Real time of the next refresh of a skip priced on an unconfirmed clock.
    double _nextUnconfirmedRefresh = 0;
    bool _beUserSelf = false;
    engine::Ref<engine::Label> _titleLabel;
    engine::Ref<engine::Label> _labelTitleOverride;
    engine::Ref<engine::Label> _quantityLabel;
    engine::Ref<engine::SceneObject> _iapObject;
    engine::Ref<engine::Label> _iapLabel;
    std::string _iapValueFormatText;
    /// Authored with the layout; not shown, as only items with a pay entry offer real money.
    std::string _iapText;
    engine::Ref<engine::SceneObject> _softCurrencyObject;
    engine::Ref<engine::Label> _softCurrencyLabel;
    engine::Ref<engine::CanvasText> _softCurrencyLabelText;
    std::string _softCurrencyText;
    std::string _softCurrencyFreeText;
    std::string _softCurrencyNotEnoughText;
    engine::Ref<engine::SceneObject> _deliveryTimeObject;
    engine::Ref<engine::Label> _deliveryTimeLabel;
    std::string _deliveryTimeText;
    engine::Ref<engine::SceneObject> _hardCurrencyObject;
    engine::Ref<engine::Label> _hardCurrencyLabel;
    std::string _hardCurrencyText;
    std::string _hardCurrencyFreeText;
    std::string _hardCurrencyNotEnoughText;
    engine::Ref<engine::SceneObject> _instantDeliveryObject;
    engine::Ref<engine::Label> _instantDeliveryCostLabel;
    engine::Ref<engine::Label> _instantDeliveryTimeLabel;
    std::string _instantDeliveryTimeText;
    engine::Ref<engine::SceneObject> _deliveryObject;
    engine::Ref<engine::SceneObject> _discountObject;
    engine::Ref<engine::Label> _discountLabel;
    std::string _discountText;
    engine::Ref<engine::Label> _softCurrencyIntegralLabel;
    std::string _softCurrencyDiscountIntegralText;
    engine::Ref<engine::Label> _hardCurrencyIntegralLabel;
    std::string _hardCurrencyDiscountIntegralText;
    engine::Ref<engine::SceneObject> _noAds;
    engine::Ref<BuyConfirmation> _buyConfirmation;
    /// Either one makes a shortage open the offers of the player's payer segment.
    engine::Ref<BuyMoney> _buyMoney;
    bool _beBuyMoney = false;
    engine::Ref<BuyNotEnoughCurrency> _buyNotEnoughSoftCurrency;
    engine::Ref<BuyNotEnoughCurrency> _buyNotEnoughHardCurrency;
    bool _beRewardShow = true;
    engine::Ref<BuyThanks> _buyThanks;
    engine::Ref<BuyWeaponThanks> _buyWeaponThanks;
    std::string _buyThanksTutorialNote;
    engine::Ref<ButtonDialogPopup> _buttonDialogPopup;
    /// Authored with the layout; the arsenal opens its own.
    engine::Ref<BuyWeaponLockedTier> _buyWeaponLockedTier;

    Store::Item _buyable;
    int _quantity = 1;
    Options _allowedOptions = Options::All;
    Options _enabledOptions = Options::None;
    std::optional<engine::DateTime> _skipPricedAt;
};

}  // namespace Menu
