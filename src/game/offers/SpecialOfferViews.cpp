/*
 * Fills a row of panels with the weapon promotions that are valid now and keeps it current. The
 * controller pulls the list from the weapon sale and hands each panel one pointer; the panel draws
 * itself from that pointer and refreshes its own countdown each frame. The list is pulled again
 * when the row is enabled, on the first frame, on a remote configuration change, on return from a
 * pause and once a shown promotion expires. A null promotion marks a panel as unused, and the
 * panel code checks for it before reading.
 */
#include "game/offers/SpecialOfferViews.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/App.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/utils/TimeUtils.h"
#include "game/content/profile/Profile.h"
#include "game/menus/arsenal/Arsenal.h"
#include "game/offers/Offers.h"
#include "game/services/analytics/Analytics.h"

REGISTER_TYPE(SpecialOfferView);
REGISTER_TYPE(SpecialOfferHomeController);

void SpecialOfferView::Reflect(engine::Type<SpecialOfferView>& type) {
    type.Field("_labelTitle", &SpecialOfferView::_labelTitle)
        .Field("_labelDiscount", &SpecialOfferView::_labelDiscount)
        .Field("_labelTimeLeft", &SpecialOfferView::_labelTimeLeft)
        .Field("_arsenal", &SpecialOfferView::_arsenal)
        .Field("_location", &SpecialOfferView::_location);
    type.Method("OnGetItPressed", &SpecialOfferView::OnGetItPressed);
}

void SpecialOfferView::SetPromotion(const WeaponSalePromotion* promotion) {
    _promotion = promotion;
    UpdateUI();
}

void SpecialOfferView::UpdateUI() {
    // With no promotion the labels keep their old text; hiding the panel is left to the
    // controller.
    if (!_promotion) return;
    if (_labelTitle) _labelTitle->SetText(_promotion->PromotionTitle);
    // The discount is held in whole percent and the format takes a fraction, so 25 is passed as
    // 0.25.
    if (_labelDiscount)
        _labelDiscount->SetText(
            engine::Localization::Format("DiscountPercentFormat", _promotion->MaxDiscount() / 100.0f));
    if (!_labelTimeLeft) return;
    if (_promotion->HasExpireDate()) _labelTimeLeft->SetText(Utils::FormatTimeSpan(_promotion->TimeLeft()));
    // Set both ways, because a panel reused for an unlimited promotion must lose the countdown of
    // the previous one.
    _labelTimeLeft->Object().SetActive(_promotion->HasExpireDate());
}

void SpecialOfferView::OnFrame() {
    if (_promotion && _promotion->HasExpireDate() && _labelTimeLeft)
        _labelTimeLeft->SetText(Utils::FormatTimeSpan(_promotion->TimeLeft()));
}

void SpecialOfferView::OnGetItPressed() {
    if (!_promotion) return;
    if (_arsenal) {
        _arsenal->SetPromotion(_promotion);
        // The arsenal shows the description, or the title when the description is empty.
        _arsenal->SetAddicionalInfo(_promotion->PromotionDescription.empty() ? _promotion->PromotionTitle
                                                                             : _promotion->PromotionDescription);
    }
    App::GetOffers()->GetWeaponSale().ArsenalEntered();
    Analytics::PromotionClicked(_promotion->PromotionId, _location);
}

void SpecialOfferHomeController::Reflect(engine::Type<SpecialOfferHomeController>& type) {
    type.Field("views", &SpecialOfferHomeController::views);
}

void SpecialOfferHomeController::UpdateUI() {
    const UserSelf::Profile& user = *App::User();
    // The row stays hidden until the top normal level of the first region is number 3 or higher
    // and a weapon is selected.
    const bool shown = App::User()->Regions()[0]->NormalLevels().Top()->Number() > 2 && user.SelectedWeapon();
    const std::vector<const WeaponSalePromotion*> promotions =
        shown ? App::GetOffers()->GetWeaponSale().ValidPromotions() : std::vector<const WeaponSalePromotion*>{};
    for (std::size_t index = 0; index < views.size(); ++index) {
        views[index]->Object().SetActive(index < promotions.size());
        // Clearing each panel first matters for the ones left over: a hidden panel that kept an
        // expired promotion would make OnFrame rebuild the row every frame.
        views[index]->SetPromotion(nullptr);
    }
    for (std::size_t index = 0; index < views.size() && index < promotions.size(); ++index)
        views[index]->SetPromotion(promotions[index]);
}

void SpecialOfferHomeController::OnFirstFrame() {
    UpdateUI();
    if (const auto config = App::GetRemoteConfig()) config->Changed.Add(this, &SpecialOfferHomeController::UpdateUI);
}

void SpecialOfferHomeController::OnFrame() {
    for (const auto& view : views) {
        // One expired promotion is enough to rebuild the whole row, so the loop ends here.
        if (view->Promotion() && view->Promotion()->IsExpired()) return UpdateUI();
    }
}

void SpecialOfferHomeController::OnApplicationPause(bool paused) {
    // A countdown can run out while the game is in the background, so the row is rebuilt on
    // return.
    if (!paused) UpdateUI();
}

void SpecialOfferHomeController::OnDestroy() {
    // During shutdown the App can be gone before this component, and then there is nothing to
    // unsubscribe from.
    if (!App::Instance()) return;
    if (const auto config = App::GetRemoteConfig()) config->Changed.Remove(this, &SpecialOfferHomeController::UpdateUI);
}
