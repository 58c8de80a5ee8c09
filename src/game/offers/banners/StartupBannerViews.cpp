/*
 * Runs the banner views from showing to answer. The popup picks the views of the requested type,
 * and each view's Show activates its object and reports to the StartupBannerControl held by App.
 * The player's answer arrives at OnAccept or OnDecline, where the base class informs that control
 * and the derived class adds its own action: a purchase, a change of screen or a selected region.
 */
#include "game/offers/banners/StartupBannerViews.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/App.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/downloads/WeaponDownloadStatus.h"
#include "game/menus/arsenal/stand/PopupShowcase.h"
#include "game/menus/arsenal/stand/RifleView.h"
#include "game/menus/arsenal/stand/WeaponStore.h"
#include "game/offers/Offers.h"
#include "game/sdk/pay/UPayItem.h"
#include "game/store/Store.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/store/thanks/BuyThanks.h"
#include "game/ui/windows/Control.h"
#include "game/ui/windows/WindowManager.h"

namespace Menu {

namespace {

constexpr std::string_view ArrivingClip = "OneTimeOfferAnim";

// Gives an empty string when the pack or its pay item is missing, so the analytics parameter is
// present either way.
std::string ChargeIdOf(const engine::Ref<StoreItemPackData>& pack) {
    return pack && pack->PayItem() ? std::to_string(pack->PayItem()->chargeId) : std::string();
}

/// Buys a pack with real money and thanks the player when it went through.
void BuyPack(const engine::Ref<StoreItemPackData>& pack, const engine::Ref<BuyThanks>& thanks, std::string note,
             engine::Ref<StartupBannersPopup> popup) {
    if (!pack) return;
    // The callback captures its values by copy, because it may run after this function has
    // returned.
    App::GetStore()->Buy(pack,
                         {engine::NoOwner,
                          [pack, thanks, note, popup](Store::BuyResult result) {
                              // Any other result leaves the popup open, so the player can try
                              // again.
                              if (result != Store::BuyResult::Succeeded) return;
                              if (thanks) thanks->Show(pack->Title(), note);
                              if (popup) popup->Dismiss();
                          }},
                         StoreCurrency::Iap);
}

}  // namespace

REGISTER_TYPE(StartupBannersPopup);
// StartupBanner itself has pure virtual members and cannot be instantiated, so its concrete
// classes are registered instead.
REGISTER_TYPE(CurrencyBanner);
REGISTER_TYPE(WeaponBanner);
REGISTER_TYPE(RegionBanner);
REGISTER_TYPE(MonthlyBanner);

void StartupBanner::Reflect(engine::Type<StartupBanner>& type) {
    type.Field("_parentPopup", &StartupBanner::_parentPopup).Field("_version", &StartupBanner::_version);
    // Bound through pointers to virtual members, so a call by either name reaches the derived
    // override.
    type.Method("OnAccept", &StartupBanner::OnAccept).Method("OnDecline", &StartupBanner::OnDecline);
}

// Reporting the showing advances the rotation and uses up the day, so an override that decides not
// to appear must not call this.
void StartupBanner::Show() {
    Object().SetActive(true);
    App::StartupBanner()->BannerShown(Type(), Parameters());
}

void StartupBanner::OnAccept() {
    App::StartupBanner()->AcceptBanner(Type(), Parameters());
}

// Closes the popup here, whereas the base OnAccept leaves closing to the derived class.
void StartupBanner::OnDecline() {
    App::StartupBanner()->DeclineBanner(Type(), Parameters());
    if (_parentPopup) _parentPopup->Dismiss();
}

void StartupBannersPopup::Reflect(engine::Type<StartupBannersPopup>& type) {
    type.Base<PopupWindow>();
    type.Field("_banners", &StartupBannersPopup::_banners);
}

// Clears all views first so that one left from an earlier showing cannot stay visible beside the
// new one.
void StartupBannersPopup::Show(StartupBannerControl::BannerType type) {
    for (const auto& banner : _banners) banner->Object().SetActive(false);
    for (const auto& banner : _banners) {
        if (banner->Type() == type) banner->Show();
    }
    // A matching view may still refuse to appear, as WeaponBanner does with no weapon on sale, so
    // the test is which objects are active rather than which types matched. With none active the
    // popup is dismissed instead of opening empty.
    const bool any = std::any_of(_banners.begin(), _banners.end(), [](const engine::Ref<StartupBanner>& banner) {
        return banner->Object().IsActiveSelf();
    });
    if (any) {
        PopupWindow::Show();
    } else {
        Dismiss();
    }
}

void StartupBannersPopup::OnDisable() {
    for (const auto& banner : _banners) {
        if (banner) banner->Object().SetActive(false);
    }
    PopupWindow::OnDisable();
}

void CurrencyBanner::OfferElement::Reflect(engine::Type<OfferElement>& type) {
    type.Field("PackData", &OfferElement::PackData).Field("Thumbnail", &OfferElement::Thumbnail);
}

void CurrencyBanner::Reflect(engine::Type<CurrencyBanner>& type) {
    type.Base<StartupBanner>();
    type.Field("_offers", &CurrencyBanner::_offers)
        .Field("_packageTitle", &CurrencyBanner::_packageTitle)
        .Field("_originalAmount", &CurrencyBanner::_originalAmount)
        .Field("_offerAmount", &CurrencyBanner::_offerAmount)
        .Field("_buythanks", &CurrencyBanner::_buythanks);
}

// Two region numbers share a tier: 0 and 1 give 0, 2 and 3 give 1. With three offers, region 9
// gives 4, which is limited to 2.
int CurrencyBanner::Tier() const {
    const int tier = App::User()->Regions().Top()->Number() / 2;
    // The inner max keeps the upper bound at 0 when there are no offers, since std::clamp requires
    // the lower bound not to exceed the upper.
    return std::clamp(tier, 0, std::max(static_cast<int>(_offers.size()) - 1, 0));
}

engine::Ref<StoreItemPackData> CurrencyBanner::Pack() const {
    return _offers.empty() ? nullptr : _offers.at(Tier()).PackData;
}

StartupBannerControl::Parameters CurrencyBanner::Parameters() const {
    return {{"item_id", ChargeIdOf(Pack())}};
}

void CurrencyBanner::OnEnable() {
    const engine::Ref<StoreItemPackData> pack = Pack();
    if (!pack) return;
    // The pack's first item supplies the amount; at() throws for a pack without items.
    const int amount = pack->Items().at(0).Amount();
    if (_packageTitle) _packageTitle->SetText(pack->Title());
    if (_offerAmount) _offerAmount->SetText(std::to_string(amount));
    // The original amount is derived, not configured: an offer of 500 shows 250, and an odd 5
    // shows 2.
    if (_originalAmount) _originalAmount->SetText(std::to_string(amount / 2));
    for (std::size_t index = 0; index < _offers.size(); ++index) {
        if (_offers[index].Thumbnail) _offers[index].Thumbnail->SetActive(static_cast<int>(index) == Tier());
    }
}

void CurrencyBanner::OnAccept() {
    StartupBanner::OnAccept();
    // Reuses the amount that OnEnable put on the label, so the thanks note matches what the player
    // saw.
    const std::string note =
        engine::Localization::Format("BuyThanksDiamondNote", _offerAmount ? _offerAmount->Text() : "");
    BuyPack(Pack(), _buythanks, note, _parentPopup);
}

void WeaponBanner::Reflect(engine::Type<WeaponBanner>& type) {
    type.Base<StartupBanner>();
    type.Field("_weaponSlot", &WeaponBanner::_weaponSlot)
        .Field("_weaponCamera", &WeaponBanner::_weaponCamera)
        .Field("_weaponDownloadStatus", &WeaponBanner::_weaponDownloadStatus)
        .Field("_popupsManager", &WeaponBanner::_popupsManager)
        .Field("_discountLabel", &WeaponBanner::_discountLabel)
        .Field("_weaponTitle", &WeaponBanner::_weaponTitle)
        .Field("_rifleView", &WeaponBanner::_rifleView)
        .Field("_control", &WeaponBanner::_control)
        .Field("_arsenalScreen", &WeaponBanner::_arsenalScreen);
}

StartupBannerControl::Parameters WeaponBanner::Parameters() const {
    if (!_weapon) return {};
    // The discount is reported as stored, before the multiplication by 100 that OnEnable applies
    // for the label.
    return {{"weapon", _weapon->RawTitle()}, {"discount", engine::Format("{0}", _weapon->Discount())}};
}

void WeaponBanner::Show() {
    // Chosen before the object is activated, because OnEnable and Parameters both read it. With no
    // weapon on sale nothing is activated or reported, so the rotation and the daily limit stay as
    // they were.
    _weapon = App::GetOffers()->GetWeaponSale().GetBestDiscountWeapon();
    if (_weapon) StartupBanner::Show();
}

void WeaponBanner::OnEnable() {
    if (!_weapon) return;
    if (_weaponTitle) _weaponTitle->SetText(_weapon->Title() + " " + _weapon->WeaponCategoryText());
    // The discount is a fraction: 0.5 stands for 50 percent.
    if (_discountLabel) _discountLabel->SetText(engine::Format("{0}", _weapon->Discount() * 100) + "% OFF");
    // Hidden while the banner presents its own model; OnDisable turns it back on.
    if (_rifleView) _rifleView->Object().SetActive(false);
    // OnDisable keeps the model, so one from an earlier showing is removed here. The exchange
    // empties the member first, leaving no reference to the removed model if no new one is created
    // yet.
    WeaponStore::Remove(std::exchange(_weaponStoreInstance, nullptr));
    // Drops a wait left from an earlier showing, which could otherwise bring in that weapon's
    // arrival.
    _pendingWeapon.Clear();
    // Creates the model at once when possible; otherwise OnFrame checks for its arrival and calls
    // ShowModel then.
    if (WeaponStore::CanCreate(*_weapon)) {
        ShowModel();
    } else {
        _pendingWeapon.Await(*_weapon);
    }
    if (_weaponDownloadStatus) _weaponDownloadStatus->SetSelectedWeapon(_weapon);
}

void WeaponBanner::ShowModel() {
    if (!_weaponSlot) return;
    _weaponStoreInstance = WeaponStore::Create(*_weapon, *_weaponSlot, false);
    _weaponStoreInstance->SetData(_weapon);
    // Restarted with each new model, so the entrance also plays from the start for a weapon that
    // arrived late.
    if (const auto clips = GetComponent<engine::ClipPlayer>()) RestartClip(*clips, ArrivingClip);
}

void WeaponBanner::OnFrame() {
    if (_pendingWeapon) {
        if (_pendingWeapon.Arrives()) ShowModel();
        // The camera switch and the clip wait until there is a model to show.
        return;
    }
    // This popup counts as one, so a second popup on top turns the weapon camera off until it
    // closes.
    if (_weaponCamera && _popupsManager) _weaponCamera->SetActive(_popupsManager->ActivePopupCount() < 2);
    if (const auto clips = GetComponent<engine::ClipPlayer>()) AdvanceInRealTime(*clips, ArrivingClip);
}

void WeaponBanner::OnDisable() {
    if (_rifleView) _rifleView->Object().SetActive(true);
}

void WeaponBanner::OnAccept() {
    StartupBanner::OnAccept();
    // Switches screen only when both the control and the target are set; the popup closes either
    // way.
    if (_control && _arsenalScreen) _control->ShowScreen(_arsenalScreen);
    if (_parentPopup) _parentPopup->Dismiss();
}

void RegionBanner::Reflect(engine::Type<RegionBanner>& type) {
    type.Base<StartupBanner>();
    type.Field("_control", &RegionBanner::_control)
        .Field("_region", &RegionBanner::_region)
        .Field("_missionsScreen", &RegionBanner::_missionsScreen)
        .Field("_regionNumberLabel", &RegionBanner::_regionNumberLabel)
        .Field("_regionNameLabel", &RegionBanner::_regionNameLabel);
}

StartupBannerControl::Parameters RegionBanner::Parameters() const {
    // Sends the region's own number, which is one lower than the number shown to the player.
    return {{"region_number", _region ? std::to_string(_region->Number()) : std::string()}};
}

void RegionBanner::OnFirstFrame() {
    if (!_region) return;
    // Region numbers start at 0 but labels and text keys start at 1: region 2 is shown as 3 and
    // looks up "RegionCity3Name".
    const int number = _region->Number() + 1;
    if (_regionNumberLabel)
        _regionNumberLabel->SetText(engine::Localization::Format("StartupBannerRegionNumberFormat", number));
    if (_regionNameLabel)
        _regionNameLabel->SetText(engine::Localization::Get("RegionCity" + std::to_string(number) + "Name"));
}

void RegionBanner::OnAccept() {
    StartupBanner::OnAccept();
    // One acceptance is enough to retire this banner, where the others leave the rotation only
    // through declines.
    App::StartupBanner()->ConsumeBanner(Type());
    if (_control && _missionsScreen) _control->ShowScreen(_missionsScreen);
    if (_region) App::User()->Regions().SetSelected(_region);
}

void MonthlyBanner::OfferElement::Reflect(engine::Type<OfferElement>& type) {
    type.Field("PackData", &OfferElement::PackData)
        .Field("Thumbnail", &OfferElement::Thumbnail)
        .Field("CurrencyGroup", &OfferElement::CurrencyGroup)
        .Field("InitialAmount", &OfferElement::InitialAmount)
        .Field("DailyAmount", &OfferElement::DailyAmount);
}

void MonthlyBanner::Reflect(engine::Type<MonthlyBanner>& type) {
    type.Base<StartupBanner>();
    type.Field("_offers", &MonthlyBanner::_offers)
        .Field("_packageTitle", &MonthlyBanner::_packageTitle)
        .Field("_buythanks", &MonthlyBanner::_buythanks)
        .Field("_currentOfferData", &MonthlyBanner::_currentOfferData);
}

StartupBannerControl::Parameters MonthlyBanner::Parameters() const {
    return {{"item_id", ChargeIdOf(_currentOfferData)}};
}

void MonthlyBanner::OnAccept() {
    StartupBanner::OnAccept();
    // Passes an empty note, as there is no amount to quote. Without a pack BuyPack returns at
    // once, though the acceptance has already been reported.
    BuyPack(_currentOfferData, _buythanks, "", _parentPopup);
}

}  // namespace Menu
