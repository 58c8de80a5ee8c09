/*
 * Fills a popup from a banner descriptor and carries out the banner's action once the service has
 * confirmed the claim. Accepting runs through Accept and OnClaimAnswered to PerformAction, which
 * opens a screen, presents a weapon, gives an item or buys one. A purchase passes through
 * BuyStoreItem, BuyWithCurrency and CompleteBuy to OnBought, which shows the thanks and starts the
 * extras. Rejecting counts an attempt and, at the limit, reports the refusal. The processing flag
 * keeps the two answers from overlapping.
 */
#include "game/store/popups/CustomBanner.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "engine/widgets/toolkit/Widget.h"
#include "game/app/App.h"
#include "game/app/remoteoffer/RemoteOffer.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/content/profile/Profile.h"
#include "game/hud/OptionalWidgets.h"
#include "game/menus/arsenal/Arsenal.h"
#include "game/services/analytics/Analytics.h"
#include "game/store/Store.h"
#include "game/store/buy/BuyConfirmation.h"
#include "game/store/shortage/BuyNotEnoughCurrency.h"
#include "game/store/thanks/BuyThanks.h"
#include "game/store/thanks/BuyWeaponThanks.h"
#include "game/ui/small/ButtonProcess.h"
#include "game/ui/windows/Control.h"
#include "game/ui/windows/GiftConfirmationPopup.h"
#include "game/ui/windows/Screen.h"

namespace Menu {

using GameScreen::ShowIfSet;

namespace {

constexpr float kSecondsBetweenBonuses = 0.2f;

// The values below come from the service, and must neither take anything away nor make a price negative.

bool HasDiscount(const BannerItem& item) {
    // A fraction of the price: 0.25 and 1 pass, while 0, -0.5 and 1.5 do not.
    return item.Discount > 0 && item.Discount <= 1;
}

engine::Ref<ItemData> Grant(const BannerItem& gift) {
    // An amount below 1 gives null just as an unknown ID does, so callers need a single check.
    const engine::Ref<ItemData> item = gift.Amount >= 1 ? App::User()->Inventory().FindUniqueId(gift.ID) : nullptr;
    if (!item) return nullptr;
    item->AddAmount(gift.Amount);
    App::SaveGame();
    return item;
}

bool IsOpen(const Window* window) {
    // A window that is not set counts as closed, so waiting for it ends at once.
    return window && window->Object().IsActiveInHierarchy();
}

}  // namespace

REGISTER_TYPE(CustomBanner);

void CustomBanner::Reflect(engine::Type<CustomBanner>& type) {
    type.Base<PopupWindow>()
        .Field("_acceptButton", &CustomBanner::_acceptButton)
        .Field("_closeButton", &CustomBanner::_closeButton)
        .Field("_closeButton2", &CustomBanner::_closeButton2)
        .Field("_titleLabel", &CustomBanner::_titleLabel)
        .Field("_contentLabel", &CustomBanner::_contentLabel)
        .Field("_picture", &CustomBanner::_picture)
        .Field("_baseWidget", &CustomBanner::_baseWidget)
        .Field("_errorPopup", &CustomBanner::_errorPopup)
        .Field("_screens", &CustomBanner::_screens)
        .Field("_control", &CustomBanner::_control)
        .Field("_arsenal", &CustomBanner::_arsenal)
        .Field("_hubScreen", &CustomBanner::_hubScreen)
        .Field("_arsenalCategoriesScreen", &CustomBanner::_arsenalCategoriesScreen)
        .Field("_arsenalScreen", &CustomBanner::_arsenalScreen)
        .Field("_buyThanks", &CustomBanner::_buyThanks)
        .Field("_buyWeaponThanks", &CustomBanner::_buyWeaponThanks)
        .Field("_buyConfirmation", &CustomBanner::_buyConfirmation)
        .Field("_giftConfirmation", &CustomBanner::_giftConfirmation)
        .Field("_buyNotEnoughSoftCurrency", &CustomBanner::_buyNotEnoughSoftCurrency)
        .Field("_buyNotEnoughHardCurrency", &CustomBanner::_buyNotEnoughHardCurrency);
    type.Method("OnAccept", &CustomBanner::OnAccept).Method("OnReject", &CustomBanner::OnReject);
}

void CustomBanner::Show(std::shared_ptr<BannerDescriptor> descriptor) {
    _descriptor = std::move(descriptor);
    const BannerDescriptor& banner = *_descriptor;
    _acceptButton->SetText(banner.AcceptLabel);
    _closeButton->SetText(banner.DeclineLabel);
    _closeButton->Object().SetActive(banner.ShowDeclineButton);
    // Held back until a claim fails; a previous banner may have left it, or the error popup,
    // visible.
    _closeButton2->SetActive(false);
    _errorPopup->SetActive(false);
    _action = banner.Action;
    _mainItem = banner.Item;
    _extraItems = banner.ExtraItems;

    engine::Widget& accept = *_acceptButton->GetComponent<engine::Widget>();
    engine::Anchors anchors = accept.GetAnchors();
    // Beside a decline button the accept button starts at the middle (0.5), otherwise at the left
    // edge (0). The offset it already had is kept, or the default one is used if it had no left
    // anchor.
    anchors.left = {banner.ShowDeclineButton ? 0.5f : 0, anchors.left.value_or(engine::Anchor()).offset};
    accept.SetAnchors(anchors);

    _picture->SetMainTexture(banner.Picture);
    _titleLabel->SetText(banner.Title);
    _contentLabel->SetText(banner.Content);
    // A picture stands in for the title and the text, so the two are never shown together with it.
    ShowIfSet(_picture, banner.Picture != nullptr);
    ShowIfSet(_titleLabel, !banner.Picture);
    ShowIfSet(_contentLabel, !banner.Picture);
    _baseWidget->SetSize({banner.Width, banner.Height});
    Show();
    Analytics::PromoBannerShowed(banner.id, {});
}

void CustomBanner::OnDisable() {
    // If the window goes while a claim is under way, the flag must still be cleared, or the next
    // banner would open with both answers refused.
    SetProcessing(false);
    PopupWindow::OnDisable();
}

void CustomBanner::SetProcessing(bool processing) {
    _processing = processing;
    if (_acceptButton) _acceptButton->SetProcessing(processing);
}

void CustomBanner::OnAccept() {
    // One claim at a time: further taps are dropped until the flag is cleared.
    if (!_processing) StartRoutine(Accept());
}

engine::Routine CustomBanner::Accept() {
    SetProcessing(true);
    engine::Log::Info("Start accept");
    // The answer comes through OnClaimAnswered, while the flag stays set until the request's
    // routine has ended.
    AWAIT(StartRoutine(App::GetRemoteOffer()->SendOfferResult(true, {this, &CustomBanner::OnClaimAnswered})));
    SetProcessing(false);
}

void CustomBanner::OnClaimAnswered(bool claimed) {
    if (!claimed) {
        // A banner without a decline button would otherwise offer no close button after the
        // failure.
        _closeButton2->SetActive(!_descriptor->ShowDeclineButton);
        _errorPopup->SetActive(true);
        return;
    }
    engine::Log::Info("Clain Success");
    PerformAction();
    Analytics::PromoBannerAccepted(_descriptor->id, {});
}

void CustomBanner::OnReject() {
    // Refusing during a claim could send the service two opposite answers for one banner.
    if (_processing) return;
    BannerStatus& status = *_descriptor->Status;
    ++status.ShowAttemps;
    // The attempt counts even when the clock is not validated; then the earlier show time stays.
    if (AppDateTime::Validated()) status.LastShowTime = AppDateTime::UtcNow();
    App::SaveGame();
    const engine::Ref<RemoteOffer> client = App::GetRemoteOffer();
    // The routine belongs to the client because this window is dismissed right after. With a limit
    // of 3 and a count starting at 0, the first two refusals are only counted and the third is
    // reported.
    if (status.ShowAttemps >= _descriptor->MaxShowAttempts) client->StartRoutine(client->SendOfferResult(false));
    Analytics::PromoBannerCancel(_descriptor->id, {});
    Dismiss();
}

void CustomBanner::PerformAction() {
    switch (_action) {
        case BannerActionType::ShowScreen: return ShowScreen();
        case BannerActionType::BuyItem: return BuyStoreItem();
        case BannerActionType::ShowWeapon: return ShowWeapon();
        case BannerActionType::GiveItem: return GiveItem();
    }
}

engine::Ref<Screen> CustomBanner::FindScreen(const std::string& name) const {
    return Utils::FirstOrNone(_screens, [&name](const auto& screen) { return screen->Object().Name() == name; });
}

void CustomBanner::ShowScreen() {
    if (const engine::Ref<Screen> screen = FindScreen(_descriptor->Screen)) _control->ShowScreen(screen);
    UserSelf::RegionList& regions = App::User()->Regions();
    // Text that is no number becomes 0, which the range check turns away, leaving the selection as
    // it was. The banner counts regions from 1 and the list from 0, so "3" selects regions[2].
    const int region = engine::TryParseInt(_descriptor->SubScreen).value_or(0);
    if (region >= 1 && region <= regions.Count()) regions.SetSelected(regions[region - 1]);
    Dismiss();
}

void CustomBanner::ShowWeapon() {
    const engine::Ref<WeaponData> weapon = App::User()->GetWeaponData(_mainItem.ID);
    if (!weapon) return;
    if (HasDiscount(_mainItem)) {
        weapon->SetDiscount(_mainItem.Discount);
        _arsenal->SetOffer(weapon);
    }
    _arsenal->TurnTo(*weapon);
    // Goes from the hub through the categories, so that the arsenal screen comes last.
    for (const engine::Ref<Screen>& screen : {_hubScreen, _arsenalCategoriesScreen, _arsenalScreen})
        _control->ShowScreen(screen);
    Dismiss();
}

void CustomBanner::GiveItem() {
    const engine::Ref<ItemData> item = Grant(_mainItem);
    if (!item) return;
    // Other kinds of item are added without a thanks window.
    if (const auto weapon = item.As<WeaponData>()) _buyWeaponThanks->Show(weapon, weapon->Title(), {}, false);
    Dismiss();
}

void CustomBanner::BuyStoreItem() {
    const BannerItem& wanted = _mainItem;
    // The amount later becomes the quantity handed to the store, so a value below 1 must stop
    // here.
    const Store::Item item = wanted.Amount >= 1 ? App::GetStore()->FindUniqueId(wanted.ID) : nullptr;
    if (!item) return engine::Log::Info("Invalid Item: {}", wanted.ID);
    engine::Log::Info("Buying {}", item->Name());
    // Real-money items go straight to the store, past the banner's discount, the shortage check
    // and the confirmation.
    if (item->PayItem()) return CompleteBuy(item, Store::Currency::Iap);

    // Must come before BuyWithCurrency, which reads the price.
    if (const auto discountable = item.As<IDiscountableBuyable>(); discountable && HasDiscount(wanted))
        discountable->SetDiscount(wanted.Discount);
    // With both prices set, the banner's flag decides. An item with just one price is sold for
    // that one whatever the flag says, and an item with neither is not bought.
    const bool withCoins = item->SoftCurrencyCost() && (_descriptor->BuyInSoftCurrency || !item->HardCurrencyCost());
    if (withCoins || item->HardCurrencyCost())
        BuyWithCurrency(item, withCoins ? Store::Currency::Soft : Store::Currency::Hard);
}

void CustomBanner::BuyWithCurrency(Store::Item item, Store::Currency currency) {
    const bool withCoins = currency == Store::Currency::Soft;
    const int quantity = _mainItem.Amount;
    const int price = item->CostIn(currency).value_or(0);
    const auto shortage = withCoins ? _buyNotEnoughSoftCurrency : _buyNotEnoughHardCurrency;
    if (shortage && App::GetStore()->CanBuy(item, currency, quantity) == Store::BuyResult::FailedNotEnoughCurrency) {
        // The callback enters this method again, so the price and the balance are looked at afresh
        // and the shortage can be shown once more.
        return shortage->Show(currency, price, {this, [=, this] { BuyWithCurrency(item, currency); }});
    }
    // A free item needs no confirmation.
    if (price <= 0) return CompleteBuy(item, currency);
    _buyConfirmation->Show(item, quantity, withCoins ? BuyPanel::Options::Soft : BuyPanel::Options::Hard,
                           {this, [=, this](bool confirmed) {
                                if (confirmed) CompleteBuy(item, currency);
                            }});
}

void CustomBanner::CompleteBuy(Store::Item item, Store::Currency currency) {
    const auto onAnswered = [this, item](Store::BuyResult result) {
        Store::IsSuccess(result) ? OnBought(item) : engine::Log::Info("{}", result);
    };
    App::GetStore()->Buy(item, {this, onAnswered}, currency, _mainItem.Amount, false);
}

void CustomBanner::OnBought(Store::Item item) {
    // Weapons have a title too, so this test must come first for them to get their own window.
    if (const auto weapon = item.As<WeaponData>()) {
        _buyWeaponThanks->Show(weapon, weapon->Title(), {}, false);
    } else if (const auto titled = item.As<ITitled>()) {
        _buyThanks->Show(titled->Title(), {});
    }
    if (!_extraItems.empty()) {
        engine::Log::Info("extra items");
        // Runs on the store because this window is dismissed next, while the extras still have to
        // wait for the thanks to close.
        App::GetStore()->StartRoutine(GiveExtraItems(_extraItems));
    }
    Dismiss();
}

// The list is taken by value: another Show may replace _extraItems while this routine is waiting.
engine::Routine CustomBanner::GiveExtraItems(std::vector<BannerItem> extras) {
    while (IsOpen(_buyThanks) || IsOpen(_buyWeaponThanks)) AWAIT(engine::NextFrame());
    for (const BannerItem& extra : extras) {
        // The pause precedes the grant, so an extra that is passed over costs it as well.
        AWAIT(engine::Seconds(kSecondsBetweenBonuses));
        // An extra that names nothing the player can hold is passed over.
        const engine::Ref<ItemData> item = Grant(extra);
        if (!item) continue;
        _giftConfirmation->Show(item, "Bonus", item->Title(), extra.Amount);
        while (IsOpen(_giftConfirmation)) AWAIT(engine::NextFrame());
    }
}

}  // namespace Menu
