/*
 * Shows one pack in the store and refreshes it on opening, on a change of quantity and after a
 * purchase. UpdateUI does the drawing: it asks HasBuy whether the pack is owned, has ShowAmount
 * write the amount and answer whether there is a saving, and hands an unowned pack to the buy
 * panel. Saving works on two Bargain values, the cell's own and the reference pack's.
 */
#include "game/store/packs/StoreItemPack.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Button.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/App.h"
#include "game/content/weapons/WeaponData.h"
#include "game/hud/OptionalWidgets.h"
#include "game/sdk/pay/UPayItem.h"
#include "game/store/StoreSteps.h"
#include "game/store/buy/BuyPanel.h"
#include "game/store/gifts/DailyPackPopup.h"
#include "game/store/gifts/WeaponPackPopup.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/store/thanks/BuyWeaponThanks.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

using GameScreen::ShowIfSet;
using GameScreen::WriteIfSet;

namespace {

/// A pack's currency and its price, cut to a whole number. What a pack lacks is 0.
struct Bargain {
    // A null pack is allowed and gives zeros, which ShowAmount uses to say that there is nothing
    // to compare with. A price of 9.99 counts as 9.
    explicit Bargain(const StoreItemPackData* pack) {
        if (pack && pack->CurrencyLine()) amount = pack->CurrencyLine()->Amount();
        if (pack && pack->PayItem()) price = engine::TruncateToInt(pack->PayItem()->priceInRMB);
    }

    std::int64_t amount = 0;
    std::int64_t price = 0;
};

/// In whole per cent, as a fraction; none without a saving.
std::optional<float> Saving(Bargain own, Bargain reference) {
    // Zeros from a lacking reference stop here, before the division.
    if (reference.amount < 1 || reference.price < 1) return std::nullopt;
    // What the own amount would cost at the reference's rate. With 550 for 50 against 100 for 10,
    // that is 550 * 10 / 100 = 55; the saving of 5 in 55 is 9.09 per cent and comes back as 0.09.
    const std::int64_t expected = own.amount * reference.price / reference.amount;
    if (expected < 1 || expected <= own.price) return std::nullopt;
    return engine::Round(static_cast<float>(expected - own.price) / static_cast<float>(expected) * 100) / 100;
}

}  // namespace

REGISTER_TYPE(StoreItemPack);

void StoreItemPack::Reflect(engine::Type<StoreItemPack>& type) {
    type.Field("_itemId", &StoreItemPack::_itemId)
        .Field("_data", &StoreItemPack::_data)
        .Field("_referenceData", &StoreItemPack::_referenceData)
        .Field("_currencyAmountLabel", &StoreItemPack::_currencyAmountLabel)
        .Field("_currencyText", &StoreItemPack::_currencyText)
        .Field("_bestValueObject", &StoreItemPack::_bestValueObject)
        .Field("_noteLabel", &StoreItemPack::_noteLabel)
        .Field("_offLabel", &StoreItemPack::_offLabel)
        .Field("_percentageMoreText", &StoreItemPack::_percentageMoreText)
        .Field("_hasBuy", &StoreItemPack::_hasBuy)
        .Field("_buyShow", &StoreItemPack::_buyShow)
        .Field("_buyBtn", &StoreItemPack::_buyBtn)
        .Field("_vipWeaponShow", &StoreItemPack::_vipWeaponShow)
        .Field("_limitTime", &StoreItemPack::_limitTime)
        .Field("_limitTimeLabel", &StoreItemPack::_limitTimeLabel)
        .Field("_showComparativeValue", &StoreItemPack::_showComparativeValue);
    type.Method("OnClickToBuy", &StoreItemPack::OnClickToBuy)
        .Method("OnClickPrivacyPolicyBtn", &StoreItemPack::OnClickPrivacyPolicyBtn);
}

engine::Ref<BuyPanel> StoreItemPack::GetBuyPanel() const {
    if (!_buyPanel) _buyPanel = GetComponent<BuyPanel>();
    return _buyPanel;
}

void StoreItemPack::SetQuantity(int quantity) {
    if (std::exchange(_quantity, quantity) != quantity) UpdateUI();
}

void StoreItemPack::SetIsBestValue(bool best) {
    ShowIfSet(_bestValueObject, best);
}

std::string StoreItemPack::NoteText() const {
    return _noteLabel ? _noteLabel->Text() : std::string();
}

void StoreItemPack::SetNoteText(const std::string& text) {
    WriteIfSet(_noteLabel, text);
}

void StoreItemPack::OnWake() {
    // A pack bought through the cell's own buy panel shows as bought at once, not only at the next opening.
    App::GetStore()->ItemBought.Add(this, [this](Store::Item item, int, Store::Currency) {
        // A cell that is not on screen can skip this, since OnEnable refreshes it when it is
        // shown.
        if (_data && item.Get() == _data.Get() && Object().IsActiveInHierarchy()) UpdateUI();
    });
}

void StoreItemPack::OnEnable() {
    UpdateUI();
    // PacksStore listens to this to lay out its grids again.
    EnabledChanged();
    // Brings the weapon back if the cell was closed before the thanks window's callback could do
    // so.
    ShowIfSet(_vipWeaponShow, true);
}

void StoreItemPack::OnFrame() {
    if (_limitTime && _limitTime->IsActiveSelf()) WriteIfSet(_limitTimeLabel, StoreSteps::TimeToNextDay());
}

void StoreItemPack::UpdateUI() {
    // ShowAmount also writes the label, so the call is more than a test. It uses the label without
    // checking it, so the checks to its left have to stay ahead of it.
    const bool showsSaving = _currencyAmountLabel && _data->CurrencyLine() && ShowAmount();
    const bool isOwned = _data->HasBuy();
    ShowIfSet(_offLabel, showsSaving);
    ShowIfSet(_hasBuy, isOwned);
    ShowIfSet(_buyShow, !isOwned);
    ShowIfSet(_limitTime, !isOwned);
    if (_buyBtn) _buyBtn->SetEnabled(!isOwned);

    const engine::Ref<BuyPanel> panel = GetBuyPanel();
    if (!panel) return;
    panel->SetEnabled(!isOwned);
    // An owned pack needs no price, so its panel stays disabled and is not filled.
    if (isOwned) return;
    panel->Set(_data, _quantity, BuyPanel::Options::All,
               showsSaving ? BuyPanel::PricePivot::Left : BuyPanel::PricePivot::Center);
    panel->SetUserSelf(true);
}

bool StoreItemPack::ShowAmount() {
    using engine::Localization::Format;
    const bool hasReference = _referenceData && _referenceData != _data;
    const Bargain own(_data);
    // A pack without a pay item has no price to compare, so the reference is emptied too; it then
    // yields neither a comparative amount nor a saving.
    const Bargain reference(hasReference && _data->PayItem() ? _referenceData : nullptr);
    if (_showComparativeValue && hasReference) {
        // An own price of 50 against 100 for 10 gives 50 * 100 / 10 = 500. A reference price of 0
        // cannot be divided by and leaves the label as it is.
        if (reference.price > 0)
            _currencyAmountLabel->SetText(Format(_currencyText, own.price * reference.amount / reference.price));
        return false;
    }
    _currencyAmountLabel->SetText(Format(_currencyText, own.amount));
    // Without _offLabel there is nowhere to show a saving, so the answer is false and the price
    // stays centred.
    const std::optional<float> saving = _offLabel ? Saving(own, reference) : std::nullopt;
    if (saving) _offLabel->SetText(Format(_percentageMoreText, *saving));
    return saving.has_value();
}

void StoreItemPack::OnClickToBuy() {
    const PanelControl& panels = *PanelControl::Instance();
    const engine::Callback<bool> refresh(this, [this](bool bought) {
        if (bought) UpdateUI();
    });
    switch (_itemId) {
        case ItemID::新手礼包: return panels._giftStartPackage->Show(refresh, true, 0);
        case ItemID::进阶礼包: return panels._giftMidPackage->Show(refresh, true, 0);
        case ItemID::狙击手礼包: return panels._giftSniperPackage->Show(refresh, true);
        // Bought directly through the cell's panel, whose answer goes to OnVipAnswered; the cases
        // around it open a window and refresh on a purchase.
        case ItemID::会员礼包: return GetBuyPanel()->BuyAny({this, &StoreItemPack::OnVipAnswered});
        case ItemID::每日钻石: return panels._giftDailyDiamondPackage->Show(refresh, true);
        case ItemID::每日金币: return panels._giftDailyCoinPackage->Show(refresh, true);
        default: return;
    }
}

void StoreItemPack::OnVipAnswered(Store::BuyResult result) {
    if (result != Store::BuyResult::Succeeded) return;
    UpdateUI();
    // The weapon is looked for in the first line. With another kind of item there, the refresh is
    // all that happens.
    const auto weapon = _data->Items().at(0).Item().As<WeaponData>();
    if (!weapon) return;
    ShowIfSet(_vipWeaponShow, false);
    PanelControl::Instance()->buyWeaponTanks->Show(weapon, weapon->Title(), {}, true,
                                                   {this, [this] { ShowIfSet(_vipWeaponShow, true); }});
}

void StoreItemPack::OnClickPrivacyPolicyBtn() {
    StoreSteps::OpenPrivacyPolicy();
}

}  // namespace Menu
