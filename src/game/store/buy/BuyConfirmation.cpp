/*
 * Runs the question that stands between choosing an item and paying for it. Show fills the
 * BuyPanel on the same object and then asks. From then on the panel's Updated event and the
 * store's events can withdraw the question, when the item has been bought or delivered or its skip
 * has lapsed. The panel has to be set before the question is asked, because the checks compare
 * against the panel's current item and options.
 */
#include "game/store/buy/BuyConfirmation.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/store/Store.h"
#include "game/store/buy/BuyPanel.h"
#include "game/ui/canvas/UIDistribute.h"
#include "game/ui/windows/DialogPopup.h"

namespace Menu {

REGISTER_TYPE(BuyConfirmation);

void BuyConfirmation::Reflect(engine::Type<BuyConfirmation>& type) {
    type.Base<PurchaseQuestion>()
        .Field("_title", &BuyConfirmation::_title)
        .Field("_purchaseTitleText", &BuyConfirmation::_purchaseTitleText)
        .Field("_instantDeliveryTitleText", &BuyConfirmation::_instantDeliveryTitleText)
        .Field("_dialogPopup", &BuyConfirmation::_dialogPopup)
        .Field("_dialogDeliveryTime", &BuyConfirmation::_dialogDeliveryTime)
        .Field("_popupRoot", &BuyConfirmation::_popupRoot)
        .Field("_uiDistribute", &BuyConfirmation::_uiDistribute);
}

void BuyConfirmation::OnWake() {
    PurchaseQuestion::OnWake();
    _buyPanel = GetComponent<BuyPanel>();
    _buyPanel->Updated.Add(this, [this] {
        // Updated is raised at the end of each redraw, so the panel's options are complete when
        // they are read here.
        if (_buyPanel->AllowedOptions() == BuyPanel::Options::None || SkipLapsed()) CancelIfAbout(_buyPanel->Item());
    });
    App::GetStore()->ItemBought.Add(this, [this](Store::Item item, int, Store::Currency) { CancelIfAbout(item); });
    App::GetStore()->OrderUpdated.Add(this, [this](const Store::OrderPtr& order, bool delivered) {
        if (delivered) CancelIfAbout(order->Item());
    });
}

bool BuyConfirmation::SkipLapsed() const {
    // The price of a skip follows the clock while the question is open, and at the ready time the skip goes, its
    // confirm button with it: a question left with nothing to confirm closes.
    const auto skip = BuyPanel::Options::Instant;
    // Allowed but not enabled means that the panel's last redraw found no skip to offer. IsAsking
    // keeps the redraw that Set causes inside Show, before Ask, from cancelling a question that
    // has not begun.
    return IsAsking() && BuyPanel::Holds(_buyPanel->AllowedOptions(), skip) &&
           !BuyPanel::Holds(_buyPanel->EnabledOptions(), skip);
}

void BuyConfirmation::CancelIfAbout(const IBuyable* item) {
    // The listeners stay attached while the window is closed and the panel still remembers its
    // last item, hence the test for being active.
    if (item == _buyPanel->Item() && Object().IsActiveInHierarchy()) CancelPurchase();
}

void BuyConfirmation::Show(Store::Item buyable, int quantity, BuyPanel::Options allowedOptions,
                           engine::Callback<bool> result) {
    Show();
    // Forgets the time kept from an earlier skip, so that an ordinary purchase cannot report it as
    // its own.
    _confirmedSkipPricedAt.reset();
    const bool skipsWait = BuyPanel::Holds(allowedOptions, BuyPanel::Options::Instant);
    _title->SetText(engine::Localization::Get(skipsWait ? _instantDeliveryTitleText : _purchaseTitleText));
    _buyPanel->Set(buyable, quantity, allowedOptions);
    // Must follow Set, whose redraw puts the item's own title back and hides the override.
    if (const auto weapon = buyable.As<WeaponData>(); weapon && weapon->LockedByTier()) WarnOfLockedTier(*weapon);
    Ask(std::move(result));
    _popupRoot->SetActive(true);

    // An item with an order already pending is waiting as it is, so this question does not start a
    // new wait.
    const bool startsAWait =
        buyable->DeliveryTime() != engine::TimeSpan::Zero() && !App::GetStore()->GetPendingOrderForItem(buyable);
    // The explanation comes back with each such question until the player has bought one upgrade
    // that takes time, not merely seen the question.
    if (_dialogPopup && startsAWait && !App::User()->HasBoughtAnyUpgradeWithDeliveryTime())
        StartRoutine(ExplainDeliveryTime());
    if (_uiDistribute) _uiDistribute->Reposition();
}

void BuyConfirmation::WarnOfLockedTier(const WeaponData& weapon) {
    const std::string region = App::User()->Regions().RegionForTier(weapon.MinTier())->Title();
    _buyPanel->SetOverrideTitle(engine::Localization::Format("BuyingLockedWeaponWarning", weapon.Title(), region));
}

engine::Routine BuyConfirmation::ExplainDeliveryTime() {
    // Hides only the question's content. This object stays active, and Ask has already run, so the
    // question is still open when the content returns.
    _popupRoot->SetActive(false);
    _dialogPopup->SetInfo(_dialogDeliveryTime, true);
    _dialogPopup->Show();
    while (_dialogPopup->Object().IsActiveInHierarchy()) AWAIT(engine::NextFrame());
    _popupRoot->SetActive(true);
}

}  // namespace Menu
