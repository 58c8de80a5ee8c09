/*
 * Carries a pack popup from opening to outcome. On opening, OnEnable binds the buy panel to Pack()
 * and then lets Fill draw the rest. A buy click goes through the panel and comes back in
 * OnAnswered, while a close click dismisses the popup and reports the pack as declined. Subclasses
 * vary this through Pack, Fill and Thank.
 */
#include "game/store/gifts/GiftPackPopup.h"

#include "engine/scene/Reflect.h"
#include "game/store/StoreSteps.h"
#include "game/store/buy/BuyPanel.h"
#include "game/store/packs/StoreItemPackData.h"

namespace Menu {

void GiftPackPopup::Reflect(engine::Type<GiftPackPopup>& type) {
    type.Base<PopupWindow>()
        .Field("_buyPanel", &GiftPackPopup::_buyPanel)
        .Field("_packData", &GiftPackPopup::_packData);
    type.Method("OnClickToBuy", &GiftPackPopup::OnClickToBuy)
        .Method("OnClickToClose", &GiftPackPopup::OnClickToClose)
        .Method("OnClickPrivacyPolicyBtn", &GiftPackPopup::OnClickPrivacyPolicyBtn);
}

// The order matters: OnEnable passes beUserSelf to the panel, so it is set before opening, and
// clears buyBack, so the callback is stored after.
void GiftPackPopup::Show(engine::Callback<bool> onBought, bool byPlayer) {
    beUserSelf = byPlayer;
    Show();
    SetBuyBack(std::move(onBought));
}

void GiftPackPopup::OnEnable() {
    buyBack = nullptr;
    if (_buyPanel) {
        _buyPanel->Set(Pack());
        _buyPanel->SetUserSelf(beUserSelf);
    }
    Fill();
}

void GiftPackPopup::OnClickToBuy() {
    if (_buyPanel) _buyPanel->BuyAny({this, &GiftPackPopup::OnAnswered});
}

// Any result but Succeeded leaves the popup open for another try. Success dismisses it without
// DoClose, which would report the pack as declined.
void GiftPackPopup::OnAnswered(Store::BuyResult result) {
    const bool bought = result == Store::BuyResult::Succeeded;
    if (bought) {
        Dismiss();
        Thank();
    }
    buyBack(bought);
}

void GiftPackPopup::OnClickToClose() {
    Dismiss();
    DoClose();
}

void GiftPackPopup::DoClose() {
    StoreSteps::ReportDeclined(Pack(), beUserSelf);
}

void GiftPackPopup::OnClickPrivacyPolicyBtn() {
    StoreSteps::OpenPrivacyPolicy();
}

}  // namespace Menu
